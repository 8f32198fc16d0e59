// HTTP routes of the page. The HTTP threads never touch the scene: they post a
// job to the engine and wait for its answer.
#include "app/web_front.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <random>
#include <thread>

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
  return "http://" + options_.listen + ":" + std::to_string(port_) + "/?token=" + token_;
}

bool web_front::start(std::string& error) {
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
