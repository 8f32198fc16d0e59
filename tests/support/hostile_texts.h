// Texts a server or a player could send to forge log lines, make one read
// backwards or reach the terminal with escape sequences, and the one inert
// line each must become.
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
    {"bidi controls that turn a line around",
     "a\u202Eb\u202Ac\u202Bd\u202Ce\u202Df\u2066g\u2067h\u2068i\u2069j\u200Ek\u200Fl",
     "a\\u{202E}b\\u{202A}c\\u{202B}d\\u{202C}e\\u{202D}f\\u{2066}g\\u{2067}h\\u{2068}i\\u{2069}j\\u{200E}k\\u{200F}l"},
    {"line and paragraph separators", "a\u2028b\u2029c", "a\\u{2028}b\\u{2029}c"},
    {"a byte order mark", "\uFEFFa", "\\u{FEFF}a"},
    {"the Arabic letter mark", "a\u061Cb", "a\\u{061C}b"},
    // The neighbours of those characters are text like any other.
    {"valid UTF-8 stays", "名字 é \xc2\xa0 ok \u200D\u2010\u2027\u202F\u2065\u206A\uFEFE\u061B\u061D",
     "名字 é \xc2\xa0 ok \u200D\u2010\u2027\u202F\u2065\u206A\uFEFE\u061B\u061D"},
};
