// The player's combat stats. Integer sums are 64-bit so that a rich save
// cannot overflow them; percentages and the final products are single
// precision, as the stats have always been computed.
#include "state/player_stats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "content/achievements.h"
#include "content/progression.h"
#include "content/wenyao.h"
#include "state/divine_arts.h"
#include "state/experience.h"
#include "state/globe_state.h"
#include "state/number_text.h"

namespace globe {
namespace {
using i64 = std::int64_t;

// A stat as stored: truncated toward zero, kept inside the 32-bit range every
// reader parses it with.
std::string stat_text(float value) {
  constexpr float top = static_cast<float>(std::numeric_limits<std::int32_t>::max());
  if (!(value < top)) return intzstring(std::numeric_limits<std::int32_t>::max());
  if (!(value > -top)) return intzstring(std::numeric_limits<std::int32_t>::min());
  return intzstring(static_cast<std::int32_t>(value));
}

std::string sum_text(i64 value) {
  return intzstring(static_cast<std::int32_t>(
      std::clamp<i64>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}
using percents = std::array<float, 4>;  // attack, health, defence, speed

// The stat coefficients of xishu: attack, health, defence, speed.
using coefficients = std::array<i64, 4>;

coefficients stat_coefficients() {
  coefficients X{};
  for (std::size_t k = 0; k < 4; ++k) X[k] = zint(xishu[k]);
  return X;
}

// What the sources of stats add up before the four stats are made.
struct gathered {
  i64 F[5] = {0, 0, 0, 0, 0};  // flat attack, health, defence, speed; heal percent
  i64 S[2] = {0, 0};           // shield health, shield damage
  float Q[2] = {0, 0};         // shield health and damage percent
};

// Each worn piece: its stats, the bonus of its kind by level and quality,
// raised 15% per effect of that stat; forging and reincarnation levels on top.
void add_worn_equipment(const dang& d, const coefficients& X, gathered& g) {
  for (const zhuangbei& item : d.zhuangbei.zb_sz) {
    if (item.shiyong != "1") continue;
    i64 T[4] = {0, 0, 0, 0};
    for (const texiao& t : item.texiao) {
      const int kind = zint(t.sz);
      if (kind >= 0 && kind < 4) ++T[kind];
    }
    i64 V[4] = {zint(item.atk), zint(item.hp), zint(item.def), zint(item.sudu)};
    const int s = zint(item.sty);
    const i64 v = zint(item.level), q = zint(item.pz);
    if (s >= 0 && s < 4) V[s] += (v / 10 * 10 + 5) * (q + 1) * (X[s] / 6);
    for (int k = 0; k < 4; ++k) g.F[k] += V[k] * (15 * T[k] + 100) / 100;
    if (zint(item.qianghua) >= 3) g.F[4] += 5;
    const i64 h = zint(item.lh_level);
    g.S[0] += 120 * h;
    g.S[1] += 40 * h;
  }
}

// Every tier reached of every achievement group; the experience bonus they
// give goes to chengjiu_add_jy.
void add_achievements(const dang& d, const coefficients& X, gathered& g) {
  chengjiu_add_jy = 0;
  const i64 C = zint(cj_xishu);
  const std::size_t groups = std::min(d.chengjiu.chengjiu_sz.size(), chengjiu_need_sz.size());
  for (std::size_t group = 0; group < groups; ++group) {
    const auto& entry = d.chengjiu.chengjiu_sz[group].chengjiusz;
    const int t = zint(entry.at(0));
    const int count = zint(entry.at(1));
    for (int k = 0; k < 5; ++k) {
      const bool reached = k < t || count >= zint(chengjiu_need_sz[group][static_cast<std::size_t>(k)]);
      if (!reached) continue;
      if (group <= 41) {
        if (k < 4) {
          g.F[k] += (X[k] / 6) * (5 * std::min<i64>(static_cast<i64>(group), 7) + 1 + k) * C;
        } else if (group <= 5) {
          g.F[4] += 5;
        } else {
          chengjiu_add_jy += 0.05f;
        }
      } else if (k == 0 || k == 2) {
        g.S[0] += 180;
      } else if (k == 1 || k == 3) {
        g.S[1] += 60;
      } else {
        chengjiu_add_jy += 0.05f;
      }
    }
  }
}

void add_artifacts(const dang& d, const coefficients& X, gathered& g) {
  for (std::size_t j = 0; j < d.juse.shenqi.size(); ++j)
    g.F[j % 4] += 5 * static_cast<i64>(j + 1) * zint(d.juse.shenqi[j].sl) * X[j % 4];
}

void add_pets(gathered& g) {
  g.F[0] += zint(chongwu_sx.atk);
  g.F[1] += zint(chongwu_sx.hp);
  g.F[2] += zint(chongwu_sx.def);
  g.F[3] += zint(chongwu_sx.sudu);
}

// Battlefield rounds, gaining in turn the six battlefield rewards.
void add_battlefield_rounds(const dang& d, gathered& g) {
  i64 rounds = zint(d.lh_zc.at(0));
  if (zint(d.lh_zc.at(1)) > 8) ++rounds;
  constexpr struct {
    int stat;  // 0..3 flat F, 4 shield health, 5 shield damage
    i64 gain;
  } rewards[6] = {{0, 1000}, {1, 4000}, {2, 500}, {3, 500}, {4, 600}, {5, 200}};
  for (i64 r = 0; r < rounds; ++r) {
    const auto& reward = rewards[r % 6];
    if (reward.stat < 4)
      g.F[reward.stat] += reward.gain;
    else
      g.S[reward.stat - 4] += reward.gain;
  }
}

// The wenyao cards by kind: the four stats' percents, then the shield's.
void add_wenyao_cards(const dang& d, percents& P, gathered& g) {
  for (int i = 0; i < wy_int_max && static_cast<std::size_t>(i) < d.wenyao.size(); ++i) {
    const float w = static_cast<float>(ret_wenyao_level(zint(d.wenyao[static_cast<std::size_t>(i)].sz)));
    const int kind = i % 7;
    if (kind < 4) P[kind] += w;
    if (kind == 5) g.Q[0] += w;
    if (kind == 6) g.Q[1] += w;
  }
}

// Crit resistance, crit damage, armour pierce, bleed and poison (from the
// temples, fish tanks, swords, skills and the divine-art set), and the
// temples' percents.
void set_special_stats(const dang& d, shuxing_obj& obj, percents& P) {
  obj.kangbao = sum_text(i64{zint(d.shenmiao.at(7).sz)} + 5 * i64{zint(d.yu_level.at(4))} + zint(d.xianjian.at(4)));
  obj.crish = sum_text(i64{zint(d.yu_level.at(5))} + zint(d.shenmiao.at(8).sz));
  for (std::size_t k = 0; k < 4; ++k) P[k] += zfloat(d.shenmiao.at(k).sz);
  obj.pojia = sum_text(i64{zint(d.shenmiao.at(6).sz)} + zint(d.jineng.at(9).sz));
  obj.liuxue = sum_text(i64{gongfa_act[4]} + zint(d.shenmiao.at(4).sz));
  obj.dushu = sum_text(i64{gongfa_act[5]} + zint(d.shenmiao.at(5).sz));
}

// The skills' percents, their growth per action, the immortal swords' percents.
void add_skills_and_swords(const dang& d, shuxing_obj& obj, percents& P) {
  for (std::size_t k = 0; k < 4; ++k) P[k] += 2 * zfloat(d.jineng.at(k).sz);
  for (std::size_t k = 0; k < 4; ++k) {
    const float growth = zfloat(d.jineng.at(4 + k).sz) * 0.005f;
    // Three decimals, halves to even.
    obj.dshuxing[k] = static_cast<float>(std::nearbyint(static_cast<double>(growth) * 1000) / 1000);
  }
  obj.maxshuxing = {0, 0, 0, 0};
  for (std::size_t k = 0; k < 4; ++k) P[k] += zfloat(d.xianjian.at(k));
}

// Heal, crit, the health carried between battles, the side and its turn speed.
void set_heal_crit_and_health(const dang& d, shuxing_obj& obj, const gathered& g) {
  obj.huichun = sum_text(g.F[4]);
  obj.cri = chongwu_sx.cri;
  obj.crish = sum_text(i64{zint(obj.crish)} + zint(chongwu_sx.crish));
  obj.con_hp = obj.maxhp;
  obj.hp = d.juse.hp == "-1" ? obj.maxhp : d.juse.hp;
  if (zint(obj.hp) >= zint(obj.maxhp)) obj.hp = obj.maxhp;
  obj.sty = 0;
  obj.dsudu = obj.sudu;
}

// The shield that reincarnation brings.
void set_reincarnation_shield(const dang& d, i64 L, shuxing_obj& obj, const gathered& g) {
  if (const i64 R = zint(d.lunhui_cs); R >= 1) {
    const i64 h = g.S[0] + 603 * R + 3 * L;
    const i64 a = 201 * R + L + g.S[1];
    obj.lh_hp = stat_text(static_cast<float>(h) * (g.Q[0] / 100 + 1));
    obj.lh_atk = stat_text(static_cast<float>(a) * (g.Q[1] / 100 + 1));
  }
}
}  // namespace

void chushihua_player(shuxing_obj& obj) {
  const dang& d = cundang_data;
  const i64 L = zint(d.juse.level);
  const coefficients X = stat_coefficients();
  gathered g;
  percents& P = obj.add_shuxing_bfb;

  // The name; the percents start again from nothing.
  obj.name = d.juse.name;
  P = {0, 0, 0, 0};
  obj.crish = "0";

  add_worn_equipment(d, X, g);
  add_achievements(d, X, g);
  add_artifacts(d, X, g);
  add_pets(g);
  add_battlefield_rounds(d, g);
  // The divine-art set in play.
  for (int k = 0; k < 4; ++k) P[k] += static_cast<float>(gongfa_act[static_cast<std::size_t>(k)]);

  // Base values: the flat sums and what the level gives.
  i64 B[4];
  for (int k = 0; k < 4; ++k) B[k] = g.F[k] + L * X[static_cast<std::size_t>(k)];

  add_wenyao_cards(d, P, g);
  // Soul hall and fish tanks.
  for (int k = 0; k < 4; ++k) P[k] += zfloat(d.hun_level.at(k));
  for (int k = 0; k < 4; ++k) P[k] += zfloat(d.yu_level.at(k));
  set_special_stats(d, obj, P);
  add_skills_and_swords(d, obj, P);

  // The four stats: the base values raised by their percents.
  const auto scaled = [&](int k) { return (P[k] / 100 + 1) * static_cast<float>(B[k]); };
  obj.atk = stat_text(scaled(0));
  obj.maxhp = stat_text(scaled(1));
  obj.def = stat_text(scaled(2));
  obj.sudu = stat_text(scaled(3));

  set_heal_crit_and_health(d, obj, g);
  set_reincarnation_shield(d, L, obj, g);
}

int zhanli_jisuan() {
  const shuxing_obj& p = battler_p;
  const i64 H = zint(p.maxhp), A = zint(p.atk), D = zint(p.def), S = zint(p.sudu);
  const float C = zfloat(p.cri), K = zfloat(p.crish);
  const i64 B = H + 4 * A + 12 * (D + S);
  // Divisor first, then the product with B as a float, each truncated.
  const float b = static_cast<float>(B);
  const auto truncated = [](float v) {
    if (!(v > -9.0e18f && v < 9.0e18f)) return i64{0};
    return static_cast<i64>(v);
  };
  const i64 c1 = truncated(C / 500 * b);
  const i64 c2 = truncated(K / 1000 * b);
  return static_cast<int>(
      std::clamp<i64>(B + c1 + c2, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace globe
