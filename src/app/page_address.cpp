// The page's own addresses, and a Host header read as a host and a port.
#include "app/page_address.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

namespace app {
namespace {
std::string lowercase(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values, which a plain char above 127 can be, hence the
  // cast through unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The addresses of this machine's interfaces, as URL hosts.
std::vector<std::string> own_addresses() {
  std::vector<std::string> found;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return found;
  for (const ifaddrs* i = list; i; i = i->ifa_next) {
    // getifaddrs lists interfaces without an address too, with a null pointer here.
    if (!i->ifa_addr) continue;
    char text[INET6_ADDRSTRLEN] = {};
    if (i->ifa_addr->sa_family == AF_INET &&
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr, text, sizeof text))
      found.emplace_back(text);
    if (i->ifa_addr->sa_family == AF_INET6 &&
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(i->ifa_addr)->sin6_addr, text, sizeof text))
      found.push_back("[" + std::string(text) + "]");
  }
  ::freeifaddrs(list);
  return found;
}

std::vector<std::string> hosts_of(const std::string& listen) {
  std::vector<std::string> hosts{url_host(listen), "localhost", "127.0.0.1", "[::1]"};
  if (!loopback_address(listen))
    for (std::string& a : own_addresses()) hosts.push_back(std::move(a));
  return hosts;
}

// A Host header split into its host and port (80 when it names none); nothing when it is no
// host and port.
std::optional<std::pair<std::string, int>> split_host(std::string_view header) {
  std::string_view host = header, port_text;
  // An IPv6 host has colons of its own, so the port is looked for only after the bracket:
  // "[::1]:8080" gives "[::1]" and 8080. The brackets stay on, as in the list of hosts.
  if (header.starts_with('[')) {
    const auto close = header.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = header.substr(0, close + 1);
    const auto rest = header.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return std::nullopt;
    if (!rest.empty()) port_text = rest.substr(1);
  } else if (const auto colon = header.find(':'); colon != std::string_view::npos) {
    // Cuts at the first colon, so a bare "::1" leaves an empty host and is refused below.
    host = header.substr(0, colon);
    port_text = header.substr(colon + 1);
  }
  int port = 80;
  // A header longer than its host has a colon, so a port must follow: "localhost" gets 80, while
  // "localhost:" and "localhost:80x" are refused.
  if (header.size() > host.size()) {
    const auto [end, ec] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
    if (ec != std::errc{} || end != port_text.data() + port_text.size() || port_text.empty()) return std::nullopt;
  }
  if (host.empty()) return std::nullopt;
  return std::pair{lowercase(host), port};
}
}  // namespace

std::string url_host(const std::string& address) {
  in_addr v4{};
  in6_addr v6{};
  char text[INET6_ADDRSTRLEN] = {};
  // Parsing to binary and printing again gives each address one spelling, so that hosts can be
  // compared as text: "0:0:0:0:0:0:0:1" comes out as "[::1]".
  if (::inet_pton(AF_INET, address.c_str(), &v4) == 1 && ::inet_ntop(AF_INET, &v4, text, sizeof text)) return text;
  const std::string bare = address.size() > 2 && address.front() == '[' && address.back() == ']'
                               ? address.substr(1, address.size() - 2)
                               : address;
  if (::inet_pton(AF_INET6, bare.c_str(), &v6) == 1 && ::inet_ntop(AF_INET6, &v6, text, sizeof text))
    return "[" + std::string(text) + "]";
  return lowercase(address);
}

bool loopback_address(const std::string& address) {
  in_addr v4{};
  in6_addr v6{};
  if (::inet_pton(AF_INET, address.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  if (::inet_pton(AF_INET6, address.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  // Names are not resolved: any but localhost counts as reachable from outside.
  return lowercase(address) == "localhost";
}

// Members are initialised in the order they are declared; listen_ has to stay ahead of loopback_
// and hosts_, which are worked out from it.
own_hosts::own_hosts(std::string listen)
    : listen_(std::move(listen)), loopback_(loopback_address(listen_)), hosts_(hosts_of(listen_)) {}

bool own_hosts::named_by(std::string_view header) {
  const auto host = split_host(header);
  // A Host without a port counts as 80, so it matches only a page on port 80.
  if (!host || host->second != port_) return false;
  std::lock_guard lock(mutex_);
  const auto known = [&] { return std::find(hosts_.begin(), hosts_.end(), host->first) != hosts_.end(); };
  if (known()) return true;
  // A loopback page's list never depends on the interfaces, so looking again could not change the
  // answer.
  if (loopback_) return false;
  // Replaces the whole list, so addresses the machine no longer has drop out as new ones come in.
  hosts_ = hosts_of(listen_);
  return known();
}

}  // namespace app
