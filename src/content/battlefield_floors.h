// Table of the battlefield floors' rewards.
#pragma once

#include <array>
#include <string_view>

namespace globe {

// Reward lines of the battlefield floors: floor row b shows entry b mod 6, and
// the same cycle of six is what each cleared floor adds to the combat stats.
inline constexpr std::array<std::string_view, 6> zc_gain = {"获得攻击:+1000", "获得血量:+4000",    "获得防御:+500",
                                                            "获得速度:+500",  "获得轮回之血:+600", "获得轮回之力:+200"};

}  // namespace globe
