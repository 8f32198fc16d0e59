// Leveled log. Every line goes to the log file in the data folder (rotated by
// size); the terminal shows only the notices, unless the player asks for the
// whole log there (--verbose). Tests may capture the lines instead. Any thread
// may log; a line is written whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform::log {

enum class level { info, warning, error };

// A line for the log file only (and the terminal with --verbose).
void write(level lv, std::string_view message);
inline void info(std::string_view message) { write(level::info, message); }
inline void warning(std::string_view message) { write(level::warning, message); }
inline void error(std::string_view message) { write(level::error, message); }

// A line the player must see on the terminal as well: a save that fails or
// saving turned off, a page port that is taken, the server link coming up or
// going down, the game saving and quitting, a start that is refused. Keep them
// few; anything else belongs in write/info/warning/error.
void notice(level lv, std::string_view message);

// Where lines go while no sink is set. Until start() the whole log goes to
// standard error, as in tests and tools.
enum class terminal { whole_log, notices };
// From here the terminal shows `shown`; lines wait in memory (a bounded number)
// for the log file, which gets them first when it opens.
void start(terminal shown);

struct file_settings {
  std::size_t max_bytes = 1024 * 1024;  // a file that would grow past this is rotated
  int files = 3;                        // the file and its older copies path.1 .. path.(files-1)
};
// Opens (appends to) the log file; false (errno tells why) when it cannot be
// opened, and the game goes on without it. A write that fails later (a full disk) drops that line.
bool open_file(const std::filesystem::path& path, file_settings settings = {});
// Closes the file and goes back to the whole log on standard error.
void close_file();

// Replaces where lines go (nullptr restores the terminal and the file). Used by tests.
using sink = std::function<void(level, std::string_view)>;
void set_sink(sink s);

std::string_view name(level lv);

}  // namespace platform::log
