// HTTP routes of the page. The HTTP threads never touch the scene: they post a
// job to the engine and wait for its answer.
#include "app/web_front.h"

#include <httplib.h>

#include <chrono>
#include <future>
#include <optional>
#include <random>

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
constexpr auto poll_interval = 30ms;
constexpr auto poll_timeout = 20s;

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

// Runs fn on the main thread and waits for its result; nothing when the game
// does not step within the wait (it is stopping).
template <class Fn>
auto on_main_thread(platform::engine& engine, Fn fn) -> std::optional<decltype(fn())> {
  using result = decltype(fn());
  auto promise = std::make_shared<std::promise<result>>();
  auto future = promise->get_future();
  engine.post([promise, fn = std::move(fn)]() mutable { promise->set_value(fn()); });
  if (future.wait_for(main_thread_wait) != std::future_status::ready) return std::nullopt;
  return future.get();
}

std::string version_of(const std::string& snapshot) { return std::to_string(std::hash<std::string>{}(snapshot)); }

struct answer {
  int status;
  std::string message;
};

void reply(httplib::Response& res, const answer& a) {
  res.status = a.status;
  res.set_content(value{{"ok", a.status == 200}, {"message", a.message}}.dump(), "application/json");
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
    : engine_(engine), scene_(scene), options_(std::move(options)), token_(random_token()),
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
  return true;
}

void web_front::stop() {
  stopping_ = true;
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

void web_front::routes() {
  auto& s = *server_;
  s.set_payload_max_length(max_body_bytes);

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
      res.set_header("Content-Security-Policy", "default-src 'self'; style-src 'self' 'unsafe-inline'");
      res.set_content(std::string(asset.content), std::string(asset.mime));
    });
  }

  s.Get("/api/scene", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string since = req.get_param_value("since");
    const auto deadline = std::chrono::steady_clock::now() + poll_timeout;
    while (!stopping_) {
      const auto snapshot = on_main_thread(engine_, [this] { return visible_scene_json(scene_); });
      if (!snapshot) return reply(res, {503, "the game is not running"});
      const std::string v = version_of(*snapshot);
      if (v != since || std::chrono::steady_clock::now() >= deadline) {
        res.set_content("{\"v\":\"" + v + "\",\"scene\":" + *snapshot + "}", "application/json");
        return;
      }
      std::this_thread::sleep_for(poll_interval);
    }
    reply(res, {503, "the game is stopping"});
  });

  s.Post("/api/tap", [this](const httplib::Request& req, httplib::Response& res) {
    const auto body = parse_body(req, res);
    if (!body) return;
    const auto id = (*body)["id"].get<std::uint64_t>();
    const auto done = on_main_thread(engine_, [this, id]() -> answer {
      platform::node* n = scene_.find(id);
      if (!n) return {404, "no such node"};
      auto* b = n->get<platform::button>();
      if (!b) return {400, "not a button"};
      if (!b->tap()) return {409, "this control cannot be tapped now"};
      return {200, ""};
    });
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
    const auto done = on_main_thread(engine_, [this, id, text = std::move(text)]() -> answer {
      platform::node* n = scene_.find(id);
      if (!n) return {404, "no such node"};
      auto* f = n->get<platform::input_field>();
      if (!f) return {400, "not an input field"};
      if (!platform::reachable(*n)) return {409, "this field cannot be typed into now"};
      f->value = text;
      return {200, ""};
    });
    reply(res, done.value_or(answer{503, "the game is not running"}));
  });
}

}  // namespace app
