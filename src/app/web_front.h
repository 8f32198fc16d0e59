// The page through which a person plays: a small HTTP server on loopback that
// serves the page, the visible scene (long polling) and takes taps and typed
// text. Every request that touches the game runs on the main thread through
// engine::post; the API answers only requests that carry the start-up token.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/scene_view.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace httplib {
class Server;
}

namespace app {

struct web_options {
  std::string listen = "127.0.0.1";
  int port = 8080;  // 0: any free port
};

class web_front {
 public:
  web_front(platform::engine& engine, platform::scene& scene, web_options options);
  ~web_front();
  web_front(const web_front&) = delete;
  web_front& operator=(const web_front&) = delete;

  // Binds and starts serving; false with a reason when the address is taken.
  bool start(std::string& error);
  // Tells every open page at once that the game has ended, then stops serving.
  void stop();

  int port() const { return port_; }
  const std::string& token() const { return token_; }
  // The address to open, token included.
  std::string address() const;

 private:
  void routes();
  // Whether a Host header names this page: one of the game's own addresses and its port.
  bool own_host(const std::string& header);
  // Runs fn on the main thread and waits for it; nothing when the game stops stepping.
  template <class Fn>
  auto on_main_thread(Fn fn) -> std::optional<decltype(fn())>;
  // The answer to a page's poll: what changed since the version it holds,
  // once there is something (or after the poll's time is up).
  std::string poll(const std::string& page, std::uint64_t since);
  // After a tap or typing: the next poll answers at once, from the scene as
  // the tap left it when there is one.
  void nudge(std::shared_ptr<const std::vector<node_form>> scene_after = nullptr);

  struct page_state {
    page_view view;
    std::chrono::steady_clock::time_point answered{};
    std::uint64_t nudges_seen = 0;
  };
  page_state& page_named(const std::string& page);  // under pages_mutex_

  platform::engine& engine_;
  platform::scene& scene_;
  web_options options_;
  std::string token_;
  int port_ = 0;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  bool loopback_ = true;  // listening on a loopback address only

  std::mutex hosts_mutex_;
  std::vector<std::string> own_hosts_;  // the hosts a request may name, as in a URL; under hosts_mutex_

  std::mutex pages_mutex_;
  std::condition_variable pages_wake_;
  std::uint64_t nudges_ = 0;                                 // under pages_mutex_
  std::shared_ptr<const std::vector<node_form>> after_tap_;  // under pages_mutex_
  std::uint64_t after_tap_nudge_ = 0;                        // the nudge it came with
  std::unordered_set<const void*> answering_;                // polls whose answers are not written yet
  std::list<std::string> page_order_;                        // most recently polled first
  std::unordered_map<std::string, page_state> pages_;
};

}  // namespace app
