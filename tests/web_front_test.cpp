// The page's HTTP side: the token and the Host, bad requests answered with 4xx
// and no change, heads too big for the page, long polling, taps that never run
// during a fixed step, and sockets left idle that must not stall the page.
#include "app/web_front.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <fstream>
#include <future>
#include <regex>
#include <set>
#include <thread>
#include <vector>

#include "platform/engine.h"
#include "platform/json.h"
#include "platform/scene.h"
#include "support/idle_sockets.h"
#include "support/loopback_socket.h"

namespace {
using platform::json::value;

// Marks the time inside its fixed step, and stays there a moment.
struct busy_step : platform::behaviour_of<busy_step> {
  std::atomic<bool>* inside = nullptr;
  void fixed_step() override {
    inside->store(true);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
    inside->store(false);
  }
  std::string_view kind() const override { return "busy_step"; }
};

// The status line's code of a request written out whole (a client library adds a Host of its own).
int raw_status(int port, const std::string& request) {
  const int fd = connect_loopback(port);
  std::string answer(64, '\0');
  ssize_t n = -1;
  if (fd >= 0 && ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()))
    n = ::recv(fd, answer.data(), answer.size(), MSG_WAITALL);
  if (fd >= 0) ::close(fd);
  int status = -1;
  if (n > 12 && answer.starts_with("HTTP/1.1 ")) status = std::stoi(answer.substr(9, 3));
  return status;
}

// A head written out whole, as far as the page reads it: the status of the answer, or -1 when
// the connection was closed first.
int head_status(int port, const std::string& head) {
  const int fd = connect_loopback(port);
  std::string answer(16, '\0');
  ssize_t n = -1;
  if (fd >= 0) {
    for (std::size_t sent = 0; sent < head.size();) {
      const ssize_t k = ::send(fd, head.data() + sent, head.size() - sent, MSG_NOSIGNAL);
      if (k <= 0) break;  // the page closed it
      sent += static_cast<std::size_t>(k);
    }
    n = ::recv(fd, answer.data(), answer.size(), MSG_WAITALL);
  }
  ::close(fd);
  return n > 12 && answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : -1;
}

long rss_kb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  return -1;
}

struct web_front_test : ::testing::Test {
  web_front_test() {
    platform::node& panel = scene.root().add_child("hidden_panel");
    auto& group = panel.add<platform::canvas_group>();
    group.alpha = 0, group.interactable = false, group.blocks_raycasts = false;
    hidden_button = &panel.add_child("hidden").add<platform::button>();
    hidden_button->add_listener([this] { ++hidden_taps; });
    button = &scene.root().add_child("button").add<platform::button>();
    button->add_listener([this] {
      if (inside_step) overlapped = true;
      ++taps;
    });
    field = &scene.root().add_child("field").add<platform::input_field>();
    label = &scene.root().add_child("label").add<platform::text>();
    scene.root().add_child("busy").add<busy_step>().inside = &inside_step;

    std::string error;
    EXPECT_TRUE(front.start(error)) << error;
    loop = std::thread([this] { engine.run_realtime(); });
    client = std::make_unique<httplib::Client>("127.0.0.1", front.port());
    client->set_read_timeout(30, 0);
  }
  ~web_front_test() override {
    front.stop();
    engine.request_stop();
    if (loop.joinable()) loop.join();
  }

  httplib::Headers auth() const { return {{"X-Xianlu-Token", front.token()}}; }
  int post(const std::string& path, const std::string& body) {
    auto res = client->Post(path, auth(), body, "application/json");
    return res ? res->status : -1;
  }
  std::uint64_t id_of(platform::component* c) const { return c->owner().id(); }

  platform::scene scene;
  platform::engine engine{scene};
  app::web_front front{engine, scene, {.listen = "127.0.0.1", .port = 0}};
  std::unique_ptr<httplib::Client> client;
  std::thread loop;
  platform::button* hidden_button;
  platform::button* button;
  platform::input_field* field;
  platform::text* label;
  std::atomic<bool> inside_step{false};
  std::atomic<bool> overlapped{false};
  std::atomic<int> taps{0}, hidden_taps{0};
};
}  // namespace

TEST_F(web_front_test, the_api_answers_only_with_the_token) {
  httplib::Client c("127.0.0.1", front.port());
  EXPECT_EQ(c.Get("/api/scene")->status, 403);
  EXPECT_EQ(c.Get("/api/scene", {{"X-Xianlu-Token", "0123"}})->status, 403);
  EXPECT_EQ(c.Post("/api/tap", R"({"id": 1})", "application/json")->status, 403);
  EXPECT_EQ(c.Get("/api/scene?token=" + front.token())->status, 200);
  EXPECT_EQ(c.Get("/api/scene?page=%3Cb%3E&token=" + front.token())->status, 400);
  EXPECT_EQ(c.Get("/")->status, 200);  // the page itself holds no secret
}

// A page of another site, whose name was pointed at this machine, sends that name as the Host.
TEST_F(web_front_test, only_requests_to_the_game_s_own_address_are_answered) {
  const std::string port = std::to_string(front.port());
  struct host_case {
    const char* host_line;  // nothing: no Host at all
    int status;
  };
  const host_case cases[] = {
      {"127.0.0.1:PORT", 200},
      {"localhost:PORT", 200},
      {"LocalHost:PORT", 200},
      {"[::1]:PORT", 200},
      {"evil.example", 403},
      {"evil.example:PORT", 403},
      {"localhost.evil.example:PORT", 403},
      {"127.0.0.1", 403},  // port 80
      {"127.0.0.1:1PORT", 403},
      {"127.0.0.1:PORT:PORT", 403},
      {"[::1]PORT", 403},
      {"", 403},
  };
  for (const char* path : {"/", "/app.js", "/api/scene?token=TOKEN"})
    for (const auto& c : cases) {
      std::string request = std::string("GET ") + path + " HTTP/1.1\r\nConnection: close\r\n";
      if (*c.host_line) request += std::string("Host: ") + c.host_line + "\r\n";
      request += "\r\n";
      request = std::regex_replace(request, std::regex("PORT"), port);
      request = std::regex_replace(request, std::regex("TOKEN"), front.token());
      EXPECT_EQ(raw_status(front.port(), request), c.status) << path << " with Host " << c.host_line;
    }
  // Two Hosts, one of them foreign.
  EXPECT_EQ(raw_status(front.port(), "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\nHost: evil.example\r\n\r\n"),
            403);
}

namespace {
// An address of this machine that is not loopback, as a URL writes it; empty when there is none.
std::string own_network_address() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return "";
  std::string found;
  for (const ifaddrs* i = list; i && found.empty(); i = i->ifa_next) {
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
    const in_addr a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr;
    char text[INET_ADDRSTRLEN] = {};
    if ((ntohl(a.s_addr) >> 24) != 127 && ::inet_ntop(AF_INET, &a, text, sizeof text)) found = text;
  }
  ::freeifaddrs(list);
  return found;
}
}  // namespace

TEST_F(web_front_test, a_page_listening_beyond_loopback_answers_at_the_machine_s_addresses_too) {
  app::web_front wide{engine, scene, {.listen = "0.0.0.0", .port = 0}};
  std::string error;
  ASSERT_TRUE(wide.start(error)) << error;
  const std::string port = std::to_string(wide.port());
  const std::string own = own_network_address();
  struct host_case {
    std::string host;
    int status;
  };
  std::vector<host_case> cases{
      {"0.0.0.0:" + port, 200},      {"127.0.0.1:" + port, 200},     {"localhost:" + port, 200},
      {"evil.example:" + port, 403}, {"203.0.113.254:" + port, 403},  // an address no machine has
  };
  if (!own.empty()) {
    cases.push_back({own + ":" + port, 200});
    cases.push_back({own + ":" + std::to_string(wide.port() + 1), 403});
  }
  for (const auto& c : cases)
    EXPECT_EQ(raw_status(wide.port(), "GET / HTTP/1.1\r\nConnection: close\r\nHost: " + c.host + "\r\n\r\n"), c.status)
        << c.host;
  EXPECT_EQ(wide.address().rfind("http://0.0.0.0:" + port + "/?token=", 0), 0u) << wide.address();
  wide.stop();
}

// Any program on the machine may open sockets to the page and send nothing.
TEST_F(web_front_test, sockets_left_idle_do_not_stall_the_page) {
  using clock = std::chrono::steady_clock;
  // Liveness bounds, generous for a loaded machine and the sanitizers: each idle socket used to
  // hold a server thread for five seconds.
  constexpr auto answers_in = std::chrono::milliseconds(2500);
  {
    idle_sockets idle(front.port(), 30);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto asked = clock::now();
    const auto res = client->Get("/");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_LT(clock::now() - asked, answers_in);
  }
  // Hundreds may stall it while they are open, not once they close.
  idle_sockets many(front.port(), 500);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  many.close();
  const auto asked = clock::now();
  const auto res = client->Get("/api/scene", auth());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_LT(clock::now() - asked, answers_in);
}

// The page follows its own links: index.html's scripts and style sheet, and the
// modules its scripts import. Each is served without the token and with a type a
// browser runs it by (a module of any other type is refused); every call the
// scripts make to the game is under /api/, where the token guard stands.
TEST_F(web_front_test, every_file_the_page_loads_is_served_and_every_call_is_guarded) {
  httplib::Client c("127.0.0.1", front.port());
  const std::regex html_link(R"re((?:src|href)="(/[^"]+)")re");
  const std::regex js_import(R"re((?:^|\n)\s*(?:import|export)\b[^;"]*?"\./([^"]+)")re");
  const std::regex api_call(R"re(\bapi\(["`]([^"`?$]+))re");
  std::set<std::string> seen{"/"}, calls;
  std::deque<std::string> todo{"/"};
  while (!todo.empty()) {
    const std::string path = todo.front();
    todo.pop_front();
    auto res = c.Get(path);
    ASSERT_TRUE(res) << path;
    ASSERT_EQ(res->status, 200) << path;
    const std::string type = res->get_header_value("Content-Type");
    const bool html = path == "/", script = path.ends_with(".js");
    const char* want = html ? "text/html" : script ? "text/javascript" : path.ends_with(".css") ? "text/css" : "";
    EXPECT_TRUE(type.starts_with(want)) << path << ": " << type;
    const std::regex& links = html ? html_link : js_import;
    for (std::sregex_iterator m(res->body.begin(), res->body.end(), links), end; m != end; ++m) {
      const std::string next = html ? (*m)[1].str() : "/" + (*m)[1].str();
      if (seen.insert(next).second) todo.push_back(next);
    }
    if (script)
      for (std::sregex_iterator m(res->body.begin(), res->body.end(), api_call), end; m != end; ++m)
        calls.insert((*m)[1]);
  }
  EXPECT_TRUE(seen.contains("/app.js") && seen.contains("/scene.js")) << "the modules were not followed";
  EXPECT_EQ(calls, (std::set<std::string>{"/api/scene", "/api/tap", "/api/type"}));
  for (const std::string& call : calls) EXPECT_EQ(c.Post(call, "{}", "application/json")->status, 403) << call;
}

TEST_F(web_front_test, bad_requests_get_4xx_and_change_nothing) {
  const std::string big(5000, 'x');
  struct bad_case {
    const char* what;
    std::string path, body;
    int status;
  };
  const bad_case cases[] = {
      {"unknown node", "/api/tap", R"({"id": 999999})", 404},
      {"hidden control", "/api/tap", value{{"id", id_of(hidden_button)}}.dump(), 409},
      {"not a button", "/api/tap", value{{"id", id_of(label)}}.dump(), 400},
      {"malformed JSON", "/api/tap", "{\"id\": ", 400},
      {"id of the wrong type", "/api/tap", R"({"id": "7"})", 400},
      {"oversized body", "/api/type", big, 413},
      {"oversized text", "/api/type", value{{"id", id_of(field)}, {"text", std::string(300, 'a')}}.dump(), 413},
      {"non-UTF-8 text", "/api/type", "{\"id\": " + std::to_string(id_of(field)) + ", \"text\": \"\xff\xfe\"}", 400},
      {"no text", "/api/type", value{{"id", id_of(field)}}.dump(), 400},
      {"typing into a button", "/api/type", value{{"id", id_of(button)}, {"text", "x"}}.dump(), 400},
  };
  for (const auto& c : cases) EXPECT_EQ(post(c.path, c.body), c.status) << c.what;
  EXPECT_EQ(hidden_taps, 0);
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(field->value, "");
  // The loop goes on.
  const auto steps = engine.steps_done();
  EXPECT_EQ(post("/api/tap", value{{"id", id_of(button)}}.dump()), 200);
  EXPECT_EQ(taps, 1);
  for (int i = 0; i < 400 && engine.steps_done() <= steps + 1; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GT(engine.steps_done(), steps + 1);
}

// Another program on the machine sends a head with no end of headers, or one too long: the page
// refuses it without keeping it, and plays on.
TEST_F(web_front_test, a_head_too_big_is_refused_and_costs_no_memory) {
  const std::string host = "Host: 127.0.0.1:" + std::to_string(front.port()) + "\r\nConnection: close\r\n";
  // A head of `bytes` in all (request line, headers, the blank line) with `headers` headers.
  const auto head = [&](std::size_t bytes, std::size_t headers, const std::string& target = "/") {
    std::string h = "GET " + target + " HTTP/1.1\r\n" + host;
    for (std::size_t i = 2; i + 1 < headers; ++i) h += "X-" + std::to_string(i) + ": 1\r\n";
    const std::size_t filler = bytes - h.size() - std::string_view("X-Pad: \r\n\r\n").size();
    return h + "X-Pad: " + std::string(filler, 'p') + "\r\n\r\n";
  };
  std::string many = "GET / HTTP/1.1\r\n" + host;
  for (int i = 0; i < 100000; ++i) many += "X-" + std::to_string(i) + ": 1\r\n";
  const std::string long_target = "/?pad=" + std::string(64 * 1024, 'p');
  struct head_case {
    const char* what;
    std::string head;
    std::set<int> statuses;  // -1: closed before an answer
  };
  const head_case cases[] = {
      {"100,000 small headers", many + "\r\n", {431, -1}},
      {"one header of 100 KB",
       "GET / HTTP/1.1\r\n" + host + "X-Big: " + std::string(100000, 'b') + "\r\n\r\n",
       {431, -1}},
      {"a head of 64 KiB + 1", head(64 * 1024 + 1, 3), {431}},
      {"a head of 64 KiB", head(64 * 1024, 3), {200}},
      {"101 headers", head(4000, 101), {431}},
      {"100 headers", head(4000, 100), {200}},
      {"a request line over 64 KiB", "GET " + long_target + " HTTP/1.1\r\n" + host + "\r\n", {431}},
  };
  const long before = rss_kb();
  for (const auto& c : cases) {
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(c.statuses.contains(head_status(front.port(), c.head))) << c.what;
    // The game plays on.
    const int taps_before = taps;
    EXPECT_EQ(post("/api/tap", value{{"id", id_of(button)}}.dump()), 200) << c.what;
    EXPECT_EQ(taps, taps_before + 1) << c.what;
  }
  // Each refused head was let go: what a connection may hold is far less than this.
  EXPECT_LT(rss_kb() - before, 4 * 1024) << "kB";
}

TEST_F(web_front_test, typed_text_reaches_the_field) {
  EXPECT_EQ(post("/api/type", value{{"id", id_of(field)}, {"text", "李逍遥"}}.dump()), 200);
  auto res = client->Get("/api/scene", auth());
  ASSERT_TRUE(res);
  EXPECT_NE(res->body.find("\"input\":\"李逍遥\""), std::string::npos);
}

// A poll may wait longer than the server gives an idle connection or a slow read.
TEST_F(web_front_test, a_long_poll_returns_when_the_scene_changes) {
  for (const int wait_ms : {100, 1500}) {
    SCOPED_TRACE(wait_ms);
    auto first = client->Get("/api/scene?page=walk", auth());
    ASSERT_TRUE(first);
    const std::uint64_t v = value::parse(first->body)["v"];
    std::thread change([this, wait_ms] {
      std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
      engine.post([this, wait_ms] { label->value = "changed " + std::to_string(wait_ms); });
    });
    auto next = client->Get("/api/scene?page=walk&since=" + std::to_string(v), auth());
    change.join();
    ASSERT_TRUE(next);
    const auto body = value::parse(next->body);
    EXPECT_NE(body["v"], v);
    EXPECT_FALSE(body["full"]);
    ASSERT_EQ(body["nodes"].size(), 1u);
    EXPECT_EQ(body["nodes"][0]["text"], "changed " + std::to_string(wait_ms));
  }
}

TEST_F(web_front_test, a_waiting_poll_hears_at_once_that_the_game_has_ended) {
  auto first = client->Get("/api/scene?page=end", auth());
  ASSERT_TRUE(first);
  const std::string v = std::to_string(value::parse(first->body)["v"].get<std::uint64_t>());
  std::thread quit([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    engine.request_stop();
    loop.join();
    front.stop();
  });
  auto last = client->Get("/api/scene?page=end&since=" + v, auth());
  quit.join();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->status, 503);
  EXPECT_TRUE(value::parse(last->body)["ended"]);
}

// A game that has stopped stepping answers no request; each gives up after a while.
TEST_F(web_front_test, requests_give_up_on_a_main_thread_that_does_not_step) {
  engine.request_stop();
  loop.join();
  std::thread poll([this] {
    httplib::Client c("127.0.0.1", front.port());
    c.set_read_timeout(30, 0);
    const auto res = c.Get("/api/scene?page=stuck", auth());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 503);
    EXPECT_TRUE(value::parse(res->body)["ended"]);
  });
  const auto asked = std::chrono::steady_clock::now();
  auto res = client->Post("/api/tap", auth(), value{{"id", id_of(button)}}.dump(), "application/json");
  poll.join();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 503);
  EXPECT_EQ(value::parse(res->body)["message"], "the game is not running");
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(10));
  EXPECT_EQ(taps, 0);
}

TEST_F(web_front_test, a_tap_that_ends_the_game_answers_as_the_polls_then_do) {
  // Made on the game's own thread, which is running the scene.
  std::promise<platform::button*> made;
  engine.post([&] {
    platform::button& b = scene.root().add_child("quit").add<platform::button>();
    b.add_listener([this] { engine.request_stop(); });
    made.set_value(&b);
  });
  platform::button& quit = *made.get_future().get();
  // A tap that leaves the game running answers as ever.
  EXPECT_EQ(post("/api/tap", value{{"id", id_of(button)}}.dump()), 200);
  auto res = client->Post("/api/tap", auth(), value{{"id", id_of(&quit)}}.dump(), "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 503);
  EXPECT_TRUE(value::parse(res->body)["ended"]) << "the page tells this ending as it tells Ctrl-C";
}

TEST_F(web_front_test, taps_never_run_during_a_fixed_step) {
  const std::string body = value{{"id", id_of(button)}}.dump();
  std::vector<std::thread> players;
  for (int p = 0; p < 4; ++p)
    players.emplace_back([&] {
      httplib::Client c("127.0.0.1", front.port());
      for (int i = 0; i < 10; ++i) c.Post("/api/tap", auth(), body, "application/json");
    });
  for (auto& t : players) t.join();
  EXPECT_EQ(taps, 40);
  EXPECT_FALSE(overlapped);
}
