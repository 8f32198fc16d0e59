// Item counts and battle drops.
#include "state/items_drops.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/equipment_guild_names.h"
#include "platform/random.h"
#include "state/equipment.h"
#include "state/experience.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/save_files.h"

namespace globe {
namespace {

// Counts are 32-bit text; a sum past the range stops at its end instead of wrapping.
std::int32_t saturate(std::int64_t v) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A chance of "1 in n": a draw in [0, n) of at most b wins, so a long battle
// raises the chance until it is certain.
bool one_in(int n, std::int64_t b) { return platform::random::range(0, n) <= b; }

void say(int zaixian, std::string_view text) {
  if (zaixian == 1) bat_xinxi_str += text;
}

void guild_experience(int bat_cs, int zaixian) {
  gonghui_data& g = cundang_data.gonghui;
  // Rounded to cents, ties to even, as the guild panel shows experience.
  const float product = add_gh_jy * static_cast<float>(bat_cs);
  const float e = static_cast<float>(std::nearbyint(static_cast<double>(product) * 100) / 100);
  float j = zfloat(g.jy) + e;
  // The table ends at the top guild level: there the experience only gathers.
  const int level = zint(g.level);
  const int top = static_cast<int>(jy_gonghui.size()) - 1;
  if (level >= 0 && level < top) {
    const float need = zfloat(jy_gonghui[static_cast<std::size_t>(level)]);
    if (j >= need) {
      g.level = intzstring(level + 1);
      j -= need;
    }
  }
  g.jy = fzstring(j);
  if (zaixian == 1) {
    bat_xinxi_str += "获得公会经验:<color=#DED142>" + fzstring(e) + "</color>";
    JsonSaveLoadModule::SaveData();
  }
}

}  // namespace

void add_wupin(int sz, std::int64_t count, int zs) {
  wupin& w = cundang_data.wupin.wp_sz.at(static_cast<std::size_t>(sz));
  w.count = intzstring(saturate(std::int64_t{zint(w.count)} + count));
  if (zs != 1) return;
  platform::text* counter = nullptr;
  if (sz == 0) counter = jinbi_sl;
  if (sz == 1) counter = xueping_sl;
  if (sz == 4 && gl_text_sz.size() > 2) counter = gl_text_sz[2];
  if (counter) counter->value = int_str(w.count);
}

int bonus_roll(std::int64_t p) {
  const int d = platform::random::range(1, 101);
  return (d <= (p > 100 ? p - 100 : p) ? 1 : 0) + (p > 100 ? 1 : 0);
}

void battle_dl(int bat_cs, int zaixian, int ditu_act) {
  const dang& d = cundang_data;
  const int m = d.juse.tequan == "2" ? 2 : 1;
  const std::int64_t b = std::int64_t{bat_cs} * m;
  const int level = zint(d.juse.level);
  const bool reincarnated = d.lunhui_cs != "0";

  if (one_in(600, b)) {
    add_wupin(1, 1, 1);  // the potion counter is redrawn offline too
    say(zaixian, "获得一瓶药水,");
  }
  if (one_in(400, b)) {
    add_wupin(5, 1 + bonus_roll(zint(d.hun_level.at(6))), 0);
    say(zaixian, "获得一点功德,");
  }
  if (one_in(30000, b)) {
    add_wupin(2, 1, 0);
    say(zaixian, "获得一枚建造石,");
  }
  if (one_in(30000, b)) {
    add_wupin(3, 1, 0);
    say(zaixian, "获得一颗强化石,");
  }
  if (one_in(300, b)) {
    const int d5 = platform::random::range(0, 5);
    const int d10 = platform::random::range(0, 10);
    const int q = d10 == 0 ? 2 : d5 == 0 ? 1 : 0;
    if (q == 0 && level >= 20) {
      add_wupin(0, 200, zaixian);
      say(zaixian, "获得一个装备,已经自动出售,");
    } else {
      const int slot = platform::random::range(0, 4);
      // A full bag keeps nothing: say so rather than announce an item that is not there.
      if (add_zhuangbei(level, intzstring(slot), intzstring(q)))
        say(zaixian, "获得一个装备,");
      else
        say(zaixian, "装备背包已满,新装备未能放入,");
    }
  }
  if (d.gonghui.level != "0") guild_experience(bat_cs, zaixian);

  // The gold is drawn here, before the soul-stone text that shows it.
  const int x = bonus_roll(std::int64_t{zint(d.gonghui.pz)} + 2 * std::int64_t{zint(d.hun_level.at(7))});
  std::int64_t gold = (bonus_roll(5 * std::int64_t{zint(d.hun_level.at(5))}) + m) * std::int64_t{bat_cs};
  if (d.yongjiuka == "1") gold *= 2;
  const std::int32_t G = saturate(gold);

  if (level >= 60 || reincarnated) {
    const std::int32_t n = saturate(std::int64_t{bat_cs} * ditu_act * (x + 1));
    add_wupin(6, n, zaixian);
    if (zaixian == 1) {
      bat_xinxi_str += "获得金币:<color=#DED142>" + intzstring(G) + "获得魂石:" + intzstring(n) + "</color>";
      JsonSaveLoadModule::SaveData();
    }
  }
  if (level >= 140 || reincarnated) add_wupin(9, bat_cs, zaixian);
  if (zint(d.lunhui_cs) >= 2 && platform::random::range(0, 400) <= bat_cs) add_wupin(11, 1, 0);
  add_wupin(0, G, zaixian);
}

}  // namespace globe
