// Item counts and battle drops.
#include "state/items_drops.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/guild.h"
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

std::int32_t saturate_double(double v) {
  return static_cast<std::int32_t>(
      std::clamp<double>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A chance of "1 in n": a draw in [0, n) of at most b wins, so a long battle
// raises the chance until it is certain.
bool one_in(int n, std::int64_t b) { return platform::random::range(0, n) <= b; }

void say(int zaixian, std::string_view text) {
  if (zaixian == 1) bat_xinxi_str += text;
}

// Guild experience of one battle: the rate times the seconds in single
// precision, rounded to cents, ties to even, as the guild panel shows it.
float guild_gain(int bat_cs) {
  const float product = add_gh_jy * static_cast<float>(bat_cs);
  return static_cast<float>(std::nearbyint(static_cast<double>(product) * 100) / 100);
}

// The experience that passes guild level `level`. The table ends at the top
// guild level: there (and past it) the experience only gathers.
float guild_need(int level) {
  const int top = static_cast<int>(jy_gonghui.size()) - 1;
  if (level < 0 || level >= top) return std::numeric_limits<float>::infinity();
  return zfloat(jy_gonghui[static_cast<std::size_t>(level)]);
}

void guild_experience(int bat_cs, int zaixian) {
  gonghui_data& g = cundang_data.gonghui;
  const float e = guild_gain(bat_cs);
  float j = zfloat(g.jy) + e;
  const int level = zint(g.level);
  const float need = guild_need(level);
  if (j >= need) {
    g.level = intzstring(level + 1);
    j -= need;
  }
  g.jy = fzstring(j);
  if (zaixian == 1) {
    bat_xinxi_str += "获得公会经验:<color=#DED142>" + fzstring(e) + "</color>";
    JsonSaveLoadModule::SaveData();
  }
}

// What n battles of guild_experience(bat_cs, 0) leave, step for step the same
// single-precision sums and level-ups, at a cost that grows with the number of
// binades and levels passed rather than with n. Floats x with |x| between two
// neighbouring powers of two, both included, lie on one grid of spacing u, so
// j + e rounds to a multiple of u; the increment depends only on e and, when e
// falls halfway between two grid points, on j's last bit, and ties land on an
// even multiple. So once two steps in a row add the same d, every further step
// inside that binade adds d too, and those steps can be taken at once.
// The rate is a sum of members' gains, never negative: between level-ups j only grows.
void guild_experience_n(std::int64_t n, int bat_cs) {
  gonghui_data& g = cundang_data.gonghui;
  const float e = guild_gain(bat_cs);
  float j = zfloat(g.jy);
  int level = zint(g.level);
  while (n > 0) {
    const float need = guild_need(level);
    const float next = j + e;
    if (next >= need) {
      ++level;  // at most one level a battle
      j = next - need;
      --n;
      continue;
    }
    if (next == j) break;  // e is lost in j's rounding: nothing moves any more
    const double d = static_cast<double>(next) - j;
    std::int64_t k = 0;
    if (d > 0 && std::isnormal(j) && static_cast<double>(next + e) - next == d) {
      int exp = 0;
      std::frexp(j, &exp);  // |j| in [2^(exp-1), 2^exp)
      const double hi = j > 0 ? std::ldexp(1.0, exp) : -std::ldexp(1.0, exp - 1);
      // Step i (from 0) starts at j + i d; its sum must not pass hi, and no
      // result may reach the need. One step of margin for the divisions.
      const double in_binade = std::floor((hi - e - j) / d) + 1;
      const double below_need = std::ceil((need - j) / d) - 1;
      const double steps = std::min({in_binade, below_need, static_cast<double>(n) + 1}) - 1;
      if (steps >= 1) k = static_cast<std::int64_t>(steps);
    }
    if (k >= 1) {
      j = static_cast<float>(j + static_cast<double>(k) * d);
      n -= k;
    } else {
      j = next;
      --n;
    }
  }
  g.level = intzstring(level);
  g.jy = fzstring(j);
}

// The odds of bonus_roll(p): a sure part and the chance of one more.
struct bonus_odds {
  int sure;
  double chance;
};
bonus_odds bonus_of(std::int64_t p) {
  const std::int64_t t = p > 100 ? p - 100 : p;
  return {p > 100 ? 1 : 0, static_cast<double>(std::clamp<std::int64_t>(t, 0, 100)) / 100};
}

// The chance of one_in(n, b): b + 1 of the n draws win.
double chance_of(int n, std::int64_t b) { return static_cast<double>(std::clamp<std::int64_t>(b + 1, 0, n)) / n; }

// Soul stones of one battle with bonus x, kept in the count's range.
std::int32_t soul_stones(int bat_cs, int ditu_act, int x) {
  return saturate_double(static_cast<double>(bat_cs) * ditu_act * (x + 1));
}

// A total of many battles, as an addition add_wupin can take: past the
// 32-bit range it saturates there anyway.
std::int64_t total(double v) { return static_cast<std::int64_t>(std::clamp(v, -1e10, 1e10)); }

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

bool wupin_fits(int sz, std::int64_t gain) {
  const std::int64_t now = zint(cundang_data.wupin.wp_sz.at(static_cast<std::size_t>(sz)).count);
  return now + gain <= std::numeric_limits<std::int32_t>::max();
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
    const std::int32_t n = soul_stones(bat_cs, ditu_act, x);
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

void battle_dl_offline(std::int32_t n, int bat_cs, int ditu_act) {
  if (n <= 0) return;
  using platform::random::binomial;
  const dang& d = cundang_data;
  const int m = d.juse.tequan == "2" ? 2 : 1;
  const std::int64_t b = std::int64_t{bat_cs} * m;
  const int level = zint(d.juse.level);
  const bool reincarnated = d.lunhui_cs != "0";

  if (const std::int64_t k = binomial(n, chance_of(600, b)); k > 0) add_wupin(1, k, 1);
  if (const std::int64_t k = binomial(n, chance_of(400, b)); k > 0) {
    const bonus_odds x = bonus_of(zint(d.hun_level.at(6)));
    add_wupin(5, k * (1 + x.sure) + binomial(k, x.chance), 0);
  }
  if (const std::int64_t k = binomial(n, chance_of(30000, b)); k > 0) add_wupin(2, k, 0);
  if (const std::int64_t k = binomial(n, chance_of(30000, b)); k > 0) add_wupin(3, k, 0);

  // Equipment: from level 20 quality 0 (36 in 50) is sold; the rest goes to
  // the bag while it has room, each item drawn as a drop of its kind.
  std::int64_t sold = 0;
  if (const std::int64_t k = binomial(n, chance_of(300, b)); k > 0) {
    const bool selling = level >= 20;
    const std::int64_t kept = selling ? binomial(k, 14.0 / 50) : k;
    sold = k - kept;
    const std::size_t bag = cundang_data.zhuangbei.zb_sz.size();
    const std::int64_t room = bag < bag_capacity ? static_cast<std::int64_t>(bag_capacity - bag) : 0;
    for (std::int64_t i = 0; i < std::min(kept, room); ++i) {
      int q;
      if (selling) {
        q = platform::random::range(0, 14) < 5 ? 2 : 1;  // 1 in 10 against 9 in 50
      } else {
        const int d5 = platform::random::range(0, 5);
        const int d10 = platform::random::range(0, 10);
        q = d10 == 0 ? 2 : d5 == 0 ? 1 : 0;
      }
      const int slot = platform::random::range(0, 4);
      add_zhuangbei(level, intzstring(slot), intzstring(q));
    }
  }
  if (d.gonghui.level != "0") guild_experience_n(n, bat_cs);

  if (level >= 60 || reincarnated) {
    const bonus_odds x = bonus_of(std::int64_t{zint(d.gonghui.pz)} + 2 * std::int64_t{zint(d.hun_level.at(7))});
    const std::int64_t more = binomial(n, x.chance);
    add_wupin(6,
              total(static_cast<double>(n - more) * soul_stones(bat_cs, ditu_act, x.sure) +
                    static_cast<double>(more) * soul_stones(bat_cs, ditu_act, x.sure + 1)),
              0);
  }
  if (level >= 140 || reincarnated) add_wupin(9, std::int64_t{n} * bat_cs, 0);
  if (zint(d.lunhui_cs) >= 2) {
    if (const std::int64_t k = binomial(n, chance_of(400, bat_cs)); k > 0) add_wupin(11, k, 0);
  }
  const bonus_odds x = bonus_of(5 * std::int64_t{zint(d.hun_level.at(5))});
  const std::int64_t more = binomial(n, x.chance);
  const auto gold = [&](int extra) {
    std::int64_t g = (extra + m) * std::int64_t{bat_cs};
    if (d.yongjiuka == "1") g *= 2;
    return saturate(g);
  };
  add_wupin(0,
            total(static_cast<double>(n - more) * gold(x.sure) + static_cast<double>(more) * gold(x.sure + 1) +
                  200.0 * static_cast<double>(sold)),
            0);
}

}  // namespace globe
