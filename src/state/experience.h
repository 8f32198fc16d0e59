// Experience and levels.
#pragma once

namespace globe {

// A wenyao card's level from its copy count: the least r >= 0 with
// 1 + r(r + 1)/2 > count (0 -> 0, 1 -> 1, 2..3 -> 2, 4..6 -> 3, ...).
int ret_wenyao_level(int sz);

}  // namespace globe
