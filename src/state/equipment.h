// The equipment generator: the one maker of equipment items, for battle drops,
// the forge of set pieces and task rewards.
#pragma once

#include <cstddef>
#include <string>

namespace globe {

// The bag holds at most this many items; a new item past it is not made.
inline constexpr std::size_t bag_capacity = 120;

// Makes one item of the level tier of `level` (level / 10 x 10), slot sty
// (stored unchanged) and quality pzc (number text), with 0 to 4 random
// effects, and appends it to the bag. Returns false, changing nothing, when
// the bag is full, so a caller can tell the player. Does not save.
bool add_zhuangbei(int level, const std::string& sty, const std::string& pzc);

}  // namespace globe
