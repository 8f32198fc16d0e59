// The end of a battle: defeat revives the player at 30 %, victory grants the
// reward of the battle kind; then the health is stored, the save written and
// the chain returns to the stage battle.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle_0.h"
#include "battle/battle_math.h"
#include "battle/battle_shared.h"
#include "battle/effects.h"
#include "content/artifacts.h"
#include "platform/random.h"
#include "state/experience.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/progress.h"
#include "state/save_files.h"
#include "state/server_message.h"

namespace {
using battle_math::num;
using battle_math::text;
using battle_math::to_int;
using i64 = std::int64_t;

// A figure without a jianyin2 component is left as it is.
void fade_out(int side) {
  if (auto* fade = globe::battle_sz.at(static_cast<std::size_t>(side))->owner().get<jianyin2>()) fade->js = 1;
}

void log_gold(const std::string& text) { globe::add_xinxi_dis("<color=#E5B910>" + text + ".</color>"); }

// The cell a and the health p_hp are those noted at set-up, so a change of the current cell during
// the fight does not alter what is rewarded.
void stage_victory(int a, int sy_yaoshui_used, const std::string& p_hp) {
  dang& d = globe::cundang_data;
  shuxing_obj& player = globe::battler_p;
  if (globe::zint(d.max_ditu_int) < a) d.max_ditu_int = std::to_string(a);

  // From cell 202 on, each cell counts double: cell 201 gives 201, cell 202 gives 203, cell 210
  // gives 219. The experience also scales with the actions fought, so 12 actions on cell 9 give 12
  // * 10 = 120 before add_jy_float.
  const i64 r = a < 202 ? a : 2 * static_cast<i64>(a) - 201;
  float E = static_cast<float>(globe::bai_jc) * static_cast<float>(r + 1);
  E = globe::add_jy_float(E);
  globe::bat_xinxi_str += "你获得经验:<color=#DED142>" + globe::fzstring(E) + "</color>,";
  float x = globe::zfloat(d.juse.jy) + E;
  // At most one level is gained per victory, and the rest carries over: 250 against a need of 100
  // leaves 150 for the next win.
  if (const float need = globe::jy_need_return(); x >= need) {
    d.juse.level = text(num(d.juse.level) + 1);
    x -= need;
  }
  d.juse.jy = globe::fzstring(x);
  globe::jy_dis();

  globe::battle_dl(globe::bai_jc, 1, a + 1);
  globe::add_xinxi_dis("<color=#E0E0E0>恭喜你！" + globe::bat_xinxi_str + ".</color>");

  globe::renwu_act(0, a);
  // roll_elite sets nandu to "1" for an elite; only such a win reaches these two calls.
  if (globe::battler_e.nandu == "1") {
    globe::renwu_act(2, a);
    globe::chengjiu_jisuan(a, 1, globe::bai_jc);
  }
  // This heal comes before the comparison with p_hp below, so it can help a win count as one
  // without loss. It is capped at the maximum as grown during the fight.
  if (player.huichun != "0") {
    const i64 h = to_int(static_cast<float>(num(player.maxhp)) * static_cast<float>(num(player.huichun)) / 100);
    player.hp = text(std::min(num(player.hp) + h, num(player.maxhp)));
    globe::add_xinxi_dis("<color=#E0E0E0>触发回春,角色回血:" + std::to_string(h) + ".</color>");
  }
  // Met when the player ends with at least the health of set-up and drank no potion unshielded.
  // jy_dan holds the best such cell plus one, and zhandou_cs its action count, rewritten only when
  // a higher cell is reached.
  if (num(player.hp) >= num(p_hp) && sy_yaoshui_used == 0) {
    globe::renwu_act(3, a);
    if (globe::zint(d.juse.jy_dan) < a + 1) {
      d.juse.jy_dan = std::to_string(a + 1);
      d.juse.zhandou_cs = std::to_string(globe::bai_jc);
    }
    d.juse.ditu_act = std::to_string(a);
  }
  // The counter runs down by actions, not by battles, and may pass zero: 5 left after 12 actions
  // becomes -7, which roll_elite also treats as run out.
  if (globe::zlong(d.jy_time) >= 1) d.jy_time = globe::longzstring(globe::zlong(d.jy_time) - globe::bai_jc);
}

void boss_victory() {
  dang& d = globe::cundang_data;
  const int b = globe::boss_int;
  // The drop chance starts at 50 in 100 and gains one point for every 6 actions past 300: 360
  // actions give B = 10 and so 60 in 100, and from 600 on no draw fails.
  const int B = globe::bai_jc < 300 ? 0 : (globe::bai_jc - 300) / 6;
  globe::bat_xinxi_str = "恭喜你,获得胜利,";
  if (platform::random::range(0, 100) > B + 49) {
    globe::bat_xinxi_str += "但是没有获得奖励!下次再接再厉吧.";
  } else {
    // Six artifacts repeat over the bosses, and each round of six raises the cap by 3: boss 8
    // gives slot 2 with a cap of 6. At the cap, a winning draw grants nothing.
    const std::size_t i = static_cast<std::size_t>(b % 6);
    const int cap = 3 * (b / 6) + 3;
    const std::string name(globe::shenqi_name[i]);
    if (i < d.juse.shenqi.size() && globe::zint(d.juse.shenqi[i].sl) < cap) {
      d.juse.shenqi[i].sl = text(num(d.juse.shenqi[i].sl) + 1);
      globe::bat_xinxi_str += "获得神器[" + name + "]";
    } else {
      globe::bat_xinxi_str += "神器[" + name + "]已经满啦!换个神器打吧:.";
    }
  }
  globe::bat_xinxi_str += "当前爆率:" + std::to_string(50 + B);
  log_gold(globe::bat_xinxi_str);
  // Stored whether or not an artifact dropped, and by the boss's own number, not by the artifact
  // slot.
  if (static_cast<std::size_t>(b) < d.juse.boss_time.size())
    d.juse.boss_time[static_cast<std::size_t>(b)].time = globe::longzstring(d.time.time_sh + 600);
}
// A screen reader hears of the log only the line that ended a battle: the first this battle added
// becomes what the log says to it, and the page says the log's new lines that match it.
void tell_battle_end(std::uint64_t added_before) {
  // The counter's growth tells how many lines at the tail of the log belong to this settlement:
  // with 50 lines and 3 added, the first is at index 47.
  const std::uint64_t added = globe::xinxi_added - added_before;
  const std::vector<std::string>& lines = globe::list_xinxi_sz;
  // If more lines were added than the list holds, the first is gone and the unsigned subtraction
  // below would wrap.
  if (added == 0 || added > lines.size() || !globe::xiting_xinxi) return;
  globe::xiting_xinxi->owner().set_spoken(lines[lines.size() - added]);
}
}  // namespace

// shanghai_jisuan calls this with zt already empty. Only the player's health decides the outcome,
// so when both sides fall in one action it is a defeat.
void battle_0::jiesuan() {
  dang& d = globe::cundang_data;
  shuxing_obj& player = globe::battler_p;
  const std::string kind = globe::bat_sty;
  const std::uint64_t lines_before = globe::xinxi_added;

  if (num(player.hp) < 1) {
    globe::add_xinxi_dis("<color=#E0E0E0>很遗憾！你被击败了,复活你将恢复30%的血量.</color>");
    player.hp = text(3 * num(player.maxhp) / 10);
    fade_out(0);
    if (kind == "pk") {
      globe::bat_xinxi_str = "输了战斗,减少1分";
      globe::SendMessage("gfen|1");
      log_gold(globe::bat_xinxi_str);
    }
  } else {
    // The last hit may have left a negative number; the panel refresh that follows the settlement
    // then shows 0 and an empty bar.
    globe::battler_e.hp = "0";
    fade_out(1);
    globe::bat_xinxi_str = "";
    if (kind == "guanka") {
      stage_victory(ditu_act, sy_yaoshui == "0" ? 0 : 1, p_hp);
    } else if (kind == "boss") {
      boss_victory();
    } else if (kind == "jingkuang") {
      const i64 k = num(d.jingkuang_cs);
      // The reward is 50 per floor up to k = 220, where 50 * 221 = 11050, stays there through 799,
      // and jumps to 50 * 801 = 40050 at 800.
      const i64 C = k >= 220 && k <= 799 ? 11050 : 50 * (k + 1);
      globe::bat_xinxi_str = "恭喜你,获得胜利,获得水晶:+." + std::to_string(C);
      globe::add_wupin(4, battle_math::saturate(C), 1);
      d.jingkuang_cs = text(k + 1);
      // The record only rises, so it survives a lower jingkuang_cs.
      if (num(d.jingkuang_cs) > num(d.max_sj_fuben)) d.max_sj_fuben = d.jingkuang_cs;
      log_gold(globe::bat_xinxi_str);
    } else if (kind == "pk") {
      globe::bat_xinxi_str = "恭喜你,获得胜利,获得3分";
      globe::SendMessage("gfen|3");
      log_gold(globe::bat_xinxi_str);
    } else if (kind == "pk2") {
      globe::bat_xinxi_str = "恭喜你,获得胜利,你将获得一个席位!";
      // The block is sent as the fight left it, with the growth gathered in battle.
      globe::SendMessage("xiwei|" + globe::xiwei + "|" + to_compact_json(player));
      log_gold(globe::bat_xinxi_str);
    } else if (kind == "shenmiao") {
      ssz& floor = d.shenmiao.at(static_cast<std::size_t>(globe::shenmiao_int));
      floor.sz = text(num(floor.sz) + 1);
      log_gold("恭喜你,获得胜利.");
    } else if (kind == "yiji") {
      d.gushen_cs = text(num(d.gushen_cs) + 1);
      log_gold("恭喜你,获得胜利.");
    } else if (kind == "miwu") {
      const i64 m = num(d.miwu_cs);
      // Floor 10 adds three shards per miwu_tg_cs: with 4 of those the reward is 12 + 100 = 112,
      // while floor 3 gives 30.
      const i64 F = (d.miwu_cs == "10" ? 3 * num(d.miwu_tg_cs) : 0) + 10 * m;
      globe::add_wupin(10, battle_math::saturate(F), 0);
      d.miwu_cs = text(m + 1);
      log_gold("恭喜你,获得胜利,获得轮回碎片X" + std::to_string(F));
    } else if (kind == "luhunzhanchang") {
      // A win advances by the difficulty plus one. Reaching 9 raises lh_zc[0] and restarts from 0,
      // and any excess is dropped: 7 at difficulty 2 makes 10, then 0. The checked access here
      // also covers the plain indexing below.
      const i64 p = num(d.lh_zc.at(1)) + globe::zc_nd + 1;
      if (p >= 9) {
        d.lh_zc[1] = "0";
        d.lh_zc[0] = text(num(d.lh_zc[0]) + 1);
      } else {
        d.lh_zc[1] = text(p);
      }
      d.zc_cs = text(num(d.zc_cs) + 1);
      globe::add_xinxi_dis("<color=#E5B910>恭喜你,获得胜利.</color>");
    }
  }

  tell_battle_end(lines_before);

  d.juse.hp = player.hp;
  // Cleared only now, because the stage and boss rewards above depend on the action count.
  globe::bai_jc = 0;
  // Thirty percent of a maximum below 4 rounds down to 0, so the saved health is raised to 1
  // before the save is written.
  if (num(d.juse.hp) < 1) d.juse.hp = "1";
  JsonSaveLoadModule::SaveData();
  if (globe::bat_sty != "guanka") globe::bat_sty = "guanka";
}
