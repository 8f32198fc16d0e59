// Tables of the player's levels: stat coefficients per level and the
// experience each level needs.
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

}  // namespace globe
