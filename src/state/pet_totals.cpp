// Pet totals.
#include "state/pet_totals.h"

#include <algorithm>
#include <cstdint>

#include "content/progression.h"
#include "state/number_text.h"

namespace globe {

// The list position sets both the stat and the strength: k % 4 picks the coefficient and kinds
// from 6 up get 1.5, so kind 6 uses the third coefficient at one and a half times its strength.
// Widening before the multiplication keeps the product from overflowing 32 bits.
std::int64_t pet_flat_value(std::size_t k, std::string_view level) {
  // Kinds 6 and up are half again as strong.
  const float m = k < 6 ? 1.0f : 1.5f;
  const std::int64_t product = std::int64_t{zint(level)} * zint(xishu[k % 4]);
  return static_cast<std::int64_t>(m * static_cast<float>(product));
}

pet_totals sum_pets(const dang& d) {
  const int c = zint(d.dan_level);
  // Integer division makes the cap climb in steps of 12: chest levels 0 to 5 give 12, levels 6 to
  // 11 give 24.
  const int cap = 12 * (c / 6 + 1);
  std::array<std::int64_t, 4> flat{};
  std::array<int, 7> pct{};
  pet_totals out;
  for (std::size_t i = 0; i < d.chongwu_sz.size(); ++i) {
    const chongwu& pet = d.chongwu_sz[i];
    // List position i is the pet kind.
    flat[i % 4] += pet_flat_value(i, pet.level);
    const int value = zint(pet.pz) + 1;
    for (const c_texiao& effect : pet.texiao) {
      const int t = zint(effect.tx);
      if (t < 0 || t > 6) continue;
      pct[static_cast<std::size_t>(t)] += value;
      out.uncapped[static_cast<std::size_t>(t)] += value;
      // Kind 4, later written as yisheng, escapes the cap.
      if (t != 4) pct[static_cast<std::size_t>(t)] = std::min(pct[static_cast<std::size_t>(t)], cap);
    }
  }
  // Percentages apply once to the finished sums, so a flat 1000 with 24 percent becomes 1240.
  for (std::size_t s = 0; s < 4; ++s)
    flat[s] += static_cast<std::int64_t>(static_cast<float>(flat[s]) * static_cast<float>(pct[s]) / 100);
  const auto text = [](std::int64_t v) {
    return intzstring(static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)));
  };
  chongwu_shuxing& t = out.totals;
  t.atk = text(flat[0]);
  t.hp = text(flat[1]);
  t.def = text(flat[2]);
  t.sudu = text(flat[3]);
  t.catk = intzstring(pct[0]);
  t.chp = intzstring(pct[1]);
  t.cdef = intzstring(pct[2]);
  t.csudu = intzstring(pct[3]);
  t.yisheng = intzstring(pct[4]);
  t.cri = intzstring(pct[5]);
  t.crish = intzstring(pct[6]);
  return out;
}

}  // namespace globe
