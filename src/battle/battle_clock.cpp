// The battle's fixed step: its clock, the state machine of one battle and the
// turn order by the speed gauge.
#include <algorithm>
#include <limits>

#include "battle/battle_0.h"
#include "battle/battle_math.h"
#include "battle/battle_shared.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "state/globe_state.h"

namespace globe {
void reset_battle() {
  bat_sty.clear();
  zt.clear();
  g_jishi = 0;
  dengdai = 0;
  bai_jc = 0;
  boss_int = 0;
  boss_dituin = -1;
  shenmiao_int = 0;
  zc_cs = 0;
  zc_nd = 0;
  pk_shuxing.clear();
  xiwei = "0";
  battle_sz.clear();
  g_jian = nullptr;
  g_sword = nullptr;
  daji_tx = nullptr;
  juese_ani_sz.clear();
  guaiwu_ani_sz.clear();
  hp_sz.clear();
  list_battle_text.clear();
  DataAsset_sz.clear();
}
}  // namespace globe

namespace {
using battle_math::num;

// The projectile of a side: child image side + 1 of the projectile parent.
platform::node& projectile(int side) {
  return globe::g_jian->owner().get_in_children<platform::image>().at(static_cast<std::size_t>(side + 1))->owner();
}

void end_of_attack(int side, const char* standby, platform::vec3 hit_at, std::array<int, 2>& dongzuo) {
  platform::skeleton* figure = globe::battle_sz.at(static_cast<std::size_t>(side));
  if (dongzuo[static_cast<std::size_t>(side)] != 1 || !figure->complete(0)) return;
  dongzuo[static_cast<std::size_t>(side)] = 0;
  globe::g_sword->play();
  figure->set_animation(0, standby, true);
  globe::daji_tx->owner().xform().local_position = hit_at;
  if (auto* a = globe::daji_tx->owner().get<platform::animator>(); a && globe::juese_ani_sz.size() > 3)
    a->set_controller(globe::juese_ani_sz[3]);
}
}  // namespace

void battle_0::start() { start_wall = platform::clock::now(); }

bool battle_0::played_time_in_step() const { return ticks_since_start <= platform::clock::now() - start_wall + 1; }

void battle_0::fixed_step() {
  // Until start-up hands the battle its two figures there is nothing to fight
  // with: a start that stopped before then leaves the battle still.
  if (globe::battle_sz.empty()) return;
  // The tick, guarded against played time running ahead of the wall clock.
  if (!globe::bat_sty.empty()) {
    globe::g_jishi += platform::engine::fixed_delta;
    if (globe::g_jishi >= 0.98f && played_time_in_step()) {
      globe::dengdai = 0;
      globe::g_jishi = 0;
      ++ticks_since_start;
      if (globe::time_js != -1) globe::cundang_data.time.time += 1;
    }
  }
  // The end of an attack animation plays the hit over the other side.
  end_of_attack(0, "standby", {108, -91, 0}, sub_dongzuo);
  end_of_attack(1, "std", {-141, -91, 0}, sub_dongzuo);

  // One battle, one state at a time.
  if (globe::bat_sty.empty() || globe::dengdai != 0) return;
  if (globe::zt.empty()) chushi_battle();
  if (globe::zt == "act_chushi") {
    globe::bai_jc += 1;
    const bool player = player_acts();
    ls_subject = player ? &globe::battler_p : &globe::battler_e;
    ls_target = player ? &globe::battler_e : &globe::battler_p;
    globe::zt = "start";
  }
  if (globe::zt == "start") {
    sub_int = ls_subject->sty == 0 ? 0 : 1;
    globe::battle_sz.at(static_cast<std::size_t>(sub_int))->set_animation(0, sub_int == 0 ? "atk01" : "atk", true);
    sub_dongzuo[static_cast<std::size_t>(sub_int)] = 1;
    globe::zt = "yidong";
    jian(sub_int);
  }
  if (globe::zt == "yidong" && globe::g_jishi >= 0.22f) {
    const auto* group = projectile(sub_int).get<platform::canvas_group>();
    if (group && group->alpha == 0) shanghai_jisuan(*ls_subject, *ls_target);
  }
}

// Both gauges grow by their turn speeds until one reaches the sum of the turn
// speeds; the player wins ties. The growth steps are counted at once rather
// than looped, since a stat block from a server may carry any speeds; a
// threshold of 0 or less gives the turn to the player.
bool battle_0::player_acts() {
  using i64 = std::int64_t;
  i64 gp = num(globe::battler_p.sudu), ge = num(globe::battler_e.sudu);
  const i64 dp = num(globe::battler_p.dsudu), de = num(globe::battler_e.dsudu);
  const i64 threshold = dp + de;
  bool player = true;
  if (threshold > 0) {
    constexpr i64 never = std::numeric_limits<i64>::max();
    const auto steps_to_reach = [threshold](i64 gauge, i64 speed) -> i64 {
      if (gauge >= threshold) return 0;
      if (speed <= 0) return never;
      return (threshold - gauge + speed - 1) / speed;
    };
    const i64 n = std::min(steps_to_reach(gp, dp), steps_to_reach(ge, de));  // finite: one speed is positive
    const auto grown = [n](i64 gauge, i64 speed) {
      const long double v = static_cast<long double>(gauge) + static_cast<long double>(n) * speed;
      return v > 9e18L ? i64{9000000000000000000} : v < -9e18L ? i64{-9000000000000000000} : gauge + n * speed;
    };
    gp = grown(gp, dp);
    ge = grown(ge, de);
    player = gp >= threshold;
    (player ? gp : ge) -= threshold;
  }
  globe::battler_p.sudu = battle_math::text(gp);
  globe::battler_e.sudu = battle_math::text(ge);
  return player;
}
