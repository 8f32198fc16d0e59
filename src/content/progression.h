// Tables of player progression and of the battle look-up: stat coefficients,
// experience needs per level, achievement thresholds and enemy looks.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace globe {

// Per-level coefficients of attack, health, defence, speed.
inline constexpr std::array<std::string_view, 4> xishu = {"18", "80", "6", "6"};
inline constexpr std::array<std::string_view, 4> xishu_name = {"攻击", "血量", "防御", "速度"};

// Experience needed to pass each level, indexed by level - 1. The last entry
// (level 201, where reincarnation opens) is far above the rest.
extern const std::array<std::string, 201> jy_need;

// Achievement thresholds: row = achievement group, column = tier 0..4.
extern const std::array<std::array<std::string_view, 5>, 69> chengjiu_need_sz;

// Multiplier of the stat rewards of achievements.
inline constexpr std::string_view cj_xishu = "15";

// Enemy look slot -> battle animation asset. Slots 28..35 are chosen by no battle kind.
inline constexpr std::array<int, 36> guaiwu_id = {21, 20, 24, 16, 13, 1,  11, 34, 22, 29, 31, 18,
                                                  0,  9,  27, 30, 33, 25, 35, 26, 10, 6,  23, 32,
                                                  8,  17, 28, 7,  28, 29, 30, 31, 32, 33, 34, 35};

}  // namespace globe
