// The log file: one line per message, "date time [level] text", written
// whole and unbuffered (a short write is followed by the rest), so a crash
// loses no line and a failing write (a full disk) costs a failed system call:
// the line is dropped and the game goes on. The file rotates by size, holds
// the lines logged before it opened, and gives its space back to the saves
// when the disk runs low.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <mutex>
#include <string>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/log_internal.h"

namespace platform::log {
namespace {

// Lines logged before the log file opens wait for it, at most this many.
constexpr std::size_t held_lines_limit = 4096;

// Free space kept in the log's folder for the saves: twice the largest save
// (its temporary beside the old file, and one more) and this margin. It is
// looked at once a second, or sooner after this many bytes of lines.
constexpr std::size_t save_space_margin = 512 * 1024;
constexpr std::size_t space_check_bytes = 64 * 1024;
constexpr auto space_check_every = std::chrono::seconds(1);

struct state {
  std::mutex mutex;
  terminal shown = terminal::whole_log;
  bool holding = false;  // start() was called and the file is not open yet
  std::deque<std::string> held;
  std::size_t held_dropped = 0;

  std::filesystem::path path;  // empty: no log file
  file_settings settings;
  int fd = -1;
  std::size_t size = 0;   // bytes asked to be written to the file since it began
  bool mid_line = false;  // the file ends inside a line that was cut short
  std::chrono::steady_clock::time_point next_reopen{};

  // The saves come first (room_for_save).
  std::size_t save_bytes = 0;  // the largest save so far
  bool giving_way = false;     // no lines to the file until a save succeeds
  bool told_giving_way = false;
  std::size_t lines_not_written = 0;
  std::size_t since_space_check = 0;
  std::chrono::steady_clock::time_point next_space_check{};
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
  s.mid_line = false;
}

// Whether a file ends inside a line (a run before this one was cut off mid-line).
bool ends_mid_line(int fd, std::size_t size) {
  char last = '\n';
  return size > 0 && ::pread(fd, &last, 1, static_cast<off_t>(size - 1)) == 1 && last != '\n';
}

// Writes the whole line: 0 or the errno. After a line that was cut short the
// next one starts on a line of its own. The size counts the line whether or
// not it was written, so that a file that fails still rotates.
int append_locked(state& s, const std::string& line) {
  const std::string text = s.mid_line ? "\n" + line : line;
  s.size += text.size();
  std::size_t written = 0;
  const int err = files::append(s.fd, s.path, text, written);
  if (written > 0) s.mid_line = written < text.size();
  return err;
}

bool space_low_locked(const state& s) {
  struct statvfs v {};
  const auto folder = s.path.has_parent_path() ? s.path.parent_path() : std::filesystem::path(".");
  if (::statvfs(folder.c_str(), &v) != 0) return false;
  const auto free_bytes = static_cast<unsigned long long>(v.f_bavail) * v.f_frsize;
  return free_bytes < 2ull * s.save_bytes + save_space_margin;
}

// Gives the log's space back to the saves: the older files go, the file keeps
// what it has (the run's first lines among it) and gets no more lines.
void give_way_locked(state& s, const std::string& why) {
  for (int i = 1; i < s.settings.files; ++i) ::unlink(numbered(s.path, i).c_str());
  const std::string last =
      file_line(level::warning,
                "the log file stops here (" + why + "): the saves need the space; it goes on once a save succeeds");
  if (s.fd >= 0) append_locked(s, last);
  s.giving_way = true;
  if (s.told_giving_way) return;
  s.told_giving_way = true;
  const std::string said = "the disk of the data folder is nearly full (" + why + "): the log file " +
                           shortened(s.path.string()) +
                           " gives its space back to the saves and stops until a save succeeds";
  detail::to_terminal(level::warning, inert(said), true, s.shown);
}

void to_file_locked(state& s, const std::string& line) {
  if (s.path.empty()) return;
  if (s.giving_way) {
    ++s.lines_not_written;
    return;
  }
  s.since_space_check += line.size();
  const auto now = std::chrono::steady_clock::now();
  if (s.since_space_check >= space_check_bytes || now >= s.next_space_check) {
    s.since_space_check = 0;
    s.next_space_check = now + space_check_every;
    if (space_low_locked(s)) {
      give_way_locked(s, "less free space than the saves need");
      ++s.lines_not_written;
      return;
    }
  }
  if (s.fd < 0) {
    // The file went away (a failed rotation): try again at most once a second.
    if (now < s.next_reopen) return;
    s.next_reopen = now + std::chrono::seconds(1);
    rotate_locked(s);
    if (s.fd < 0) return;
  }
  if (s.size > 0 && s.size + line.size() > s.settings.max_bytes) {
    rotate_locked(s);
    if (s.fd < 0) return;
  }
  const int err = append_locked(s, line);
  if (err == ENOSPC || err == EDQUOT) give_way_locked(s, std::strerror(err));
}

}  // namespace

void detail::to_outputs(level lv, std::string_view message, bool is_notice) {
  state& s = current();
  std::lock_guard lock(s.mutex);
  // Queued under the lock, so the terminal has the lines in the file's order;
  // the writer thread writes them with no lock of the log held.
  detail::to_terminal(lv, message, is_notice, s.shown);
  if (s.holding) {
    if (s.held.size() < held_lines_limit) {
      s.held.push_back(file_line(lv, message));
    } else {
      ++s.held_dropped;
    }
  } else if (!s.path.empty()) {
    to_file_locked(s, file_line(lv, message));
  }
}

void room_for_save(std::size_t bytes) {
  state& s = current();
  std::lock_guard lock(s.mutex);
  s.save_bytes = std::max(s.save_bytes, bytes);
}

void save_succeeded() {
  state& s = current();
  std::lock_guard lock(s.mutex);
  if (!s.giving_way || space_low_locked(s)) return;
  s.giving_way = false;
  s.since_space_check = 0;
  s.next_space_check = std::chrono::steady_clock::now() + space_check_every;
  const std::size_t missed = std::exchange(s.lines_not_written, 0);
  to_file_locked(s, file_line(level::warning, "the log file goes on after a save succeeded; " + std::to_string(missed) +
                                                  " lines were not written while the saves needed the space"));
}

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
  s.mid_line = s.fd >= 0 && ends_mid_line(s.fd, s.size);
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
  s.mid_line = false;
  s.giving_way = s.told_giving_way = false;
  s.lines_not_written = 0;
  s.shown = terminal::whole_log;
  s.holding = false;
  s.held.clear();
  s.held_dropped = 0;
}

}  // namespace platform::log
