// Fixed-step loop, posted jobs and the stop signals.
#include "platform/engine.h"

#include <csignal>
#include <exception>
#include <string>
#include <thread>

#include "platform/log.h"

namespace platform {
namespace {
std::atomic<bool> signal_arrived{false};
std::atomic<bool> quitting{false};
static_assert(std::atomic<bool>::is_always_lock_free);

constexpr int stop_signals[] = {SIGINT, SIGTERM, SIGHUP};

// Async-signal-safe: lock-free atomics, sigaction and raise only. The signal is
// blocked while its handler runs, so the raised one arrives as the handler
// returns, with the default action that ends the process (status 130 for
// SIGINT, 143 for SIGTERM, as a shell shows them).
extern "C" void on_stop_signal(int sig) {
  if (!signal_arrived.exchange(true) && !quitting.load()) return;
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(sig, &fallback, nullptr);
  raise(sig);
}

template <class Fn>
void guarded(std::string_view what, std::string_view part, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    log::error(std::string(what) + std::string(part) + " stopped: " + log::shortened(e.what()));
  }
}
}  // namespace

void engine::stop_on_signals() {
  struct sigaction sa {};
  sa.sa_handler = on_stop_signal;
  sigemptyset(&sa.sa_mask);
  // One stop signal at a time, so two at once still count as two.
  for (const int sig : stop_signals) sigaddset(&sa.sa_mask, sig);
  for (const int sig : stop_signals) sigaction(sig, &sa, nullptr);
}

void engine::quitting_begins() { quitting.store(true); }

void engine::ignore_broken_pipes() {
  struct sigaction sa {};
  sa.sa_handler = SIG_IGN;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGPIPE, &sa, nullptr);
}

bool engine::stop_requested() const { return stop_requested_.load() || signal_arrived.load(); }

void engine::post(std::function<void()> job) {
  std::lock_guard lock(posted_mutex_);
  posted_.push_back(std::move(job));
}

void engine::run_posted() {
  std::vector<std::function<void()>> jobs;
  {
    std::lock_guard lock(posted_mutex_);
    jobs.swap(posted_);
  }
  for (const auto& job : jobs) guarded("posted job", "", job);
}

void engine::one_step() {
  run_posted();
  // A copy: behaviours added during this step run from the next one.
  running_ = scene_.behaviours();
  for (behaviour* b : running_) {
    if (!b->owner().active_in_hierarchy()) continue;  // as in the editor's engines: inactive objects sleep
    if (!b->started_) {
      b->started_ = true;
      guarded(b->kind(), " start", [b] { b->start(); });
    }
    guarded(b->kind(), " fixed step", [b] { b->fixed_step(); });
  }
  steps_done_.fetch_add(1);
}

void engine::step(int n) {
  for (int i = 0; i < n; ++i) one_step();
}

void engine::run_realtime() {
  using namespace std::chrono;
  const auto period = duration_cast<steady_clock::duration>(duration<double>(fixed_delta));
  auto next = steady_clock::now();
  while (!stop_requested()) {
    one_step();
    next += period;
    const auto now = steady_clock::now();
    if (next < now - seconds(1)) next = now;  // after a long stall, do not race to catch up
    std::this_thread::sleep_until(next);
  }
}

}  // namespace platform
