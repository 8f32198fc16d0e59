// Texts a server or a player could send to forge log lines or reach the
// terminal with escape sequences, and the one inert line each must become.
#pragma once

#include <string>
#include <vector>

struct hostile_text {
  const char* what;
  std::string text;
  std::string logged;
};

inline const std::vector<hostile_text> hostile_texts = {
    {"newline", "a\nb", "a\\nb"},
    {"carriage return", "a\rb", "a\\rb"},
    {"NUL", std::string("a\0b", 3), "a\\x00b"},
    {"ESC sequences", "\x1b[2J\x1b[31mred\x1b[0m\x07", "\\x1b[2J\\x1b[31mred\\x1b[0m\\x07"},
    {"a forged log line", "x\n2026-12-31 08:00:00.000 [error] cannot save cundang.json: FAKE",
     "x\\n2026-12-31 08:00:00.000 [error] cannot save cundang.json: FAKE"},
    {"C1 control (one-character CSI)",
     "\xc2\x9b"
     "31mred",
     "\\xc2\\x9b31mred"},
    {"DEL and tab", "a\x7f\tb", "a\\x7f\\x09b"},
    {"a backslash stays told apart", "a\\nb", "a\\\\nb"},
    {"bytes that are no UTF-8", "a\xff\xc3(b", "a\\xff\\xc3(b"},
    {"valid UTF-8 stays", "名字 é \xc2\xa0 ok", "名字 é \xc2\xa0 ok"},
};
