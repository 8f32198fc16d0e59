// Tables of the mystic-stone shop: its goods and how many of each a stone buys.
#pragma once

#include <array>

namespace globe {

// The shop's goods as item kinds: gold, crystal, merit, energy.
inline constexpr std::array<int, 4> shangdian_wid = {0, 4, 5, 7};

// Items given per mystic stone for each good, same index as shangdian_wid.
inline constexpr std::array<int, 4> shangdian_bili = {1000, 100, 2, 2};

}  // namespace globe
