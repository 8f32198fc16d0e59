// The page's long poll. A poll waits, its connection suspended and no thread
// held, until the scene has changed since the version its page holds (or the
// poll's time is up), then answers with what changed. The scene is built on the
// main thread; the answers are worked out on the clock thread. A tap or typing
// nudges the waiting polls, which then answer at once.
#pragma once

#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/main_thread_calls.h"
#include "app/page_server.h"
#include "app/scene_view.h"
#include "platform/scene.h"

namespace app {

inline constexpr const char* json_type = "application/json; charset=utf-8";
inline constexpr std::string_view ended_answer = R"({"ok":false,"ended":true,"message":"the game has ended"})";
// How long a request waits for the main thread before it gives up.
inline constexpr auto main_thread_wait = std::chrono::seconds(2);

class long_poll : public std::enable_shared_from_this<long_poll> {
 public:
  long_poll(platform::scene& scene, std::shared_ptr<main_thread_calls> calls);

  // A poll of `page` (empty: a one-off look at the whole scene) that holds version `since`.
  void wait(std::string page, std::uint64_t since, std::shared_ptr<later_answer> later);
  // After a tap or typing: the waiting polls answer at once, from the scene as
  // the tap left it when there is one.
  void nudge(std::shared_ptr<const std::vector<node_form>> scene_after = nullptr);
  // Every waiting poll, and every later one, hears that the game has ended.
  void end();

 private:
  struct poll;
  using poll_ptr = std::shared_ptr<poll>;
  struct page_state {
    page_view view;
    std::chrono::steady_clock::time_point answered{};
    std::uint64_t nudges_seen = 0;
  };

  // The rest are called under mutex_.
  void begin_round(const poll_ptr& p);
  void look(const poll_ptr& p, std::uint64_t round, std::vector<node_form> forms, std::uint64_t nudges);
  void rest(const poll_ptr& p, std::chrono::steady_clock::time_point until, std::uint64_t wake_nudges);
  void wake(const poll_ptr& p, std::uint64_t round);
  void finish(const poll_ptr& p, int status, std::string text);
  page_state& page_named(const std::string& page);

  platform::scene& scene_;
  const std::shared_ptr<main_thread_calls> calls_;
  std::mutex mutex_;
  bool ended_ = false;
  std::uint64_t nudges_ = 0;
  std::shared_ptr<const std::vector<node_form>> after_tap_;
  std::uint64_t after_tap_nudge_ = 0;     // the nudge it came with
  std::unordered_set<poll_ptr> waiting_;  // not answered yet
  std::unordered_set<poll_ptr> resting_;  // of those, the ones a nudge wakes
  std::list<std::string> page_order_;     // most recently polled first
  std::unordered_map<std::string, page_state> pages_;
};

}  // namespace app
