// Number text: strict parses with from_chars, shortest formatting with to_chars.
#include "state/number_text.h"

#include <charconv>
#include <cmath>

#include "platform/utf8.h"

namespace globe {

bad_number::bad_number(std::string_view text, std::string_view kind)
    : std::runtime_error("not a " + std::string(kind) + " number: \"" + std::string(text) + "\"") {}

namespace {
template <class Int>
std::optional<Int> parse_integer(std::string_view s) {
  Int value{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return value;
}
}  // namespace

std::optional<std::int32_t> try_parse_int(std::string_view s) { return parse_integer<std::int32_t>(s); }
std::optional<std::int64_t> try_parse_long(std::string_view s) { return parse_integer<std::int64_t>(s); }

std::optional<float> try_parse_float(std::string_view s) {
  // Decimal digits with an optional point and sign. An exponent is read too,
  // because saves written by the phone build may hold float text like
  // "1.234568E+07"; infinities and NaN never are.
  if (s.empty()) return std::nullopt;
  for (const char c : s)
    if (!((c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'e' || c == 'E' || c == '+')) return std::nullopt;
  if (s.front() == '+') return std::nullopt;
  float value{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::int32_t zint(std::string_view s) {
  if (auto v = try_parse_int(s)) return *v;
  throw bad_number(s, "32-bit");
}

std::int64_t zlong(std::string_view s) {
  if (auto v = try_parse_long(s)) return *v;
  throw bad_number(s, "64-bit");
}

float zfloat(std::string_view s) {
  if (auto v = try_parse_float(s)) return *v;
  throw bad_number(s, "float");
}

std::string intzstring(std::int32_t n) { return std::to_string(n); }
std::string longzstring(std::int64_t n) { return std::to_string(n); }

std::string fzstring(float f) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed);
  if (ec != std::errc{}) return "0";
  std::string out(buf, end);
  if (out == "-0") out = "0";
  return out;
}

std::string int_str(std::string_view s) {
  const std::int32_t n = zint(s);
  if (n < 10000) return intzstring(n);
  if (n < 100000000) return fzstring(static_cast<float>(n / 100) / 100) + "w";
  return fzstring(static_cast<float>(n / 1000000) / 100) + "e";
}

std::size_t utf16_length(std::string_view utf8) {
  // Four-byte sequences are surrogate pairs; a stray byte counts as one unit, as
  // a decoder's replacement character would.
  std::size_t units = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t len = platform::utf8::sequence_length(utf8.substr(i));
    units += len == 4 ? 2 : 1;
    i += len == 0 ? 1 : len;
  }
  return units;
}

}  // namespace globe
