// Every game number is decimal text. These are the only functions that parse
// or format it: 32-bit integers (zint/intzstring), 64-bit (zlong/longzstring)
// and single-precision floats (zfloat/fzstring). A text that is no number, or
// out of range, throws globe::bad_number; text typed by a player or sent by a
// server goes through try_parse_* where it enters instead.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace globe {

struct bad_number : std::runtime_error {
  explicit bad_number(std::string_view text, std::string_view kind);
};

std::optional<std::int32_t> try_parse_int(std::string_view s);
std::optional<std::int64_t> try_parse_long(std::string_view s);
std::optional<float> try_parse_float(std::string_view s);

std::int32_t zint(std::string_view s);
std::int64_t zlong(std::string_view s);
float zfloat(std::string_view s);

std::string intzstring(std::int32_t n);
std::string longzstring(std::int64_t n);
// Shortest text that reads back to the same float; never an exponent.
std::string fzstring(float f);

// Compact display of a count: 9999, 1.23w (ten thousands), 21.47e (hundred millions), truncated.
std::string int_str(std::string_view s);

// Length in UTF-16 code units, as the original phone engine counted text.
std::size_t utf16_length(std::string_view utf8);

}  // namespace globe
