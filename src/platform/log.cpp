// Leveled log: one line per message, written whole under a lock. The file gets
// "date time [level] text" through one write(2) per line, unbuffered, so a
// crash loses no line and a failing write (a full disk) costs one failed
// system call: the line is dropped and the game goes on.
#include "platform/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <deque>
#include <mutex>
#include <utility>

namespace platform::log {
namespace {

// Lines logged before the log file opens wait for it, at most this many.
constexpr std::size_t held_lines_limit = 4096;

struct state {
  std::mutex mutex;
  sink current_sink;
  terminal shown = terminal::whole_log;
  bool holding = false;  // start() was called and the file is not open yet
  std::deque<std::string> held;
  std::size_t held_dropped = 0;

  std::filesystem::path path;  // empty: no log file
  file_settings settings;
  int fd = -1;
  std::size_t size = 0;
  std::chrono::steady_clock::time_point next_reopen{};
};

state& current() {
  static state s;
  return s;
}

std::string numbered(const std::filesystem::path& path, int n) {
  return n == 0 ? path.string() : path.string() + "." + std::to_string(n);
}

int open_for_append(const std::filesystem::path& path, bool truncate) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (truncate ? O_TRUNC : 0), 0644);
}

std::string file_line(level lv, std::string_view message) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  ::localtime_r(&seconds, &local);
  char stamp[40];
  const std::size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  std::snprintf(stamp + n, sizeof stamp - n, ".%03d", static_cast<int>(millis));
  std::string line;
  line.reserve(message.size() + 40);
  line.append(stamp).append(" [").append(name(lv)).append("] ").append(message).push_back('\n');
  return line;
}

// Moves path.(files-2) .. path onto path.(files-1) .. path.1 and starts an
// empty path. When a rename fails the file is emptied anyway, so the log never
// grows past its limit.
void rotate_locked(state& s) {
  if (s.fd >= 0) ::close(s.fd);
  for (int i = s.settings.files - 1; i >= 1; --i)
    std::rename(numbered(s.path, i - 1).c_str(), numbered(s.path, i).c_str());
  s.fd = open_for_append(s.path, true);
  s.size = 0;
}

void to_file_locked(state& s, const std::string& line) {
  if (s.path.empty()) return;
  if (s.fd < 0) {
    // The file went away (a failed rotation): try again at most once a second.
    const auto now = std::chrono::steady_clock::now();
    if (now < s.next_reopen) return;
    s.next_reopen = now + std::chrono::seconds(1);
    rotate_locked(s);
    if (s.fd < 0) return;
  }
  if (s.size > 0 && s.size + line.size() > s.settings.max_bytes) {
    rotate_locked(s);
    if (s.fd < 0) return;
  }
  const ssize_t n = ::write(s.fd, line.data(), line.size());
  if (n > 0) s.size += static_cast<std::size_t>(n);
}

void to_terminal(level lv, std::string_view message, bool is_notice, terminal shown) {
  if (shown == terminal::whole_log) {
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name(lv).size()), name(lv).data(),
                 static_cast<int>(message.size()), message.data());
  } else if (is_notice) {
    std::fprintf(stderr, "xianlu: %.*s\n", static_cast<int>(message.size()), message.data());
  }
}

void emit(level lv, std::string_view message, bool is_notice) {
  state& s = current();
  std::lock_guard lock(s.mutex);
  if (s.current_sink) {
    s.current_sink(lv, message);
    return;
  }
  to_terminal(lv, message, is_notice, s.shown);
  if (s.holding) {
    if (s.held.size() < held_lines_limit) {
      s.held.push_back(file_line(lv, message));
    } else {
      ++s.held_dropped;
    }
    return;
  }
  if (!s.path.empty()) to_file_locked(s, file_line(lv, message));
}

}  // namespace

std::string_view name(level lv) {
  switch (lv) {
    case level::info:
      return "info";
    case level::warning:
      return "warning";
    case level::error:
      return "error";
  }
  return "?";
}

void write(level lv, std::string_view message) { emit(lv, message, false); }

void notice(level lv, std::string_view message) { emit(lv, message, true); }

void start(terminal shown) {
  state& s = current();
  std::lock_guard lock(s.mutex);
  s.shown = shown;
  s.holding = s.path.empty();
}

bool open_file(const std::filesystem::path& path, file_settings settings) {
  // Past a file size limit a write raises SIGXFSZ, which would end the game;
  // ignored, the write fails like one on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  state& s = current();
  std::lock_guard lock(s.mutex);
  if (s.fd >= 0) ::close(s.fd);
  s.settings = settings;
  if (s.settings.files < 1) s.settings.files = 1;
  s.fd = open_for_append(path, false);
  const int open_errno = errno;
  struct stat st {};
  s.size = s.fd >= 0 && ::fstat(s.fd, &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
  s.path = s.fd >= 0 ? path : std::filesystem::path();
  s.holding = false;
  std::deque<std::string> held;
  held.swap(s.held);
  const std::size_t dropped = std::exchange(s.held_dropped, 0);
  if (s.fd < 0) {
    errno = open_errno;
    return false;
  }
  for (const std::string& line : held) to_file_locked(s, line);
  if (dropped > 0)
    to_file_locked(s, file_line(level::warning, std::to_string(dropped) + " lines before this one were lost"));
  return true;
}

void close_file() {
  state& s = current();
  std::lock_guard lock(s.mutex);
  if (s.fd >= 0) ::close(s.fd);
  s.fd = -1;
  s.path.clear();
  s.size = 0;
  s.shown = terminal::whole_log;
  s.holding = false;
  s.held.clear();
  s.held_dropped = 0;
}

void set_sink(sink s) {
  state& st = current();
  std::lock_guard lock(st.mutex);
  st.current_sink = std::move(s);
}

}  // namespace platform::log
