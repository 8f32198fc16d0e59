// Tables of the guild: experience per guild level and what a member brings by
// talent. Numbers kept as text are parsed where used.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace globe {

// Guild experience needed to pass each guild level 0..72 (0 means no guild, a
// new guild starts at 1). From level 19 on every level needs the same amount.
inline constexpr std::array<std::string_view, 73> jy_gonghui = [] {
  constexpr std::array<std::string_view, 19> rising = {"1000",     "10000",    "100000",   "300000",   "800000",
                                                       "1500000",  "3000000",  "5000000",  "10000000", "20000000",
                                                       "22000000", "25000000", "30000000", "35000000", "40000000",
                                                       "45000000", "50000000", "55000000", "60000000"};
  std::array<std::string_view, 73> need{};
  for (std::size_t i = 0; i < need.size(); ++i) need[i] = i < rising.size() ? rising[i] : "65000000";
  return need;
}();

// Guild experience per battle second brought by one member, by the member's
// talent `pz` 0..4 (parsed as floats).
inline constexpr std::array<std::string_view, 5> chengyuan_gain = {"0.1", "0.3", "0.5", "0.8", "1.0"};

}  // namespace globe
