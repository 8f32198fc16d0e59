// The page's routes: the Host and token checks, the page's files, the scene's
// long poll, taps and typing. A tap or typing runs on the main thread; its
// connection waits suspended for the answer.
#include <cctype>
#include <charconv>
#include <memory>
#include <vector>

#include "app/web_assets.h"
#include "app/web_front.h"
#include "platform/json.h"
#include "platform/utf8.h"

namespace app {
namespace {
using platform::json::value;

constexpr std::size_t max_typed_bytes = 256;
constexpr const char* page_policy =
    "default-src 'self'; style-src 'self' 'unsafe-inline'; img-src 'self' data:; media-src 'self' data: blob:";

struct answer {
  int status;
  std::string message;
  bool ended = false;  // the tap ended the game (its own quit)
};

page_answer reply(const answer& a) {
  // A tap that ends the game answers as the polls then do: the page's last word is the same
  // whichever answer reaches it first.
  if (a.ended) return {.status = 503, .body = std::string(ended_answer), .type = json_type};
  return {.status = a.status, .body = value{{"ok", a.status == 200}, {"message", a.message}}.dump(), .type = json_type};
}

// The methods a request line may name; any other is a bad request.
bool known_method(std::string_view m) {
  for (const char* k : {"GET", "HEAD", "POST", "PUT", "DELETE", "CONNECT", "OPTIONS", "TRACE", "PATCH", "PRI"})
    if (m == k) return true;
  return false;
}

// A page names itself with a short word of letters and digits.
bool valid_page_name(const std::string& name) {
  if (name.size() > 32) return false;
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

bool same_token(const std::string& given, const std::string& expected) {
  if (given.size() != expected.size()) return false;
  unsigned diff = 0;
  for (std::size_t i = 0; i < given.size(); ++i) diff |= static_cast<unsigned>(given[i] ^ expected[i]);
  return diff == 0;
}

// The body as a JSON object with an unsigned "id", or an error answer.
std::optional<value> parse_body(const page_request& request, std::optional<page_answer>& refusal) {
  value body = value::parse(request.body(), nullptr, false);
  if (body.is_discarded() || !body.is_object() || !body.contains("id") || !body["id"].is_number_unsigned()) {
    refusal = reply({400, "expected a JSON object with a node id"});
    return std::nullopt;
  }
  return body;
}

const page_answer not_running = reply({503, "the game is not running"});
}  // namespace

std::optional<page_answer> web_front::check_head(const page_request& request, header_list& headers) {
  if (!known_method(request.method())) return page_answer{.status = 400};
  // A page of another site whose name it points at this machine (DNS rebinding) sends its own
  // name: only the game's own addresses get the page or the API.
  const auto host = request.header("Host");
  if (request.header_count("Host") != 1 || !host || !hosts_.named_by(*host))
    return reply({403, "this page answers only at its own address"});
  if (!request.path().starts_with("/api/")) return std::nullopt;
  headers.emplace_back("Cache-Control", "no-store");
  const auto token = request.header("X-Xianlu-Token");
  if (same_token(token ? *token : request.query("token"), token_)) return std::nullopt;
  return reply({403, "missing or wrong token"});
}

std::optional<page_answer> web_front::route(const page_request& request) {
  const std::string_view method = request.method(), path = request.path();
  if (method == "GET" || method == "HEAD") {
    if (path == "/api/scene") return scene(request);
    for (const web_asset& asset : web_assets())
      if (path == (asset.path == "/index.html" ? "/" : asset.path))
        return page_answer{.lasting_body = asset.content,
                           .type = std::string(asset.mime),
                           .headers = {{"Content-Security-Policy", page_policy}}};
  }
  if (method == "POST" && path == "/api/tap") return tap(request);
  if (method == "POST" && path == "/api/type") return type(request);
  return page_answer{.status = 404};
}

std::optional<page_answer> web_front::scene(const page_request& request) {
  const std::string page = request.query("page");
  if (!valid_page_name(page)) return reply({400, "a page names itself with up to 32 letters and digits"});
  std::uint64_t since = 0;
  const std::string given = request.query("since");
  std::from_chars(given.data(), given.data() + given.size(), since);  // anything else: holds nothing
  poll_->wait(page, since, request.wait({.status = 503, .body = std::string(ended_answer), .type = json_type}));
  return std::nullopt;
}

std::optional<page_answer> web_front::tap(const page_request& request) {
  std::optional<page_answer> refusal;
  const auto body = parse_body(request, refusal);
  if (!body) return refusal;
  const auto id = (*body)["id"].get<std::uint64_t>();
  auto after = std::make_shared<std::vector<node_form>>();
  calls_->call<answer>(
      [&scene = scene_, &engine = engine_, id, after]() -> answer {
        platform::node* n = scene.find(id);
        if (!n) return {404, "no such node"};
        auto* b = n->get<platform::button>();
        if (!b) return {400, "not a button"};
        if (!b->tap()) return {409, "this control cannot be tapped now"};
        *after = visible_nodes(scene);
        return {200, "", engine.stop_requested()};
      },
      [poll = poll_, later = request.wait(not_running), after](std::optional<answer> done) {
        poll->nudge(done && done->status == 200 ? after : nullptr);
        later->give(done ? reply(*done) : not_running);
      },
      main_thread_wait);
  return std::nullopt;
}

std::optional<page_answer> web_front::type(const page_request& request) {
  std::optional<page_answer> refusal;
  const auto body = parse_body(request, refusal);
  if (!body) return refusal;
  if (!body->contains("text") || !(*body)["text"].is_string()) return reply({400, "expected a text"});
  std::string text = (*body)["text"].get<std::string>();
  if (text.size() > max_typed_bytes) return reply({413, "text too long"});
  if (!platform::utf8::valid(text)) return reply({400, "text is not UTF-8"});
  const auto id = (*body)["id"].get<std::uint64_t>();
  calls_->call<answer>(
      [&scene = scene_, id, text = std::move(text)]() -> answer {
        platform::node* n = scene.find(id);
        if (!n) return {404, "no such node"};
        auto* f = n->get<platform::input_field>();
        if (!f) return {400, "not an input field"};
        if (!platform::reachable(*n)) return {409, "this field cannot be typed into now"};
        f->value = text;
        return {200, ""};
      },
      [poll = poll_, later = request.wait(not_running)](std::optional<answer> done) {
        poll->nudge();
        later->give(done ? reply(*done) : not_running);
      },
      main_thread_wait);
  return std::nullopt;
}

}  // namespace app
