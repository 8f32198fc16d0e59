// Table of the enemies' looks: which battle animation each look slot shows.
#pragma once

#include <array>

namespace globe {

// Enemy look slot -> battle animation asset. Slots 28..35 are chosen by no battle kind.
inline constexpr std::array<int, 36> guaiwu_id = {21, 20, 24, 16, 13, 1,  11, 34, 22, 29, 31, 18,
                                                  0,  9,  27, 30, 33, 25, 35, 26, 10, 6,  23, 32,
                                                  8,  17, 28, 7,  28, 29, 30, 31, 32, 33, 34, 35};

}  // namespace globe
