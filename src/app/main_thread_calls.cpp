// The clock thread: runs each job when it is due, none after stop.
#include "app/main_thread_calls.h"

#include <exception>
#include <string>

#include "platform/log.h"

namespace app {

// thread_ is the last member declared, so the mutex, the condition variable, the map and the flag
// exist before run() uses them on the new thread.
main_thread_calls::main_thread_calls(platform::engine& engine) : engine_(engine), thread_([this] { run(); }) {}

main_thread_calls::~main_thread_calls() { stop(); }

void main_thread_calls::at(clock::time_point when, std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    due_.emplace(when, std::move(job));
  }
  wake_.notify_one();
}

void main_thread_calls::stop() {
  // Outlives the locked block below, so the dropped jobs and whatever they hold are destroyed with
  // mutex_ free; a destructor among them may then call at() without deadlock.
  std::multimap<clock::time_point, std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    dropped.swap(due_);
  }
  wake_.notify_one();
  // A thread cannot join itself: a job that calls stop() gets control back, and run() ends once
  // that job returns.
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void main_thread_calls::run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (due_.empty()) {
      wake_.wait(lock);
      continue;
    }
    if (due_.begin()->first > clock::now()) {
      // An earlier job added meanwhile wakes this too, so the loop looks at the front again.
      wake_.wait_until(lock, due_.begin()->first);
      continue;
    }
    auto job = std::move(due_.begin()->second);
    due_.erase(due_.begin());
    // Jobs run unlocked because they may call at() themselves, which takes mutex_.
    lock.unlock();
    try {
      job();
    } catch (const std::exception& e) {
      platform::log::error(std::string("the page's clock job stopped: ") + platform::log::shortened(e.what()));
    }
    job = nullptr;  // what it held goes before the lock is taken again
    lock.lock();
  }
}

}  // namespace app
