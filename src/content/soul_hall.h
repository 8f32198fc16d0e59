// Table of the soul hall: what one level of each bonus gives.
#pragma once

#include <array>

namespace globe {

// Percentage per level of each soul-hall bonus 0..7.
inline constexpr std::array<int, 8> xiaoguo_int = {1, 1, 1, 1, 1, 5, 1, 2};

}  // namespace globe
