// Achievement thresholds, built from runs of groups that share their tiers.
#include "content/achievements.h"

#include <cstddef>

namespace globe {
namespace {

std::array<std::array<std::string_view, 5>, 69> build_chengjiu_need() {
  struct rows {
    int first, last;
    std::array<std::string_view, 5> tiers;
  };
  // Ranges include both ends and together cover groups 0..68 without a gap; a group left out would
  // keep empty views as its thresholds. The row {1, 5}, for example, gives groups 1 to 5 the tiers
  // 200 to 1500.
  const rows table[] = {
      {0, 0, {"20", "100", "200", "500", "1000"}},         {1, 5, {"200", "500", "800", "1000", "1500"}},
      {6, 7, {"5000", "5000", "5000", "5000", "5000"}},    {8, 9, {"5000", "6000", "7000", "8000", "9000"}},
      {10, 41, {"6000", "7000", "8000", "9000", "10000"}}, {42, 68, {"4000", "4000", "4000", "4000", "4000"}},
  };
  std::array<std::array<std::string_view, 5>, 69> out{};
  for (const rows& r : table)
    for (int g = r.first; g <= r.last; ++g) out[static_cast<std::size_t>(g)] = r.tiers;
  return out;
}

}  // namespace

// Built during static initialisation, so a static initialiser in another source file must not rely
// on it being filled.
const std::array<std::array<std::string_view, 5>, 69> chengjiu_need_sz = build_chengjiu_need();

}  // namespace globe
