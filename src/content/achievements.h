// Tables of the achievements: the thresholds of each group's tiers and the
// multiplier of their stat rewards.
#pragma once

#include <array>
#include <string_view>

namespace globe {

// Achievement thresholds: row = achievement group, column = tier 0..4.
extern const std::array<std::array<std::string_view, 5>, 69> chengjiu_need_sz;

// Multiplier of the stat rewards of achievements.
inline constexpr std::string_view cj_xishu = "15";

}  // namespace globe
