// Which Host a request to the page may name: one of the game's own addresses
// and its port. A page of another site whose name was pointed at this machine
// (DNS rebinding) sends its own name, and gets nothing.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// An address as a browser writes it in a URL's host: IPv6 in brackets, both in
// their shortest form; a name in lower case.
std::string url_host(const std::string& address);
// Whether only this machine reaches the address.
bool loopback_address(const std::string& address);

// The hosts of a page listening on one address and port: that address and the
// loopback names; when it listens beyond this machine, the machine's own
// addresses as well, looked up again when a Host is not among them (a network
// may have been joined since).
class own_hosts {
 public:
  explicit own_hosts(std::string listen);
  // The port the page got; until it is set, no Host names the page.
  void set_port(int port) { port_ = port; }
  // Whether a Host header names this page; safe from any thread.
  bool named_by(std::string_view header);

 private:
  const std::string listen_;
  std::atomic<int> port_{-1};
  const bool loopback_;
  std::mutex mutex_;
  std::vector<std::string> hosts_;  // under mutex_
};

}  // namespace app
