// HTTP routes of the page. The HTTP threads never touch the scene: they post a
// job to the engine and wait for its answer.
#include "app/web_front.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "app/scene_view.h"
#include "app/web_assets.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/utf8.h"

namespace app {
namespace {
using namespace std::chrono_literals;
using platform::json::value;

constexpr std::size_t max_body_bytes = 4096;
constexpr std::size_t max_typed_bytes = 256;
constexpr auto main_thread_wait = 2s;
// How often a waiting poll looks at the scene, and the least time between two
// answers to one page (the page moves things smoothly in between); a tap or
// typing gets its answer at once.
constexpr auto check_interval = 100ms;
constexpr auto answer_gap = 100ms;
constexpr auto poll_timeout = 20s;
constexpr std::size_t max_pages = 8;
constexpr auto final_answers_wait = 500ms;
// The page is on this machine, so compressing its answers only costs time: the server
// compresses what a browser accepts in brotli at its slowest setting, some 200 ms for the
// 100 KB of a page opened for the first time. It leaves alone a JSON type that names its
// character set.
constexpr const char* json_type = "application/json; charset=utf-8";
constexpr std::string_view ended_answer = R"({"ok":false,"ended":true,"message":"the game has ended"})";

// Each connection holds a server thread from the moment it is accepted until it closes, idle or
// not. A browser keeps up to six connections to the page (its tabs share them): each tab's long
// poll holds one, taps take another, and it opens spare ones ahead of need. The threads are enough
// for several browsers at once with room for a few dozen sockets that another program leaves idle;
// an idle one gives its thread back after the keep-alive time-out. The page's next poll follows
// its answer at once, well inside that time.
constexpr std::size_t server_threads = 64;
constexpr std::size_t most_connections_held = 128;
constexpr time_t keep_alive_seconds = 1;  // whole seconds only
constexpr auto read_timeout = 1s;

// The server's threads, and a bound on the connections it holds at once (working or waiting for a
// thread): at the bound the server accepts nothing more until one closes, and those waiting stay
// in the system's queue. Without it a program that opens hundreds of sockets takes every file
// descriptor the game has, and the saves fail for want of one.
class connection_pool final : public httplib::TaskQueue {
 public:
  connection_pool(std::size_t threads, std::size_t most_held) : most_held_(most_held) {
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
  }
  ~connection_pool() override { shutdown(); }

  // Called by the server's accepting thread, which waits here while the bound is reached.
  void enqueue(std::function<void()> fn) override {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [this] { return held_ < most_held_; });
    ++held_;
    jobs_.push_back(std::move(fn));
    jobs_ready_.notify_one();
  }
  void shutdown() override {
    {
      std::lock_guard lock(mutex_);
      ending_ = true;
    }
    jobs_ready_.notify_all();
    for (auto& t : threads_)
      if (t.joinable()) t.join();
  }

 private:
  void work() {
    for (;;) {
      std::function<void()> fn;
      {
        std::unique_lock lock(mutex_);
        jobs_ready_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        fn = std::move(jobs_.front());
        jobs_.pop_front();
      }
      fn();  // serves the connection until it closes
      {
        std::lock_guard lock(mutex_);
        --held_;
      }
      room_.notify_one();
    }
  }

  const std::size_t most_held_;
  std::mutex mutex_;
  std::condition_variable jobs_ready_, room_;
  std::deque<std::function<void()>> jobs_;
  std::size_t held_ = 0;  // connections queued or being served
  bool ending_ = false;
  std::vector<std::thread> threads_;
};

// The connections the page may hold: at most a quarter of the process's file descriptors, so the
// saves, the log and the server link always find one.
std::size_t connections_allowed() {
  rlimit fds{};
  if (::getrlimit(RLIMIT_NOFILE, &fds) != 0 || fds.rlim_cur == RLIM_INFINITY) return most_connections_held;
  return std::clamp<std::size_t>(static_cast<std::size_t>(fds.rlim_cur / 4), 1, most_connections_held);
}

std::string lowercase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// An address as a browser writes it in a URL's host: IPv6 in brackets, both in their shortest
// form; a name in lower case.
std::string url_host(const std::string& address) {
  in_addr v4{};
  in6_addr v6{};
  char text[INET6_ADDRSTRLEN] = {};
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
  return lowercase(address) == "localhost";
}

// The addresses of this machine's interfaces, as URL hosts.
std::vector<std::string> own_addresses() {
  std::vector<std::string> found;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return found;
  for (const ifaddrs* i = list; i; i = i->ifa_next) {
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

// The hosts a request to a page listening on `listen` may name: that address and the loopback
// names; when it listens beyond this machine, the machine's own addresses as well.
std::vector<std::string> page_hosts(const std::string& listen) {
  std::vector<std::string> hosts{url_host(listen), "localhost", "127.0.0.1", "[::1]"};
  if (!loopback_address(listen))
    for (std::string& a : own_addresses()) hosts.push_back(std::move(a));
  return hosts;
}

// A Host header split into its host and port (80 when it names none); nothing when it is no
// host and port.
std::optional<std::pair<std::string, int>> split_host(std::string_view header) {
  std::string_view host = header, port_text;
  if (header.starts_with('[')) {
    const auto close = header.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = header.substr(0, close + 1);
    const auto rest = header.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return std::nullopt;
    if (!rest.empty()) port_text = rest.substr(1);
  } else if (const auto colon = header.find(':'); colon != std::string_view::npos) {
    host = header.substr(0, colon);
    port_text = header.substr(colon + 1);
  }
  int port = 80;
  if (header.size() > host.size()) {
    const auto [end, ec] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
    if (ec != std::errc{} || end != port_text.data() + port_text.size() || port_text.empty()) return std::nullopt;
  }
  if (host.empty()) return std::nullopt;
  return std::pair{lowercase(host), port};
}

// A page names itself with a short word of letters and digits.
bool valid_page_name(const std::string& name) {
  if (name.size() > 32) return false;
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string random_token() {
  std::random_device rd;
  static constexpr char digits[] = "0123456789abcdef";
  std::string t;
  for (int i = 0; i < 32; ++i) t += digits[rd() % 16];
  return t;
}

bool same_token(const std::string& given, const std::string& expected) {
  if (given.size() != expected.size()) return false;
  unsigned diff = 0;
  for (std::size_t i = 0; i < given.size(); ++i) diff |= static_cast<unsigned>(given[i] ^ expected[i]);
  return diff == 0;
}

struct answer {
  int status;
  std::string message;
};

void reply(httplib::Response& res, const answer& a) {
  res.status = a.status;
  res.set_content(value{{"ok", a.status == 200}, {"message", a.message}}.dump(), json_type);
}

// The body as a JSON object with an unsigned "id", or an error answer.
std::optional<value> parse_body(const httplib::Request& req, httplib::Response& res) {
  value body = value::parse(req.body, nullptr, false);
  if (body.is_discarded() || !body.is_object() || !body.contains("id") || !body["id"].is_number_unsigned()) {
    reply(res, {400, "expected a JSON object with a node id"});
    return std::nullopt;
  }
  return body;
}
}  // namespace

web_front::web_front(platform::engine& engine, platform::scene& scene, web_options options)
    : engine_(engine),
      scene_(scene),
      options_(std::move(options)),
      token_(random_token()),
      server_(std::make_unique<httplib::Server>()) {}

web_front::~web_front() { stop(); }

std::string web_front::address() const {
  return "http://" + url_host(options_.listen) + ":" + std::to_string(port_) + "/?token=" + token_;
}

bool web_front::own_host(const std::string& header) {
  const auto host = split_host(header);
  if (!host || host->second != port_) return false;
  std::lock_guard lock(hosts_mutex_);
  const auto known = [&] { return std::find(own_hosts_.begin(), own_hosts_.end(), host->first) != own_hosts_.end(); };
  if (known()) return true;
  if (loopback_) return false;
  // The machine may have got an address since (a network joined): look again.
  own_hosts_ = page_hosts(options_.listen);
  return known();
}

bool web_front::start(std::string& error) {
  loopback_ = loopback_address(options_.listen);
  own_hosts_ = page_hosts(options_.listen);
  const std::size_t held = connections_allowed();
  server_->new_task_queue = [held] { return new connection_pool(std::min(server_threads, held), held); };
  server_->set_keep_alive_timeout(keep_alive_seconds);
  server_->set_read_timeout(read_timeout);
  routes();
  if (options_.port == 0) {
    port_ = server_->bind_to_any_port(options_.listen);
    if (port_ <= 0) port_ = 0;
  } else if (server_->bind_to_port(options_.listen, options_.port)) {
    port_ = options_.port;
  }
  if (port_ == 0) {
    error = "cannot listen on " + options_.listen + ":" + std::to_string(options_.port) +
            " (address in use or not on this machine)";
    return false;
  }
  if (!loopback_)
    platform::log::notice(platform::log::level::warning,
                          "warning: the page listens on " + options_.listen +
                              ": the page, its address and its token are reachable from the network, unencrypted");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // The server ignores a stop that comes before it runs, and would then never
  // end: a Ctrl-C as the page opens must still quit.
  const auto give_up = std::chrono::steady_clock::now() + 5s;
  while (!server_->is_running() && std::chrono::steady_clock::now() < give_up) std::this_thread::sleep_for(1ms);
  return true;
}

namespace {
// Every connection the page's server accepted stops reading, so that the
// server threads waiting on one for its next request (a browser keeps spare
// connections open for seconds) finish now; answers being written still go out.
void stop_reading_connections(int port) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    int fd = -1;
    const std::string name = entry.path().filename().string();
    if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc{}) continue;
    sockaddr_storage own{}, peer{};
    socklen_t own_size = sizeof own, peer_size = sizeof peer;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&own), &own_size) != 0) continue;  // not a socket
    int own_port = -1;
    if (own.ss_family == AF_INET) own_port = ntohs(reinterpret_cast<const sockaddr_in*>(&own)->sin_port);
    if (own.ss_family == AF_INET6) own_port = ntohs(reinterpret_cast<const sockaddr_in6*>(&own)->sin6_port);
    // Accepted connections have the server's port on this side and a peer.
    if (own_port != port || getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peer_size) != 0) continue;
    shutdown(fd, SHUT_RD);
  }
}
}  // namespace

void web_front::stop() {
  {
    std::lock_guard lock(pages_mutex_);
    stopping_ = true;
  }
  pages_wake_.notify_all();  // the waiting polls answer that the game has ended
  {
    // Their answers are written before the connections stop reading (a connection that reads
    // nothing more looks closed to the server, which would then not write).
    std::unique_lock lock(pages_mutex_);
    pages_wake_.wait_for(lock, final_answers_wait, [this] { return answering_.empty(); });
  }
  if (server_) server_->stop();
  if (port_ != 0 && thread_.joinable()) stop_reading_connections(port_);
  if (thread_.joinable()) thread_.join();
}

template <class Fn>
auto web_front::on_main_thread(Fn fn) -> std::optional<decltype(fn())> {
  using result = decltype(fn());
  auto promise = std::make_shared<std::promise<result>>();
  auto future = promise->get_future();
  engine_.post([promise, fn = std::move(fn)]() mutable { promise->set_value(fn()); });
  // In short waits, so that a game that stops is noticed at once.
  const auto deadline = std::chrono::steady_clock::now() + main_thread_wait;
  while (future.wait_for(10ms) != std::future_status::ready)
    if (stopping_ || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
  return future.get();
}

void web_front::nudge(std::shared_ptr<const std::vector<node_form>> scene_after) {
  {
    std::lock_guard lock(pages_mutex_);
    ++nudges_;
    after_tap_ = std::move(scene_after);
    after_tap_nudge_ = nudges_;
  }
  pages_wake_.notify_all();
}

web_front::page_state& web_front::page_named(const std::string& page) {
  for (auto it = page_order_.begin(); it != page_order_.end(); ++it)
    if (*it == page) {
      page_order_.splice(page_order_.begin(), page_order_, it);
      return pages_[page];
    }
  page_order_.push_front(page);
  if (page_order_.size() > max_pages) {
    pages_.erase(page_order_.back());
    page_order_.pop_back();
  }
  return pages_[page];
}

std::string web_front::poll(const std::string& page, std::uint64_t since) {
  const auto deadline = std::chrono::steady_clock::now() + poll_timeout;
  for (;;) {
    if (stopping_) return std::string(ended_answer);
    std::optional<std::vector<node_form>> forms;
    // The taps and typing so far: the scene looked at below is at least as new as they left it. One
    // that lands while the main thread builds it is newer, so the waits below end at once for it.
    std::uint64_t nudges = 0;
    {
      // The scene as a tap left it, when this page has not had it yet: no second wait for the main thread.
      std::lock_guard lock(pages_mutex_);
      nudges = nudges_;
      if (!page.empty() && after_tap_ && after_tap_nudge_ == nudges_ && page_named(page).nudges_seen != nudges_)
        forms = *after_tap_;
    }
    if (!forms) forms = on_main_thread([this] { return visible_nodes(scene_); });
    if (!forms) return std::string(ended_answer);
    std::unique_lock lock(pages_mutex_);
    if (page.empty()) return *page_view{}.answer(std::move(*forms), 0);  // a one-off look
    page_state& state = page_named(page);
    const auto now = std::chrono::steady_clock::now();
    const std::uint64_t seen = state.nudges_seen;
    const bool holds_current = since == state.view.version();
    if (holds_current && nudges_ == seen && now < state.answered + answer_gap) {
      const auto until = state.answered + answer_gap;
      pages_wake_.wait_until(lock, until, [&] { return stopping_ || nudges_ != seen; });
      continue;
    }
    if (auto text = state.view.answer(std::move(*forms), since)) {
      state.answered = now;
      state.nudges_seen = nudges;
      return std::move(*text);
    }
    state.nudges_seen = nudges;
    if (now >= deadline) return "{\"v\":" + std::to_string(since) + ",\"full\":false,\"nodes\":[],\"gone\":[]}";
    pages_wake_.wait_for(lock, check_interval, [&] { return stopping_ || nudges_ != nudges; });
  }
}

void web_front::routes() {
  auto& s = *server_;
  s.set_payload_max_length(max_body_bytes);
  // Answers go out at once, not after the page's acknowledgement of their headers.
  s.set_tcp_nodelay(true);

  s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    res.set_header("X-Content-Type-Options", "nosniff");
    // A page of another site whose name it points at this machine (DNS rebinding) sends its own
    // name: only the game's own addresses get the page or the API.
    if (req.get_header_value_count("Host") != 1 || !own_host(req.get_header_value("Host"))) {
      reply(res, {403, "this page answers only at its own address"});
      return httplib::Server::HandlerResponse::Handled;
    }
    if (req.path.rfind("/api/", 0) != 0) return httplib::Server::HandlerResponse::Unhandled;
    res.set_header("Cache-Control", "no-store");
    const std::string given =
        req.has_header("X-Xianlu-Token") ? req.get_header_value("X-Xianlu-Token") : req.get_param_value("token");
    if (same_token(given, token_)) return httplib::Server::HandlerResponse::Unhandled;
    reply(res, {403, "missing or wrong token"});
    return httplib::Server::HandlerResponse::Handled;
  });

  for (const web_asset& asset : web_assets()) {
    const std::string path = asset.path == "/index.html" ? "/" : std::string(asset.path);
    s.Get(path, [asset](const httplib::Request&, httplib::Response& res) {
      res.set_header(
          "Content-Security-Policy",
          "default-src 'self'; style-src 'self' 'unsafe-inline'; img-src 'self' data:; media-src 'self' data: blob:");
      res.set_content(std::string(asset.content), std::string(asset.mime));
    });
  }

  // Called once an answer is written: a poll is over.
  s.set_logger([this](const httplib::Request& req, const httplib::Response&) {
    std::lock_guard lock(pages_mutex_);
    if (answering_.erase(&req) != 0) pages_wake_.notify_all();
  });

  s.Get("/api/scene", [this](const httplib::Request& req, httplib::Response& res) {
    {
      std::lock_guard lock(pages_mutex_);
      answering_.insert(&req);
    }
    const std::string page = req.get_param_value("page");
    if (!valid_page_name(page)) return reply(res, {400, "a page names itself with up to 32 letters and digits"});
    std::uint64_t since = 0;
    const std::string given = req.get_param_value("since");
    std::from_chars(given.data(), given.data() + given.size(), since);  // anything else: holds nothing
    const std::string answer = poll(page, since);
    if (answer == ended_answer) res.status = 503;
    res.set_content(answer, json_type);
  });

  s.Post("/api/tap", [this](const httplib::Request& req, httplib::Response& res) {
    const auto body = parse_body(req, res);
    if (!body) return;
    const auto id = (*body)["id"].get<std::uint64_t>();
    auto after = std::make_shared<std::vector<node_form>>();
    const auto done = on_main_thread([this, id, after]() -> answer {
      platform::node* n = scene_.find(id);
      if (!n) return {404, "no such node"};
      auto* b = n->get<platform::button>();
      if (!b) return {400, "not a button"};
      if (!b->tap()) return {409, "this control cannot be tapped now"};
      *after = visible_nodes(scene_);
      return {200, ""};
    });
    nudge(done && done->status == 200 ? std::move(after) : nullptr);
    reply(res, done.value_or(answer{503, "the game is not running"}));
  });

  s.Post("/api/type", [this](const httplib::Request& req, httplib::Response& res) {
    const auto body = parse_body(req, res);
    if (!body) return;
    if (!body->contains("text") || !(*body)["text"].is_string()) return reply(res, {400, "expected a text"});
    std::string text = (*body)["text"].get<std::string>();
    if (text.size() > max_typed_bytes) return reply(res, {413, "text too long"});
    if (!platform::utf8::valid(text)) return reply(res, {400, "text is not UTF-8"});
    const auto id = (*body)["id"].get<std::uint64_t>();
    const auto done = on_main_thread([this, id, text = std::move(text)]() -> answer {
      platform::node* n = scene_.find(id);
      if (!n) return {404, "no such node"};
      auto* f = n->get<platform::input_field>();
      if (!f) return {400, "not an input field"};
      if (!platform::reachable(*n)) return {409, "this field cannot be typed into now"};
      f->value = text;
      return {200, ""};
    });
    nudge();
    reply(res, done.value_or(answer{503, "the game is not running"}));
  });
}

}  // namespace app
