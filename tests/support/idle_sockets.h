// Sockets another program on the machine opens to the page and leaves idle,
// without a byte sent. Each is connected in turn, as a program that takes its
// time would, until the page stops accepting; the rest stay in the making.
// Trickling ones send a request's head a byte a second and never end it.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/fake_server.h"

struct idle_sockets {
  idle_sockets(int port, int n) {
    const sockaddr_in to = fake_server::loopback(port);
    for (int i = 0; i < n; ++i) {
      const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
      if (fd < 0) {
        close();
        throw std::runtime_error("out of sockets");
      }
      fds.push_back(fd);
      if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 || !accepting) continue;
      pollfd p{fd, POLLOUT, 0};
      accepting = ::poll(&p, 1, 200) == 1;
    }
  }
  ~idle_sockets() { close(); }
  idle_sockets(const idle_sockets&) = delete;
  idle_sockets& operator=(const idle_sockets&) = delete;
  void close() {
    for (const int fd : fds) ::close(fd);
    fds.clear();
  }
  std::vector<int> fds;
  bool accepting = true;  // every socket so far was connected
};

struct trickling_sockets {
  trickling_sockets(int port, int n) : sockets(port, n), thread([this] { trickle(); }) {}
  ~trickling_sockets() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    thread.join();
  }
  trickling_sockets(const trickling_sockets&) = delete;
  trickling_sockets& operator=(const trickling_sockets&) = delete;

  void trickle() {
    const std::string head = "GET / HTTP/1.1\r\nX-Slow: ";
    std::unique_lock lock(mutex);
    for (std::size_t at = 0; !stopping; ++at) {
      const char byte = at < head.size() ? head[at] : 'x';
      for (const int fd : sockets.fds) ::send(fd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
      wake.wait_for(lock, std::chrono::seconds(1), [this] { return stopping; });
    }
  }

  idle_sockets sockets;
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  std::thread thread;
};
