// The terminal's side of the log: one writer thread and a bounded queue, so a
// terminal that stops reading or goes away holds up no thread that logs.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "platform/log.h"
#include "platform/log_internal.h"

namespace platform::log {
namespace {

// The terminal's writer: one thread that writes the queued lines with plain
// blocking writes, holding no lock while it writes. Standard error is never set
// non-blocking, as the shell shares that descriptor. A write that fails (a
// closed pipe, EIO) drops that line and the writer goes on.
class terminal_writer {
 public:
  // Lines kept waiting at most; a notice or the address line pushes out the
  // oldest ordinary line when the queue is full.
  static constexpr std::size_t line_limit = 1000;
  static constexpr std::size_t byte_limit = 256 * 1024;

  void push(int fd, std::string text, bool keep) {
    std::lock_guard lock(mutex_);
    start_locked();
    if (lines_.size() >= line_limit || bytes_ + text.size() > byte_limit) {
      if (!keep || !drop_ordinary_locked()) {
        ++dropped_;
        return;
      }
    }
    bytes_ += text.size();
    lines_.push_back({fd, std::move(text), keep});
    wake_.notify_one();
  }

  bool finish(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    finished_ = true;
    return idle_.wait_for(lock, wait, [&] { return lines_.empty() && !writing_; });
  }

  bool finished() {
    std::lock_guard lock(mutex_);
    return finished_;
  }

 private:
  struct entry {
    int fd;
    std::string text;
    bool keep;
  };

  void start_locked() {
    // A forked child has no writer thread of its parent's: it starts its own.
    const pid_t pid = ::getpid();
    if (pid == writer_pid_) return;
    writer_pid_ = pid;
    // Detached and never joined: at exit it may still be blocked on a terminal
    // that does not read, and the process ends it. The writer object is never
    // destroyed for the same reason.
    std::thread([this] { run(); }).detach();
    static const bool at_exit = std::atexit([] { finish_at_exit(); }) == 0;
    (void)at_exit;
  }

  bool drop_ordinary_locked() {
    for (auto it = lines_.begin(); it != lines_.end(); ++it) {
      if (it->keep) continue;
      bytes_ -= it->text.size();
      lines_.erase(it);
      ++dropped_;
      return true;
    }
    return false;
  }

  static bool write_all(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
      const ssize_t n = ::write(fd, p, left);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    return true;
  }

  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return !lines_.empty(); });
      entry e = std::move(lines_.front());
      lines_.pop_front();
      bytes_ -= e.text.size();
      writing_ = true;
      lock.unlock();
      const bool taken = write_all(e.fd, e.text);
      lock.lock();
      writing_ = false;
      // The terminal takes lines again: it hears how many it missed.
      if (taken && dropped_ > 0) {
        std::string said = "xianlu: the terminal did not keep up; " + std::to_string(dropped_) +
                           " lines were not shown here (the log file has them)\n";
        dropped_ = 0;
        bytes_ += said.size();
        lines_.push_front({2, std::move(said), true});
      }
      if (lines_.empty()) idle_.notify_all();
    }
  }

  static void finish_at_exit();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<entry> lines_;
  std::size_t bytes_ = 0;
  std::size_t dropped_ = 0;
  bool writing_ = false;
  bool finished_ = false;
  pid_t writer_pid_ = 0;
};

terminal_writer& terminal_out() {
  static terminal_writer* const w = new terminal_writer;
  return *w;
}

void terminal_writer::finish_at_exit() {
  // A program that did not finish the terminal itself (a tool, a test) still
  // gets its last lines out, unless the terminal does not read.
  if (!terminal_out().finished()) terminal_out().finish(std::chrono::seconds(2));
}

}  // namespace

void detail::to_terminal(level lv, std::string_view message, bool is_notice, terminal shown) {
  std::string line;
  if (shown == terminal::whole_log) {
    line.append("[").append(name(lv)).append("] ");
  } else if (is_notice) {
    line.append("xianlu: ");
  } else {
    return;
  }
  line.append(message).push_back('\n');
  terminal_out().push(2, std::move(line), is_notice);
}

void stdout_line(std::string_view line) {
  std::string text = inert(line);
  text.push_back('\n');
  terminal_out().push(1, std::move(text), true);
}

bool finish_terminal(std::chrono::milliseconds wait) { return terminal_out().finish(wait); }

}  // namespace platform::log
