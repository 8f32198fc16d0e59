// The shape of a content table as the tests read it: its length and the
// entries that are not well formed. An array declared longer than its
// initialiser compiles, its last entries left empty or zero; these checks make
// that a failure instead of a blank name or a zero in play.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "state/number_text.h"

// What every entry of a table must be.
enum class entry_rule {
  name,      // text: not empty, no blank at either end
  number,    // decimal text the number helpers read
  positive,  // an integer above zero
  any,       // anything, zero included (the table is pinned whole elsewhere)
};

struct table_shape {
  std::size_t size = 0;
  // The entries that break the rule, as "[i]" or "[i][j]".
  std::vector<std::string> bad;
};

inline bool follows(std::string_view v, entry_rule rule) {
  switch (rule) {
    case entry_rule::name:
      return !v.empty() && v.front() != ' ' && v.back() != ' ';
    case entry_rule::number:
      return globe::try_parse_long(v).has_value() || globe::try_parse_float(v).has_value();
    case entry_rule::positive:
      return false;
    case entry_rule::any:
      return true;
  }
  return false;
}

inline bool follows(int v, entry_rule rule) {
  return rule == entry_rule::any || (rule == entry_rule::positive && v > 0);
}

template <typename T, std::size_t n>
void collect_bad(const std::array<T, n>& table, entry_rule rule, const std::string& where,
                 std::vector<std::string>& bad) {
  for (std::size_t i = 0; i < n; ++i) {
    const std::string here = where + "[" + std::to_string(i) + "]";
    if constexpr (requires { table[i].size(); } && !std::is_convertible_v<T, std::string_view>)
      collect_bad(table[i], rule, here, bad);
    else if (!follows(table[i], rule))
      bad.push_back(here);
  }
}

// A table's length and its entries that break the rule; for a table of rows,
// the rule holds for every cell.
template <typename T, std::size_t n>
table_shape shape_of(const std::array<T, n>& table, entry_rule rule) {
  table_shape s{.size = n, .bad = {}};
  collect_bad(table, rule, "", s.bad);
  return s;
}
