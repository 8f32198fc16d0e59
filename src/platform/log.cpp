// Leveled log: one line per message, written whole under a lock. The file gets
// "date time [level] text" through one write(2) per line, unbuffered, so a
// crash loses no line and a failing write (a full disk) costs one failed
// system call: the line is dropped and the game goes on.
#include "platform/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/utf8.h"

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

// Lines of one key at most in a window; the ones past it are counted.
constexpr int limited_lines = 5;
constexpr auto limited_window = std::chrono::seconds(1);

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

struct state {
  std::mutex mutex;
  terminal shown = terminal::whole_log;
  bool holding = false;  // start() was called and the file is not open yet
  std::deque<std::string> held;
  std::size_t held_dropped = 0;

  std::filesystem::path path;  // empty: no log file
  file_settings settings;
  int fd = -1;
  std::size_t size = 0;  // bytes asked to be written to the file since it began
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
}

// One write of the line: 0 or the errno. The file layer's test seam covers the
// log's lines too (a disk that fills). The size counts the line whether or not
// it was written, so that a file that fails still rotates.
int append_locked(state& s, const std::string& line) {
  s.size += line.size();
  if (const int injected = files::injected_fault(files::operation::append, s.path)) return injected;
  return ::write(s.fd, line.data(), line.size()) < 0 ? errno : 0;
}

bool space_low_locked(const state& s) {
  struct statvfs v {};
  const auto folder = s.path.has_parent_path() ? s.path.parent_path() : std::filesystem::path(".");
  if (::statvfs(folder.c_str(), &v) != 0) return false;
  const auto free_bytes = static_cast<unsigned long long>(v.f_bavail) * v.f_frsize;
  return free_bytes < 2ull * s.save_bytes + save_space_margin;
}

void to_terminal(level lv, std::string_view message, bool is_notice, terminal shown) {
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
  const std::string said = "the disk of the data folder is nearly full (" + why + "): the log file " + s.path.string() +
                           " gives its space back to the saves and stops until a save succeeds";
  to_terminal(level::warning, inert(said), true, s.shown);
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

// Tests' sinks, called outside the log's lock: a call holds its own reference
// to the sink, and set_sink waits until no call holds the old one.
struct sink_slot {
  std::mutex mutex;
  std::condition_variable released;
  std::shared_ptr<const sink> current;
};

sink_slot& sinks() {
  static sink_slot s;
  return s;
}

bool to_sink(level lv, std::string_view message) {
  sink_slot& slot = sinks();
  std::shared_ptr<const sink> s;
  {
    std::lock_guard lock(slot.mutex);
    if (!slot.current) return false;
    s = slot.current;
  }
  (*s)(lv, message);
  std::lock_guard lock(slot.mutex);
  s.reset();
  slot.released.notify_all();
  return true;
}

void emit(level lv, std::string_view raw, bool is_notice) {
  if (to_sink(lv, raw)) return;
  // Lines carry outside text (server messages, names, file names): the file
  // and the terminal get it escaped, one inert line whatever it holds.
  const std::string message = inert(raw);
  state& s = current();
  {
    std::lock_guard lock(s.mutex);
    // Queued under the lock, so the terminal has the lines in the file's order;
    // the writer thread writes them with no lock of the log held.
    to_terminal(lv, message, is_notice, s.shown);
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

std::string inert(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto escape = [&](unsigned char byte) {
    constexpr char hex[] = "0123456789abcdef";
    out.append("\\x").push_back(hex[byte >> 4]);
    out.push_back(hex[byte & 0xF]);
  };
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t len = utf8::sequence_length(text.substr(i));
    if (c == '\\') {
      out.append("\\\\");
    } else if (c == '\n') {
      out.append("\\n");
    } else if (c == '\r') {
      out.append("\\r");
    } else if (c < 0x20 || c == 0x7F || len == 0) {
      escape(c);
    } else if (len == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      // U+0080 to U+009F, the C1 controls (ESC [ in one character among them).
      escape(c);
      escape(static_cast<unsigned char>(text[i + 1]));
    } else {
      out.append(text.substr(i, len));
    }
    i += len == 0 ? 1 : len;
  }
  return out;
}

void write(level lv, std::string_view message) { emit(lv, message, false); }

namespace {
// The windows of write_limited, one for each key.
struct limited_window_state {
  std::chrono::steady_clock::time_point began{};
  int lines = 0;
  std::size_t left_out = 0;
  level lv = level::info;  // of the lines left out
};
struct limited_lines_state {
  std::mutex mutex;
  std::map<std::string, limited_window_state, std::less<>> windows;
};
limited_lines_state& limited() {
  static limited_lines_state l;
  return l;
}
void tell_count(level lv, std::string_view key, std::size_t left_out) {
  emit(lv, std::to_string(left_out) + " more lines of \"" + std::string(key) + "\" were left out of the log", false);
}
}  // namespace

void write_limited(level lv, std::string_view key, std::string_view message) {
  // The bound keeps the disk and the log's history; a test's sink watches what
  // the game does (each toast it shows) and gets every line.
  if (to_sink(lv, message)) return;
  limited_lines_state& l = limited();
  std::size_t left_out = 0;
  level left_out_level = lv;
  {
    std::lock_guard lock(l.mutex);
    auto it = l.windows.find(key);
    if (it == l.windows.end()) it = l.windows.emplace(std::string(key), limited_window_state{}).first;
    limited_window_state& w = it->second;
    const auto now = std::chrono::steady_clock::now();
    if (now - w.began >= limited_window) {
      left_out = w.left_out;
      left_out_level = w.lv;
      w = {now, 0, 0, lv};
    }
    if (w.lines >= limited_lines) {
      ++w.left_out;
      w.lv = lv;
      return;
    }
    ++w.lines;
  }
  if (left_out > 0) tell_count(left_out_level, key, left_out);
  emit(lv, message, false);
}

void tell_left_out() {
  struct told {
    std::string key;
    level lv;
    std::size_t left_out;
  };
  std::vector<told> counts;
  {
    limited_lines_state& l = limited();
    std::lock_guard lock(l.mutex);
    for (auto& [key, w] : l.windows)
      if (w.left_out > 0) counts.push_back({key, w.lv, std::exchange(w.left_out, 0)});
  }
  for (const told& t : counts) tell_count(t.lv, t.key, t.left_out);
}

std::string shortened(std::string_view text, std::size_t most) {
  if (text.size() <= most) return std::string(text);
  std::size_t cut = most;
  // Back to the start of the character the cut falls in.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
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
  s.giving_way = s.told_giving_way = false;
  s.lines_not_written = 0;
  s.shown = terminal::whole_log;
  s.holding = false;
  s.held.clear();
  s.held_dropped = 0;
}

void set_sink(sink s) {
  sink_slot& slot = sinks();
  std::unique_lock lock(slot.mutex);
  std::shared_ptr<const sink> old =
      std::exchange(slot.current, s ? std::make_shared<const sink>(std::move(s)) : nullptr);
  slot.released.wait(lock, [&] { return !old || old.use_count() == 1; });
}

void stdout_line(std::string_view line) {
  std::string text = inert(line);
  text.push_back('\n');
  terminal_out().push(1, std::move(text), true);
}

bool finish_terminal(std::chrono::milliseconds wait) { return terminal_out().finish(wait); }

}  // namespace platform::log
