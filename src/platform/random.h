// The engine's random generator, seedable for reproducible runs.
// range(a, b): uniform integer with a <= x < b (b is never drawn; a when b <= a).
// range_f(a, b): uniform float from a to b, both ends possible.
#pragma once

#include <cstdint>

namespace platform::random {

void seed(std::uint64_t s);
int range(int a, int b);
float range_f(float a, float b);

}  // namespace platform::random
