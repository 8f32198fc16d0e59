// The engine's random generator, seedable for reproducible runs.
// range(a, b): uniform integer with a <= x < b (b is never drawn; a when b <= a).
// range_f(a, b): uniform float from a to b, both ends possible.
// binomial(n, p): how many of n trials of chance p come up, drawn at once at a
// cost that does not grow with n (0 when n <= 0 or p <= 0, n when p >= 1).
#pragma once

#include <cstdint>

namespace platform::random {

void seed(std::uint64_t s);
int range(int a, int b);
float range_f(float a, float b);
std::int64_t binomial(std::int64_t n, double p);

}  // namespace platform::random
