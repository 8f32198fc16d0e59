// Arithmetic of the battle: sums and products in 64 bits that saturate at the
// ends of that range, stored as 32-bit number text that saturates again;
// float-to-integer conversions saturate too. A duel opponent's stat block comes
// from a server, so any number may stand at either end of its range.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "state/number_text.h"

namespace battle_math {

inline std::int32_t saturate(std::int64_t v) {
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v < lo ? lo : v > hi ? hi : v);
}

// Toward zero, saturating at the 64-bit range (NaN gives 0).
inline std::int64_t to_int(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (v <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

inline std::int64_t plus(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

inline std::int64_t minus(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

inline std::int64_t times(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return (a < 0) == (b < 0) ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

inline std::string text(std::int64_t v) { return globe::intzstring(saturate(v)); }
inline std::int64_t num(const std::string& s) { return globe::zint(s); }

}  // namespace battle_math
