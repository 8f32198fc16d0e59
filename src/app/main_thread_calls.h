// Waiting without a thread for each wait: a job for the main thread whose
// answer is given up after a while (the game may have stopped stepping), and
// jobs due at a time, all run on one clock thread of our own.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/engine.h"

namespace app {

class main_thread_calls {
 public:
  using clock = std::chrono::steady_clock;

  explicit main_thread_calls(platform::engine& engine);
  ~main_thread_calls();
  main_thread_calls(const main_thread_calls&) = delete;
  main_thread_calls& operator=(const main_thread_calls&) = delete;

  // Runs fn on the main thread and hands its result to done there; when the main thread has not
  // run it within `wait`, fn never runs and done gets nothing, on the clock thread.
  template <class R>
  void call(std::function<R()> fn, std::function<void(std::optional<R>)> done, clock::duration wait) {
    struct once {
      std::atomic<bool> taken{false};
      std::function<void(std::optional<R>)> done;
    };
    auto o = std::make_shared<once>();
    o->done = std::move(done);
    engine_.post([o, fn = std::move(fn)] {
      if (o->taken.exchange(true)) return;
      o->done(fn());
    });
    at(clock::now() + wait, [o] {
      if (!o->taken.exchange(true)) o->done(std::nullopt);
    });
  }
  // Runs job on the clock thread at `when` (at once when that is past); after stop, never.
  void at(clock::time_point when, std::function<void()> job);
  // Drops the jobs not yet due and ends the clock thread.
  void stop();

 private:
  void run();

  platform::engine& engine_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::multimap<clock::time_point, std::function<void()>> due_;  // under mutex_
  bool stopping_ = false;                                        // under mutex_
  std::thread thread_;
};

}  // namespace app
