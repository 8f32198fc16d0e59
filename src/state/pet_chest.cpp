// Pet chest rules.
#include "state/pet_chest.h"

#include <algorithm>
#include <cstdint>

#include "content/pets.h"
#include "platform/random.h"
#include "state/number_text.h"

namespace globe {

int pet_quality(int c, int r) {
  const auto& weights = chongwu_pz_gl.at(static_cast<std::size_t>(c));
  int sum = 0;
  for (std::size_t q = 0; q < weights.size(); ++q) {
    sum += zint(weights[q]);
    // An r equal to the running sum still takes the earlier quality: with weights 600 and 300, r
    // 600 gives 0 and 601 gives 1.
    if (sum >= r) return static_cast<int>(q);
  }
  return static_cast<int>(weights.size()) - 1;  // every row sums to 1000, so not reached
}

pet_draw draw_pet_quality(int c, int yisheng) {
  pet_draw out;
  out.quality = pet_quality(c, platform::random::range(0, 1000));
  out.experience = out.quality + 1;
  // yisheng is a percent: 0 never doubles, 100 always does.
  if (platform::random::range(1, 101) <= yisheng) out.experience *= 2;
  return out;
}

// Passes at most one level a call and carries the rest over: with need 100, 95 + 10 leaves 5 on
// the next level. On the top row experience stops at the need.
void add_chest_experience(dang& d, int gained) {
  const int c = zint(d.dan_level);
  const int need = zint(chongwu_jy_need.at(static_cast<std::size_t>(c)));
  const int top = static_cast<int>(chongwu_jy_need.size()) - 1;
  // Needs stay below 2^31 by far more than a ten-draw gains, so the sum fits.
  int e = zint(d.chongwu_jy) + gained;
  if (c >= top) {
    e = std::min(e, need);
  } else if (e >= need) {
    d.dan_level = intzstring(c + 1);
    e -= need;
  }
  d.chongwu_jy = intzstring(e);
}

std::string refreshed_pet_level(const std::string& level, int lunhui_cs) {
  if (lunhui_cs == 0) return level;
  const std::int32_t now = zint(level);
  std::int32_t L = 210;
  // Only the last round uses the pet's own level, and each quotient is truncated: level 250 with
  // lunhui_cs 2 gives 210 + 210/4 + 250/5 = 312.
  for (int i = 0; i < lunhui_cs; ++i) L += (i == lunhui_cs - 1 ? now : 210) / (i + 4);
  return intzstring(L);
}

}  // namespace globe
