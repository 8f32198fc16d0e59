// The log file: rotation by size, lines logged before it opens, lines cut to
// their most, and writes that are short or fail without stopping the game.
#include "platform/log.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "support/hostile_texts.h"

namespace {
namespace fs = std::filesystem;

struct log_file : ::testing::Test {
  log_file() {
    std::string pattern = (fs::temp_directory_path() / "xianlu-log-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    path = folder / "xianlu.log";
    platform::log::start(platform::log::terminal::notices);
  }
  ~log_file() override {
    platform::log::close_file();
    fs::remove_all(folder);
  }
  std::vector<std::string> lines_of(const fs::path& path) const {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  // The text of a log line, without its date, time and level.
  static std::string text_of(const std::string& line) { return line.substr(line.find("] ") + 2); }
  fs::path folder;
  fs::path path;
};

std::string numbered_line(int i) {
  std::ostringstream out;
  out << "line " << i << " " << std::string(40, 'x');
  return out.str();
}

}  // namespace

TEST_F(log_file, a_log_past_its_limit_keeps_the_configured_number_of_files_and_the_newest_lines) {
  struct row {
    int files;
    std::size_t max_bytes;
    bool reopened;  // the game was restarted halfway
  };
  for (const row r : {row{3, 1000, false}, row{3, 1000, true}, row{2, 700, false}, row{1, 500, false}}) {
    SCOPED_TRACE("files " + std::to_string(r.files) + (r.reopened ? ", reopened" : ""));
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
    platform::log::start(platform::log::terminal::notices);
    ASSERT_TRUE(platform::log::open_file(path, {.max_bytes = r.max_bytes, .files = r.files}));
    constexpr int written = 300;
    for (int i = 0; i < written; ++i) {
      if (r.reopened && i == written / 2) {
        platform::log::close_file();
        platform::log::start(platform::log::terminal::notices);
        ASSERT_TRUE(platform::log::open_file(path, {.max_bytes = r.max_bytes, .files = r.files}));
      }
      platform::log::info(numbered_line(i));
    }
    platform::log::close_file();

    // Exactly the file and its older copies, none of them past the limit.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
      EXPECT_LE(fs::file_size(entry.path()), r.max_bytes) << names.back();
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected{"xianlu.log"};
    for (int i = 1; i < r.files; ++i) expected.push_back("xianlu.log." + std::to_string(i));
    EXPECT_EQ(names, expected);

    // Oldest copy first, they hold an unbroken run of lines up to the last one written.
    std::vector<std::string> kept;
    for (int i = r.files - 1; i >= 0; --i)
      for (const std::string& line : lines_of(i == 0 ? path : fs::path(path.string() + "." + std::to_string(i))))
        kept.push_back(text_of(line));
    ASSERT_FALSE(kept.empty());
    const int first = written - static_cast<int>(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) ASSERT_EQ(kept[i], numbered_line(first + static_cast<int>(i)));
  }
}

TEST_F(log_file, lines_logged_before_the_file_opens_reach_it_first_with_their_level) {
  platform::log::warning("File not found: cundang.json");
  platform::log::notice(platform::log::level::error, "cannot save");
  ASSERT_TRUE(platform::log::open_file(path));
  platform::log::info("data folder: here");
  const auto lines = lines_of(path);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find(" [warning] File not found: cundang.json"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(" [error] cannot save"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(" [info] data folder: here"), std::string::npos) << lines[2];
  // "YYYY-MM-DD HH:MM:SS.mmm [" before the level.
  EXPECT_EQ(lines[0].find(" ["), 23u);
}

TEST_F(log_file, a_full_disk_drops_lines_and_the_game_goes_on) {
  // A file size limit stands in for a full disk: past it every write fails.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const rlimit limit{4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
    if (!platform::log::open_file(path)) ::_exit(3);
    for (int i = 0; i < 2000; ++i) platform::log::info(numbered_line(i));
    ::_exit(fs::file_size(path) <= 4096 ? 0 : 4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(lines_of(path).empty());
}

namespace {
// Standard error read back: fd 2 is a pipe while this lives.
struct captured_stderr {
  captured_stderr() {
    platform::log::finish_terminal(std::chrono::seconds(5));  // earlier lines go where they were meant to
    if (::pipe(fds) != 0) throw std::runtime_error("no pipe");
    saved = ::dup(2);
    ::dup2(fds[1], 2);
  }
  // What reached standard error so far, once the terminal's writer is done.
  std::string text() {
    platform::log::finish_terminal(std::chrono::seconds(5));
    ::dup2(saved, 2);
    ::close(fds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    return out;
  }
  ~captured_stderr() {
    ::dup2(saved, 2);
    ::close(saved);
    ::close(fds[0]);
  }
  int fds[2];
  int saved;
};

}  // namespace

TEST_F(log_file, an_outside_text_is_one_inert_line_in_the_file_and_on_the_terminal) {
  for (const auto terminal : {platform::log::terminal::notices, platform::log::terminal::whole_log}) {
    for (const auto& h : hostile_texts) {
      SCOPED_TRACE(h.what);
      fs::remove(path);
      platform::log::start(terminal);
      ASSERT_TRUE(platform::log::open_file(path));
      captured_stderr err;
      platform::log::notice(platform::log::level::info, "server message dropped: " + h.text);
      const std::string shown = err.text();
      platform::log::close_file();

      const auto lines = lines_of(path);
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(text_of(lines[0]), "server message dropped: " + h.logged);
      const std::string prefix = terminal == platform::log::terminal::notices ? "xianlu: " : "[info] ";
      EXPECT_EQ(shown, prefix + "server message dropped: " + h.logged + "\n");
    }
  }
}

TEST_F(log_file, a_file_whose_writes_fail_still_rotates_so_the_newest_lines_reach_the_log_again) {
  // The file size limit stops the file at 4 KiB; counting only the bytes
  // written, the log would never rotate and every later line would be lost.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const rlimit limit{4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
    if (!platform::log::open_file(path, {.max_bytes = 8192, .files = 3})) ::_exit(3);
    for (int i = 0; i < 2000; ++i) platform::log::info(numbered_line(i));
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  // The file holds lines of its last 8 KiB asked (about a hundred lines).
  const auto lines = lines_of(path);
  ASSERT_FALSE(lines.empty());
  const std::string first = text_of(lines.front());
  const int first_kept = std::stoi(first.substr(first.find(' ') + 1));
  EXPECT_GE(first_kept, 1800) << first;
  EXPECT_TRUE(fs::exists(path.string() + ".1"));
}

TEST_F(log_file, a_flood_from_one_place_is_a_few_lines_a_second_and_a_count) {
  ASSERT_TRUE(platform::log::open_file(path));
  for (int i = 0; i < 1000; ++i) {
    platform::log::info_limited("flood", "flood " + std::to_string(i));
    // Another place is counted on its own.
    if (i % 300 == 0) platform::log::warning_limited("other", "other " + std::to_string(i));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  // The next line of the key, a second later, says how many were left out.
  for (int i = 0; i < 8; ++i) platform::log::info_limited("flood", "later " + std::to_string(i));
  // Quitting counts what no later line told.
  platform::log::tell_left_out();
  platform::log::tell_left_out();

  std::vector<std::string> texts;
  for (const std::string& line : lines_of(path)) texts.push_back(text_of(line));
  const std::vector<std::string> expected{
      "flood 0",   "other 0",
      "flood 1",   "flood 2",
      "flood 3",   "flood 4",
      "other 300", "other 600",
      "other 900", "995 more lines of \"flood\" were left out of the log",
      "later 0",   "later 1",
      "later 2",   "later 3",
      "later 4",   "3 more lines of \"flood\" were left out of the log",
  };
  EXPECT_EQ(texts, expected);
  EXPECT_NE(lines_of(path)[6].find("[warning] other 300"), std::string::npos);
}

TEST(log_text, a_long_outside_text_is_cut_on_a_character_for_its_log_line) {
  struct row {
    std::string text;
    std::size_t most;
    std::string shortened;
  };
  const std::string han = "\xe5\x90\x8d";  // 名, three bytes
  for (const row& r : {
           row{"short", 200, "short"},
           row{std::string(10, 'a'), 4, "aaaa... (10 bytes)"},
           row{han + han + han, 4, han + "... (9 bytes)"},
           row{han + han + han, 6, han + han + "... (9 bytes)"},
       }) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(platform::log::shortened(r.text, r.most), r.shortened);
  }
}

TEST_F(log_file, a_long_line_is_cut_on_a_character_within_the_most_of_a_line) {
  struct row {
    const char* what;
    std::string unit;  // repeated to make the text
    std::string escaped;
    std::size_t times;
  };
  for (const row& r : {
           row{"control bytes", "\x01", "\\x01", 1'000'000},
           row{"Chinese text", "名", "名", 100'000},
           row{"bidi controls", "\u202E", "\\u{202E}", 10'000},
           row{"plain text", "a", "a", 10'000},
       }) {
    SCOPED_TRACE(r.what);
    fs::remove(path);
    platform::log::start(platform::log::terminal::whole_log);
    ASSERT_TRUE(platform::log::open_file(path));
    captured_stderr err;
    std::string text;
    for (std::size_t i = 0; i < r.times; ++i) text += r.unit;
    platform::log::notice(platform::log::level::warning, text);
    std::istringstream shown(err.text());
    platform::log::close_file();

    const auto lines = lines_of(path);
    ASSERT_EQ(lines.size(), 1u);
    std::string terminal_line;
    std::getline(shown, terminal_line);
    for (const std::string& line : {lines[0], terminal_line}) {
      EXPECT_LE(line.size() + 1, platform::log::line_most);
      const std::string told = "... (" + std::to_string(text.size()) + " bytes)";
      ASSERT_TRUE(line.ends_with(told)) << line.substr(line.size() - 100);
      // Whole escaped characters up to the cut, and most of the room used.
      const std::string kept = text_of(line).substr(0, text_of(line).size() - told.size());
      EXPECT_EQ(kept.size() % r.escaped.size(), 0u);
      EXPECT_EQ(kept.substr(0, r.escaped.size()), r.escaped);
      EXPECT_EQ(kept.substr(kept.size() - r.escaped.size()), r.escaped);
      EXPECT_GT(kept.size(), platform::log::line_most - 100);
    }
  }
  // A line that fits stays whole.
  platform::log::start(platform::log::terminal::notices);
  ASSERT_TRUE(platform::log::open_file(path));
  const std::string fits(3000, 'a');
  platform::log::info(fits);
  EXPECT_EQ(text_of(lines_of(path).back()), fits);
}

TEST_F(log_file, a_short_write_is_followed_by_the_rest_or_the_next_line_starts_on_its_own) {
  // The folder as a disk of 3000 bytes with a 2000-byte file on it: a line of
  // 1500 bytes is cut short by the disk. Another program may free the room
  // before the rest is written (the line is then whole), or not (the log gives
  // way, and the line after it starts on a line of its own).
  struct row {
    bool room_freed;
    std::vector<std::string> texts;  // of the lines in the file
  };
  const std::string long_text(1500, 'L');
  for (const row& r : {
           row{true, {"first", long_text, "after"}},
           row{false,
               {"first", "",
                "the log file goes on after a save succeeded; 1 lines were not written while the "
                "saves needed the space"}},
       }) {
    SCOPED_TRACE(r.room_freed ? "room freed" : "disk full");
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
    std::ofstream(folder / "filler") << std::string(2000, 'f');
    platform::log::start(platform::log::terminal::notices);
    ASSERT_TRUE(platform::log::open_file(path));
    platform::log::info("first");
    int writes = 0;
    platform::files::set_fault_hook([&](platform::files::operation op, const fs::path&) {
      if (op == platform::files::operation::append && ++writes == 2 && r.room_freed) fs::remove(folder / "filler");
      return 0;
    });
    platform::files::set_disk_bytes(3000);
    captured_stderr err;
    platform::log::info(long_text);
    platform::log::info("after");
    platform::files::set_fault_hook(nullptr);
    platform::files::set_disk_bytes(0);
    fs::remove(folder / "filler");
    platform::log::save_succeeded();
    EXPECT_EQ(err.text().find("nearly full") == std::string::npos, r.room_freed);
    platform::log::close_file();

    std::vector<std::string> texts;
    for (const std::string& line : lines_of(path)) texts.push_back(text_of(line));
    ASSERT_EQ(texts.size(), r.texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (r.texts[i].empty()) {
        // The part the disk took, and nothing after it on that line.
        EXPECT_TRUE(long_text.starts_with(texts[i]) && !texts[i].empty()) << texts[i];
      } else {
        EXPECT_EQ(texts[i], r.texts[i]);
      }
    }
  }
}
