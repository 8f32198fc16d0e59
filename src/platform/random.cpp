// One generator for the whole game, used on the main thread only. The
// uniform distributions are written out here so that a seed gives the same
// draws on every standard library; the binomial follows the library's own
// exact algorithm (same distribution, its draws may differ between libraries).
#include "platform/random.h"

#include <random>

namespace platform::random {
namespace {
std::mt19937_64& generator() {
  static std::mt19937_64 g{std::random_device{}()};
  return g;
}

// Uniform in [0, n) without modulo bias.
std::uint64_t below(std::uint64_t n) {
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
  std::uint64_t x;
  do {
    x = generator()();
  } while (x >= limit);
  return x % n;
}
}  // namespace

void seed(std::uint64_t s) { generator().seed(s); }

int range(int a, int b) {
  if (b <= a) return a;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(a + static_cast<std::int64_t>(below(span)));
}

float range_f(float a, float b) {
  // 2^24 + 1 evenly spaced steps, so both ends can come up.
  constexpr std::uint64_t steps = (1u << 24);
  const float u = static_cast<float>(below(steps + 1)) / static_cast<float>(steps);
  const float x = a + (b - a) * u;
  return x < a ? a : (x > b ? b : x);
}

std::int64_t binomial(std::int64_t n, double p) {
  if (n <= 0 || !(p > 0)) return 0;
  if (p >= 1) return n;
  return std::binomial_distribution<std::int64_t>(n, p)(generator());
}

}  // namespace platform::random
