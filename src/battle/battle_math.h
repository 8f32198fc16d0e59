// Arithmetic of the battle: sums in 64 bits, stored as 32-bit number text,
// saturating at the ends of the range; float-to-integer conversions saturate too.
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

inline std::string text(std::int64_t v) { return globe::intzstring(saturate(v)); }
inline std::int64_t num(const std::string& s) { return globe::zint(s); }

}  // namespace battle_math
