// JSON string quoting for the direct record writer, byte for byte as the JSON
// library writes it (UTF-8 kept, control characters escaped).
#include "platform/json.h"

#include <charconv>
#include <cstdlib>

#include "platform/utf8.h"

namespace platform::json {

value float_value(float f) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, f);
  if (ec != std::errc{}) return value(static_cast<double>(f));
  *end = '\0';
  return value(std::strtod(buf, nullptr));
}

value parse_tree(std::string_view text) {
  bool too_deep = false;
  // depth counts the objects and arrays around the one that starts; a subtree
  // past the limit is discarded at once and the text refused at the end.
  const value::parser_callback_t limit = [&too_deep](int depth, value::parse_event_t event, value&) {
    if ((event == value::parse_event_t::object_start || event == value::parse_event_t::array_start) &&
        depth >= max_depth) {
      too_deep = true;
      return false;
    }
    return true;
  };
  value j = value::parse(text, limit, false);
  if (j.is_discarded()) throw load_error("not JSON");
  if (too_deep) throw load_error("nested deeper than " + std::to_string(max_depth));
  return j;
}

}  // namespace platform::json

namespace platform::json::detail {

void append_quoted(std::string& out, std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    // Plain characters go out in one piece.
    std::size_t plain = i;
    while (plain < text.size()) {
      const auto p = static_cast<unsigned char>(text[plain]);
      if (p < 0x20 || p >= 0x80 || p == '"' || p == '\\') break;
      ++plain;
    }
    if (plain > i) {
      out.append(text.substr(i, plain - i));
      i = plain;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '"':
        out += "\\\"";
        ++i;
        continue;
      case '\\':
        out += "\\\\";
        ++i;
        continue;
      case '\b':
        out += "\\b";
        ++i;
        continue;
      case '\f':
        out += "\\f";
        ++i;
        continue;
      case '\n':
        out += "\\n";
        ++i;
        continue;
      case '\r':
        out += "\\r";
        ++i;
        continue;
      case '\t':
        out += "\\t";
        ++i;
        continue;
      default:
        break;
    }
    if (c < 0x20) {
      out += "\\u00";
      out += hex[c >> 4];
      out += hex[c & 0xF];
      ++i;
      continue;
    }
    if (const std::size_t len = utf8::sequence_length(text.substr(i))) {
      out.append(text.substr(i, len));
      i += len;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  out += '"';
}

}  // namespace platform::json::detail
