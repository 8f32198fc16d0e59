// The engine loop: fixed steps of 20 ms of game time on the main thread.
// step(n) runs n steps at once with no sleeping (tests, benchmarks, headless
// runs); run_realtime() paces the same steps to the machine's clock. Other
// threads hand work to the main thread with post(); it runs at the start of
// the next step. A behaviour or posted job that throws is logged and the game
// goes on.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/clock.h"
#include "platform/scene.h"

namespace platform {

class engine {
 public:
  static constexpr int steps_per_second = 50;
  static constexpr float fixed_delta = 1.0f / steps_per_second;

  explicit engine(scene& s) : scene_(s) {}

  void step(int n = 1);
  // Runs until stop is requested (or a signal arrives, see stop_on_signals).
  void run_realtime();
  void post(std::function<void()> job);
  void request_stop() { stop_requested_ = true; }
  bool stop_requested() const;
  std::uint64_t steps_done() const { return steps_done_.load(); }

  // SIGINT, SIGTERM and SIGHUP (a closed terminal window) make every running
  // loop finish its step and return. Once quitting has begun (a first such
  // signal, or quitting_begins), the next one ends the process at once with
  // that signal's default action: no destructors, no waiting for the disk.
  static void stop_on_signals();
  // From here any stop signal ends the process at once.
  static void quitting_begins();
  // A write to a terminal or pipe that has gone fails (and is dropped) instead
  // of killing the process by SIGPIPE.
  static void ignore_broken_pipes();

 private:
  void run_posted();
  void one_step();

  scene& scene_;
  std::vector<behaviour*> running_;
  std::mutex posted_mutex_;
  std::vector<std::function<void()>> posted_;
  std::atomic<bool> stop_requested_{false};
  std::atomic<std::uint64_t> steps_done_{0};
};

// A wall clock that advances 20 ms with every fixed step of an engine (headless
// --steps runs and benchmarks), so fast stepping looks like real play.
class step_clock final : public wall_clock {
 public:
  step_clock(const engine& e, std::int64_t start) : engine_(e), start_(start) {}
  std::int64_t now() const override {
    return start_ + static_cast<std::int64_t>(engine_.steps_done() / engine::steps_per_second);
  }

 private:
  const engine& engine_;
  std::int64_t start_;
};

}  // namespace platform
