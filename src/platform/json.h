// Plain records <-> ordered JSON. A record lists its members once, in order:
//
//   struct boss_time {
//     std::string time = "1704653204";
//     static constexpr auto fields() { return std::tuple{json::field("time", &boss_time::time)}; }
//   };
//
// Writing gives an object whose keys stand in that order. Reading keeps the
// default of every member whose key is missing (or null) and ignores keys the
// record does not have; a value of the wrong type is a load_error.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace platform::json {

using value = nlohmann::ordered_json;

struct load_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class Record, class Member>
struct field_ref {
  const char* name;
  Member Record::*ptr;
};

template <class Record, class Member>
constexpr field_ref<Record, Member> field(const char* name, Member Record::*ptr) {
  return {name, ptr};
}

template <class T>
concept record = requires {
  T::fields();
};

template <class T>
struct is_vector : std::false_type {};
template <class T>
struct is_vector<std::vector<T>> : std::true_type {};

template <class T>
struct is_array : std::false_type {};
template <class T, std::size_t N>
struct is_array<std::array<T, N>> : std::true_type {};

// A float as the JSON number of its shortest decimal text (0.005f is written
// 0.005, not 0.004999999888241291).
value float_value(float f);

template <class T>
value write(const T& v) {
  if constexpr (record<T>) {
    value j = value::object();
    std::apply([&](auto... f) { ((j[f.name] = write(v.*(f.ptr))), ...); }, T::fields());
    return j;
  } else if constexpr (is_vector<T>::value || is_array<T>::value) {
    value j = value::array();
    for (const auto& e : v) j.push_back(write(e));
    return j;
  } else if constexpr (std::is_same_v<T, float>) {
    return float_value(v);
  } else {
    static_assert(std::is_same_v<T, std::string> || std::is_integral_v<T>, "no JSON form for this member type");
    return value(v);
  }
}

template <class T>
void read(const value& j, T& out, const std::string& where);

namespace detail {
template <class Int>
void read_integer(const value& j, Int& out, const std::string& where) {
  if (j.is_number_integer()) {
    if (j.is_number_unsigned()) {
      const auto u = j.get<std::uint64_t>();
      if (u <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
        out = static_cast<Int>(u);
        return;
      }
    } else {
      const auto s = j.get<std::int64_t>();
      if (s >= std::numeric_limits<Int>::min() && s <= std::numeric_limits<Int>::max()) {
        out = static_cast<Int>(s);
        return;
      }
    }
  }
  throw load_error(where + ": not an integer in range");
}
}  // namespace detail

template <class T>
void read(const value& j, T& out, const std::string& where) {
  if constexpr (record<T>) {
    if (!j.is_object()) throw load_error(where + ": not an object");
    std::apply(
        [&](auto... f) {
          ((j.contains(f.name) && !j[f.name].is_null() ? read(j[f.name], out.*(f.ptr), where + "." + f.name) : void()),
           ...);
        },
        T::fields());
  } else if constexpr (is_vector<T>::value) {
    if (!j.is_array()) throw load_error(where + ": not an array");
    T items;
    items.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      typename T::value_type e{};
      if (!j[i].is_null()) read(j[i], e, where + "[" + std::to_string(i) + "]");
      items.push_back(std::move(e));
    }
    out = std::move(items);
  } else if constexpr (is_array<T>::value) {
    if (!j.is_array() || j.size() != out.size())
      throw load_error(where + ": not an array of " + std::to_string(out.size()));
    for (std::size_t i = 0; i < out.size(); ++i) read(j[i], out[i], where + "[" + std::to_string(i) + "]");
  } else if constexpr (std::is_same_v<T, float>) {
    if (!j.is_number()) throw load_error(where + ": not a number");
    const double d = j.get<double>();
    if (!(d >= -std::numeric_limits<float>::max() && d <= std::numeric_limits<float>::max()))
      throw load_error(where + ": not a float in range");
    out = static_cast<float>(d);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) throw load_error(where + ": not a text");
    out = j.get<std::string>();
  } else {
    static_assert(std::is_integral_v<T>, "no JSON form for this member type");
    detail::read_integer(j, out, where);
  }
}

namespace detail {
void append_quoted(std::string& out, std::string_view text);

template <class T>
void append_indented(std::string& out, const T& v, int depth) {
  const auto newline = [&](int d) {
    out += '\n';
    out.append(static_cast<std::size_t>(2 * d), ' ');
  };
  if constexpr (record<T>) {
    bool first = true;
    out += '{';
    std::apply(
        [&](auto... f) {
          ((out += first ? "" : ",", first = false, newline(depth + 1), append_quoted(out, f.name), out += ": ",
            append_indented(out, v.*(f.ptr), depth + 1)),
           ...);
        },
        T::fields());
    if (!first) newline(depth);
    out += '}';
  } else if constexpr (is_vector<T>::value || is_array<T>::value) {
    out += '[';
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i) out += ',';
      newline(depth + 1);
      append_indented(out, v[i], depth + 1);
    }
    if (!v.empty()) newline(depth);
    out += ']';
  } else if constexpr (std::is_same_v<T, std::string>) {
    append_quoted(out, v);
  } else if constexpr (std::is_same_v<T, float>) {
    out += float_value(v).dump();
  } else {
    out += std::to_string(v);
  }
}
}  // namespace detail

// The record as indented JSON text (two blanks a level), the same text as
// write(v).dump(2) but written straight from the record, without building a
// JSON tree first. Text that is not valid UTF-8 is written with U+FFFD.
template <record T>
std::string write_indented(const T& v) {
  std::string out;
  out.reserve(16384);
  detail::append_indented(out, v, 0);
  return out;
}

// How deep objects and arrays may nest in a text that is read as a record:
// far more than any record needs (the save goes five deep), and little enough
// that a hostile text of nothing but brackets is refused early.
inline constexpr int max_depth = 64;

// The JSON tree of a text, or a load_error when it is no JSON or nests deeper than max_depth.
value parse_tree(std::string_view text);

// The record from JSON text; load_error when the text is no JSON, nests too
// deep or has the wrong shape.
template <record T>
T parse(std::string_view text) {
  const value j = parse_tree(text);
  T out{};
  read(j, out, "$");
  return out;
}

}  // namespace platform::json
