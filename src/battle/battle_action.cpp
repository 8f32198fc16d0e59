// One action of a battle: the attacker hits the defender once, with growth,
// crit, bleed and poison, shields, the end test and the defender's heal.
#include "battle/battle_0.h"
#include "battle/battle_math.h"
#include "battle/battle_shared.h"
#include "platform/random.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/save_files.h"

namespace {
using battle_math::minus;
using battle_math::num;
using battle_math::plus;
using battle_math::text;
using battle_math::times;
using battle_math::to_int;
using i64 = std::int64_t;

// Any sty other than 0 counts as the enemy. The result indexes both battle_sz and hp_sz, so those
// lists must hold the player first and the enemy second.
int side_of(const shuxing_obj& f) { return f.sty == 0 ? 0 : 1; }
platform::node& figure_of(const shuxing_obj& f) {
  return globe::battle_sz.at(static_cast<std::size_t>(side_of(f)))->owner();
}
platform::node& panel_of(const shuxing_obj& f) {
  return globe::hp_sz.at(static_cast<std::size_t>(side_of(f)))->owner();
}

// The bar's width is health over maximum; a maximum of 0 gives an empty bar instead of a division
// by zero.
void refresh_panel(const shuxing_obj& f) {
  platform::node& panel = panel_of(f);
  panel.get_in_children<platform::text>().at(0)->value = f.hp + "/" + f.maxhp;
  const float max = static_cast<float>(num(f.maxhp));
  panel.get_in_children<platform::image>().at(1)->owner().xform().local_scale = {
      max == 0 ? 0.0f : static_cast<float>(num(f.hp)) / max, 1, 1};
}
}  // namespace

// Called by fixed_step once the projectile's alpha is 0. With attack 100, a gathered attack bonus
// of 0.25, defence 50 and pojia 50, the damage before a crit is 125 - 25 = 100.
void battle_0::shanghai_jisuan(shuxing_obj& sub, shuxing_obj& tar) {
  // The attacker grows.
  const i64 A = num(sub.atk);
  // Working copies: the end test reads Hs and Ht, while the heal, the panels and jiesuan read the
  // strings, so a change has to reach both.
  i64 Hs = num(sub.hp);
  i64 Ht = num(tar.hp);
  // The maximum grows by a share of con_hp, which stays fixed here, so evenly; dsudu grows by a
  // share of itself, so it compounds. Fractions are cut: 5 % of a dsudu of 10 adds nothing.
  sub.maxhp = text(plus(num(sub.maxhp), to_int(static_cast<float>(num(sub.con_hp)) * sub.dshuxing[1])));
  sub.dsudu = text(plus(num(sub.dsudu), to_int(static_cast<float>(num(sub.dsudu)) * sub.dshuxing[3])));

  // Damage, which may be 0 or negative, and the crit.
  i64 D = minus(plus(A, to_int(sub.maxshuxing[0] * static_cast<float>(A))),
                to_int(static_cast<float>(num(tar.def)) * (1 - static_cast<float>(num(sub.pojia)) / 100)));
  std::string suffix;
  if (platform::random::range(0, 100) < num(sub.cri) - num(tar.kangbao)) {
    // A crit doubles the damage and adds crish percent of it: 100 with crish 50 becomes 50 + 200 =
    // 250.
    D = plus(to_int(static_cast<float>(num(sub.crish)) * static_cast<float>(D) / 100), times(2, D));
    sub.cri_die = battle_math::saturate(i64{sub.cri_die} - 100);
    suffix = "*暴击";
  }
  sub.cri_die = battle_math::saturate(i64{sub.cri_die} + num(sub.cri));
  Ht = minus(Ht, D);
  tar.hp = text(Ht);

  // The attacker's own bleed and poison.
  i64 tick = 0;
  // The amounts are not used up here, so the loss repeats on each action of this fighter until a
  // new hit overwrites them.
  for (const std::string* state : {&sub.liuxue_float, &sub.dushu_float}) {
    if (*state == "0") continue;
    const i64 loss = to_int(globe::zfloat(*state));
    Hs = minus(Hs, loss);
    sub.hp = text(Hs);
    tick = plus(tick, loss);
  }
  if (tick >= 1) text_pp("-" + std::to_string(tick), figure_of(sub), 0);

  // Bleed and poison inflicted; the damage shown.
  if (sub.liuxue != "0")
    tar.liuxue_float = globe::fzstring(static_cast<float>(num(sub.liuxue)) * static_cast<float>(D) / 100);
  // D includes the crit by now: dushu 10 on a hit of 200 costs the defender 20 at its own next
  // action.
  if (sub.dushu != "0")
    tar.dushu_float = globe::fzstring(static_cast<float>(num(sub.dushu)) * static_cast<float>(D) / 100);
  text_pp("-" + std::to_string(D) + suffix, figure_of(tar), 0);

  // Shields: a fighter whose shield stands cannot fall.
  const i64 SA = num(sub.lh_atk), SS = num(sub.lh_hp);
  // The shield absorbs nothing: D has already come off the health, and lh_atk wears the shield
  // down separately.
  i64 ST = num(tar.lh_hp);
  if (SA >= 1 && ST >= 1) {
    ST = minus(ST, SA);
    text_pp("-" + std::to_string(SA), figure_of(tar), 1);
    if (ST < 1) ST = 0;
    tar.lh_hp = text(ST);
    const float full = static_cast<float>(num(tar.lh_maxhp));
    panel_of(tar).get_in_children<platform::image>().at(5)->owner().xform().local_scale = {
        full == 0 ? 0.0f : static_cast<float>(ST) / full, 1, 1};
  }
  // ST is the shield after this hit. With 500 standing, an lh_atk of 100 keeps the defender at 1
  // health, while 600 breaks the shield and lets it fall in the same action.
  if (ST >= 1 && Ht <= 0) Ht = 1, tar.hp = "1";
  if (SS >= 1 && Hs <= 0) Hs = 1, sub.hp = "1";

  // The end test, or the defender's emergency heal.
  globe::dengdai = 1;
  // dengdai holds the state machine until the next tick. Then this state picks the next actor,
  // while the empty one set below makes fixed_step set up a new battle.
  globe::zt = "act_chushi";
  if (Ht < 1 || Hs < 1) {
    globe::zt = "";
    jiesuan();
  } else if (static_cast<double>(num(tar.hp)) <= static_cast<double>(num(tar.maxhp)) * 0.3) {
    const bool duel = globe::bat_sty == "pk" || globe::bat_sty == "pk2";
    const i64 h = to_int(static_cast<float>(num(tar.maxhp)) * 0.3f);
    if (tar.sty == 0 && globe::zint(globe::cundang_data.wupin.wp_sz.at(1).count) >= 1 && !duel) {
      // A potion drunk behind a standing shield leaves the flag alone, so stage_victory can still
      // record the win as unaided.
      if (num(tar.lh_hp) < 1) sy_yaoshui = "1";
      globe::add_wupin(1, -1, 1);
      tar.hp = text(plus(num(tar.hp), h));
      JsonSaveLoadModule::SaveData();
      globe::add_xinxi_dis("<color=#E0E0E0>你使用了血瓶,回血30%,回血量:" + std::to_string(h) + "</color>");
      text_pp("+" + std::to_string(h), figure_of(tar), 2);
    } else if (num(tar.huixue) >= 1) {
      tar.hp = text(plus(num(tar.hp), h));
      // huixue is the number of heals left. A player in a duel or without potions comes through
      // this branch too.
      tar.huixue = text(minus(num(tar.huixue), 1));
      text_pp("+" + std::to_string(h), figure_of(tar), 2);
      globe::add_xinxi_dis("<color=#E0E0E0>怪物触发了回血,回血30%.</color>");
    }
  }

  // Panels, and the attacker's growth gathered.
  refresh_panel(globe::battler_p);
  refresh_panel(globe::battler_e);
  // Added last, so this action's growth first strengthens the attacker's next hit.
  for (std::size_t i = 0; i < 4; ++i) sub.maxshuxing[i] += sub.dshuxing[i];
}
