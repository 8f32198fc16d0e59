// The equipment generator.
#include "state/equipment.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "content/progression.h"
#include "platform/random.h"
#include "state/globe_state.h"
#include "state/number_text.h"

namespace globe {
namespace {

std::string stat_text(std::int64_t v) {
  return intzstring(static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

bool add_zhuangbei(int level, const std::string& sty, const std::string& pzc) {
  std::vector<zhuangbei>& bag = cundang_data.zhuangbei.zb_sz;
  if (bag.size() >= bag_capacity) return false;

  const std::int32_t q = zint(pzc);
  zhuangbei item;
  item.pz = intzstring(q);
  item.sty = sty;
  item.level = intzstring(level);
  item.shiyong = "0";

  // Every level of a tier of ten gives the same base.
  const std::int64_t base = (std::int64_t{level} / 10 * 10 + 5) * (std::int64_t{q} + 1);
  const auto stat = [&](std::size_t k) { return stat_text(base * (zint(xishu[k]) / 6)); };
  item.hp = stat(1);
  item.atk = stat(0);
  item.def = stat(2);
  item.sudu = stat(3);

  // A chain of ever harder rolls; the first that fails ends it. Each effect
  // draws its kind right after the roll that granted it.
  constexpr int effect_kinds = 4;
  for (int odds = 2; odds <= 5; ++odds) {
    if (platform::random::range(0, odds) != 0) break;
    item.texiao.push_back(::texiao{.sz = intzstring(platform::random::range(0, effect_kinds))});
  }

  bag.push_back(std::move(item));
  return true;
}

}  // namespace globe
