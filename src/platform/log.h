// Leveled log. Every line goes to the log file in the data folder (rotated by
// size); the terminal shows only the notices, unless the player asks for the
// whole log there (--verbose). Tests may capture the lines instead. Any thread
// may log; a line is written whole. The terminal gets its lines from a writer
// thread of its own through a bounded queue, so a terminal that stops reading
// holds up no thread that logs: past the bound lines are dropped and counted.
#pragma once

#include <chrono>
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

// A line that may come in a flood (a server sending what the game drops): at
// most a few a second for each key, the place in the code that logs it, then
// one line with the count of those left out, told with the next line of that
// key or by tell_left_out. So a flood can neither fill the disk nor push the
// run's history out of the log's files. The key names the place, not the text,
// which varies. A test's sink gets every line.
void write_limited(level lv, std::string_view key, std::string_view message);
inline void info_limited(std::string_view key, std::string_view message) { write_limited(level::info, key, message); }
inline void warning_limited(std::string_view key, std::string_view message) {
  write_limited(level::warning, key, message);
}
// The counts of limited lines that no later line of their key has told yet,
// logged now (the game does so as it quits, so the end of a flood is counted too).
void tell_left_out();
// An outside text that may be long (up to a server message's MiB), cut for a
// log line: at most its first `most` bytes, never inside a UTF-8 character,
// then its whole size. Every piece of outside text a line carries (a server's
// message or a part of it, a name, a file name) goes through it.
std::string shortened(std::string_view text, std::size_t most = 200);

// A line the player must see on the terminal as well: a save that fails or
// saving turned off, a page port that is taken, the server link coming up or
// going down, the game saving and quitting, a start that is refused. Keep them
// few; anything else belongs in write/info/warning/error.
void notice(level lv, std::string_view message);

// The one line scripts read from standard output (the page address). Like
// every terminal line it goes through the terminal's writer and never waits.
void stdout_line(std::string_view line);
// Writes out the terminal lines still waiting, for at most `wait`: called last
// before the program ends, so the final lines reach a terminal that reads, and
// a terminal that does not read delays the end by no more than `wait`. False
// when lines were left unwritten. (A program that ends without calling it gets
// a short wait at exit.)
bool finish_terminal(std::chrono::milliseconds wait);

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
// opened, and the game goes on without it. A line is written whole (a short
// write is followed by the rest); one that fails later stays cut short or
// missing, and the next line starts on a line of its own. The size counts it
// all the same, so a file that fails still rotates.
bool open_file(const std::filesystem::path& path, file_settings settings = {});
// The saves come first. Before each save the save writer says how big it is;
// the log keeps twice the largest save (and a margin) free in its folder. When
// the free space falls below that, or a line fails for space (ENOSPC, EDQUOT),
// the log gives the space back: it removes its older files and writes no more
// lines to its file until a save succeeds again, and says so once on the terminal.
void room_for_save(std::size_t bytes);
void save_succeeded();
// Closes the file and goes back to the whole log on standard error.
void close_file();

// Replaces where lines go (nullptr restores the terminal and the file). Used by
// tests. The sink is called outside the log's lock, on the thread that logs, so
// it locks for itself; once set_sink returns no call of the old sink is running.
using sink = std::function<void(level, std::string_view)>;
void set_sink(sink s);

std::string_view name(level lv);

// The most bytes of one line in the log file or on the terminal, its date,
// level and newline included.
inline constexpr std::size_t line_most = 4096;

// Text from outside (a server message, a typed name or code, a file name) made
// safe for one log line: `\` becomes `\\`, newline and carriage return `\n` and
// `\r`, every other control character (C0, DEL, C1) and every byte that is no
// UTF-8 `\xNN`, the bidi controls and line separators (U+200E/F, U+202A-202E,
// U+2066-2069, U+2028/2029, U+FEFF) `\u{XXXX}`; other valid UTF-8 stays as it
// is. So an outside text cannot start a line of its own, read backwards or send
// a terminal an escape sequence. Escaped past what fits in line_most, it is cut
// after a whole character, then its size: "... (N bytes)". Every line the log
// writes to its file and the terminal goes through it, so no call site can
// forget; only those copies are escaped (a sink gets the line as logged, and
// the game keeps the text as it came).
std::string inert(std::string_view text);

}  // namespace platform::log
