// What keeps outside text and floods harmless in the log: the escaping that
// makes any text one inert line, the cut of a long text, and the limit on the
// lines of one key.
#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/log_internal.h"
#include "platform/utf8.h"

namespace platform::log {
namespace {

// Lines of one key at most in a window; the ones past it are counted.
constexpr int limited_lines = 5;
constexpr auto limited_window = std::chrono::seconds(1);

// The most of a line's text once escaped: with its date, level and newline it
// stays within line_most.
constexpr std::size_t text_most = line_most - 64;

// The bidi controls and line separators: valid UTF-8 that can make a line read
// backwards or break it on a terminal (U+061C, the Arabic letter mark, among them).
bool turns_text(char32_t cp) {
  return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2066 && cp <= 0x2069) || cp == 0x2028 || cp == 0x2029 || cp == 0xFEFF;
}

// Appends the character at the start of `text` made inert; returns its length.
std::size_t append_inert(std::string_view text, std::string& out) {
  constexpr char hex[] = "0123456789ABCDEF";
  const auto escape = [&](unsigned char byte) {
    constexpr char lower[] = "0123456789abcdef";
    out.append("\\x").push_back(lower[byte >> 4]);
    out.push_back(lower[byte & 0xF]);
  };
  const auto c = static_cast<unsigned char>(text[0]);
  const std::size_t len = utf8::sequence_length(text);
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  // The code point of a two- or three-byte character (the bidi controls are all of those).
  const auto code_point = [&] {
    return len == 2 ? static_cast<char32_t>((c & 0x1Fu) << 6 | (byte(1) & 0x3Fu))
                    : static_cast<char32_t>((c & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu));
  };
  if (c == '\\') {
    out.append("\\\\");
  } else if (c == '\n') {
    out.append("\\n");
  } else if (c == '\r') {
    out.append("\\r");
  } else if (c < 0x20 || c == 0x7F || len == 0) {
    escape(c);
    return 1;
  } else if (len == 2 && c == 0xC2 && byte(1) < 0xA0) {
    // U+0080 to U+009F, the C1 controls (ESC [ in one character among them).
    escape(c);
    escape(byte(1));
  } else if ((len == 2 || len == 3) && turns_text(code_point())) {
    const char32_t cp = code_point();
    out.append("\\u{");
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(hex[(cp >> shift) & 0xF]);
    out.push_back('}');
  } else {
    out.append(text.substr(0, len));
  }
  return len;
}

}  // namespace

std::string inert(std::string_view text) {
  // Past the most, cut after a whole character (or escape), with room for the size.
  const std::string told = "... (" + std::to_string(text.size()) + " bytes)";
  std::string out;
  out.reserve(std::min(text.size(), text_most));
  std::size_t keep = 0;
  for (std::size_t i = 0; i < text.size() && out.size() <= text_most;) {
    i += append_inert(text.substr(i), out);
    if (out.size() + told.size() <= text_most) keep = out.size();
  }
  if (out.size() <= text_most) return out;
  out.resize(keep);
  return out + told;
}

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
  detail::emit(lv, std::to_string(left_out) + " more lines of \"" + std::string(key) + "\" were left out of the log",
               false);
}
}  // namespace

void write_limited(level lv, std::string_view key, std::string_view message) {
  // The bound keeps the disk and the log's history; a test's sink watches what
  // the game does (each toast it shows) and gets every line.
  if (detail::to_sink(lv, message)) return;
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
  detail::emit(lv, message, false);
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

}  // namespace platform::log
