// A raw client of a server on 127.0.0.1, for the tests that write a request
// the HTTP client library would not (a head without end, a missing Host): a
// blocking socket whose sends and receives give up after a time, so a server
// that holds it can only fail the test, never hang it.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/fake_server.h"

// Connected to the port, or -1; the caller closes it.
inline int connect_loopback(int port, int wait_seconds = 10) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const timeval wait{wait_seconds, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
  const sockaddr_in to = fake_server::loopback(port);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) return fd;
  ::close(fd);
  return -1;
}
