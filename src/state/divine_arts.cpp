// The tier thresholds of the divine-art set bonus and the merit value of an art.
#include "state/divine_arts.h"

#include <cstddef>

#include "content/divine_arts.h"
#include "state/number_text.h"

namespace globe {
namespace {

constexpr int threshold_count = 31;

// Threshold k (1..): triangular numbers up to 55, then 11 more each.
constexpr int threshold(int k) { return k <= 10 ? k * (k + 1) / 2 : 55 + 11 * (k - 10); }

}  // namespace

int shentong_ret(int sz) {
  int tier = 0;
  while (tier < threshold_count && threshold(tier + 1) <= sz) ++tier;
  return tier;
}

int shentong_ret_need(int sz) { return threshold(shentong_ret(sz) + 1); }

std::int64_t art_merit_value(int level) {
  std::int64_t value = 4;
  for (int s = 0; s < level; ++s) value += zint(gongfa_shengxing.at(static_cast<std::size_t>(s)));
  return value;
}

}  // namespace globe
