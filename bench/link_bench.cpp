// What a send costs the thread that makes it (the main loop sends from its
// step): against a server that reads everything, and against one that has
// stopped reading, so its socket buffers are full and the link's queue fills
// until the link gives the connection up. The figure that matters is the
// longest single send ("longest_us"), which a step would wait.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "online/link.h"
#include "online/protocol.h"
#include "platform/log.h"

namespace {

// A loopback listener that accepts one connection and then reads everything,
// or nothing at all.
class plain_server {
 public:
  explicit plain_server(bool reads) {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (listen_fd_ < 0 || ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
        ::listen(listen_fd_, 8) != 0 || ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      throw std::runtime_error("no loopback listener");
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this, reads] {
      for (;;) {
        const int fd = ::accept(listen_fd_, nullptr, nullptr);
        if (fd < 0) return;    // the listener was shut down
        if (!reads) continue;  // kept open, never read (closed with the process)
        char buf[65536];
        while (::recv(fd, buf, sizeof buf, 0) > 0) {
        }
        ::close(fd);
      }
    });
  }
  ~plain_server() {
    ::shutdown(listen_fd_, SHUT_RDWR);
    thread_.join();
    ::close(listen_fd_);
  }
  int port() const { return port_; }

 private:
  int listen_fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

void send_message(benchmark::State& state) {
  platform::log::set_sink([](platform::log::level, std::string_view) {});
  plain_server server(state.range(0) == 1);
  online::server_link::hooks h;
  h.on_message = [](std::string_view) {};
  h.suffix = [] { return online::protocol::with_suffix("", 7, "pw"); };
  online::server_link link({.port_override = server.port()}, std::move(h));
  link.set_identity("bench");
  link.start();
  while (link.current() != online::server_link::state::connected) std::this_thread::yield();

  const std::string message = "uptime|" + std::string(1024, '1');
  std::chrono::steady_clock::duration longest{};
  int slow = 0;
  for (auto _ : state) {
    const auto began = std::chrono::steady_clock::now();
    link.send(message);
    const auto took = std::chrono::steady_clock::now() - began;
    longest = std::max(longest, took);
    if (took > std::chrono::milliseconds(1)) ++slow;
  }
  state.counters["longest_us"] = std::chrono::duration<double, std::micro>(longest).count();
  state.counters["over_1ms"] = slow;
  state.counters["attempts"] = link.attempts();
  link.stop();
  platform::log::set_sink(nullptr);
}
// 1: the server reads everything; 0: it has stopped reading.
BENCHMARK(send_message)->ArgName("server_reads")->Arg(1)->Arg(0)->Iterations(20000);

}  // namespace
