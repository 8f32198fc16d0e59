// The soul hall, where soul stones buy eight permanent bonuses, and the
// crystal-mine page with its sweep, which re-clears for gold the floors the
// daily sign-in took back. The mine and ruins fights start in map_travel.cpp.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "content/items.h"
#include "content/progression.h"
#include "content/soul_hall.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/save_files.h"

namespace {

constexpr int gold = globe::wupin_id::jinbi;
constexpr int crystal = globe::wupin_id::shuijing;
constexpr int soul_stones = globe::wupin_id::hunshi;

struct hundian_bonus {
  const char* name;
  const char* miaoshu;
};

constexpr std::array<hundian_bonus, 8> hundian = {{
    {"强击", "强击是角色总攻击的百分比加成,提升武魂殿强击的等级可以提升强击的加成."},
    {"强血", "强血是角色总血量的百分比加成,提升武魂殿强血的等级可以提升强血的加成."},
    {"强防", "强防是角色总防御的百分比加成,提升武魂殿强防的等级可以提升强防的加成."},
    {"强速", "强速是角色总速度的百分比加成,提升武魂殿强速的等级可以提升强速的加成."},
    {"经验", "经验加成指的是角色打怪获得经验的加成."},
    {"金币", "金币加成指的是角色打怪获得金币的加成."},
    {"功德", "功德加成指的是角色打怪获得功德的加成."},
    {"灵魂", "灵魂加成指的是角色打怪获得魂石的加成(公会品级也会增加灵魂掉率)."},
}};
static_assert(hundian.size() == globe::xiaoguo_int.size());
// The soul bonus also counts the guild grade.
constexpr std::size_t soul_bonus = 7;

// The cost of leaving level L: an entry of the experience table, which at its
// last entry passes any 32-bit count, so the stones are compared in 64 bits.
const std::string& hundian_cost(int L) { return globe::jy_need.at(static_cast<std::size_t>(5 * (L + 1))); }

// A sweep closes at most the gap one daily sign-in opens.
constexpr int max_sweep_floors = 5;
constexpr std::int64_t gold_per_floor = 10000;

std::int64_t count_of(int kind) {
  return globe::zlong(globe::cundang_data.wupin.wp_sz.at(static_cast<std::size_t>(kind)).count);
}

}  // namespace

void zhuye::wuhun_dis() {
  const dang& d = globe::cundang_data;
  if (globe::zint(d.juse.level) < 60 && d.lunhui_cs == "0") {
    text_dis_f("60级才能进入武魂殿!");
    return;
  }
  arry_text[slot::text::soul_stones]->value = "魂:" + d.wupin.wp_sz.at(static_cast<std::size_t>(soul_stones)).count;

  const auto k = static_cast<std::size_t>(hundian_int);
  const int L = globe::zint(d.hun_level.at(k));
  int v = L * globe::xiaoguo_int[k];
  if (k == soul_bonus) v += globe::zint(d.gonghui.pz);
  arry_text[slot::text::soul_bonus_detail]->value =
      std::string(hundian[k].name) + ":+" + globe::intzstring(v) + "%\n" + hundian[k].miaoshu;
  arry_text[slot::text::soul_bonus_cost]->value = "升级需要魂魄:" + hundian_cost(L);

  const auto buttons = arry_image[slot::image::soul_bonuses]->owner().get_in_children<platform::button>();
  for (std::size_t i = 0; i < buttons.size() && i < hundian.size(); ++i)
    buttons[i]->owner().get_in_children<platform::text>().at(0)->value =
        std::string(hundian[i].name) + "Lv:" + d.hun_level.at(i);
  CanvasGroup_dis(arry_but[slot::but::soul_hall_panel], 1);
}

void zhuye::hundian_shengji() {
  dang& d = globe::cundang_data;
  const auto k = static_cast<std::size_t>(hundian_int);
  const int L = globe::zint(d.hun_level.at(k));
  const std::int64_t cost = globe::zlong(hundian_cost(L));
  if (count_of(soul_stones) < cost) {
    text_dis_f("魂石不够啊!");
    return;
  }
  globe::add_wupin(soul_stones, -cost, 0);
  d.hun_level.at(k) = globe::intzstring(L + 1);
  wuhun_dis();
  JsonSaveLoadModule::SaveData();
}

void zhuye::fuben_dis() {
  const dang& d = globe::cundang_data;
  const int c = globe::zint(d.jingkuang_cs);
  const int m = globe::zint(d.max_sj_fuben);
  const std::string floor = "晶矿第" + d.jingkuang_cs + "层";
  arry_text[slot::text::mine_floor]->value = floor;
  arry_text[slot::text::mine_fight_floor]->value = floor;
  // The offer shows the whole gap, even one too wide to sweep.
  const int gap = std::max(0, m - c);
  arry_text[slot::text::mine_sweep_offer]->value = "当前精矿通关最大层数为" + d.max_sj_fuben + "层,可以扫荡" +
                                                   globe::intzstring(gap) + "层,花费" +
                                                   globe::longzstring(gold_per_floor * gap) + "金币.";
}

void zhuye::jingkuang_saodang() {
  dang& d = globe::cundang_data;
  const std::int64_t c = globe::zint(d.jingkuang_cs);
  const std::int64_t gap = globe::zint(d.max_sj_fuben) - c;
  if (gap > max_sweep_floors) return text_dis_f("层数差距太大不能扫荡!");
  if (gap <= 0) return text_dis_f("层数差距太小不能扫荡!");
  if (count_of(gold) < gold_per_floor * gap) return text_dis_f("金币不够啊!");
  // Every swept floor f pays 50 x (f + 1), the climb's own rate, on every floor.
  const std::int64_t x = 50 * gap * c + 25 * gap * (gap + 1);
  if (past_count_cap({{crystal, x}})) return;

  globe::add_wupin(gold, -gold_per_floor * gap, 1);
  d.jingkuang_cs = d.max_sj_fuben;
  globe::add_wupin(crystal, x, 1);
  text_dis_f("扫荡成功!获得水晶:" + globe::longzstring(x));
  JsonSaveLoadModule::SaveData();
}
