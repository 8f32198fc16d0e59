// The late-game growth panels: reincarnation with its ten skills, the forge of
// set pieces from reincarnation fragments, and the five immortal swords. They
// only change the save; the stats pick the changes up at the next battle.
#include "content/reincarnation.h"

#include <cstdint>
#include <string>

#include "content/items.h"
#include "platform/random.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/equipment.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/save_files.h"

namespace {

// Each reincarnation earns ten skill points for good; a reset gives them all back.
std::int64_t skill_points() {
  const dang& d = globe::cundang_data;
  std::int64_t spent = 0;
  for (std::size_t i = 0; i < globe::jineng_name.size(); ++i) spent += globe::zint(d.jineng.at(i).sz);
  return 10 * std::int64_t{globe::zint(d.lunhui_cs)} - spent;
}

std::int64_t item_count(int kind) {
  return globe::zint(globe::cundang_data.wupin.wp_sz.at(static_cast<std::size_t>(kind)).count);
}

// The growth-per-action skills stop at 40 levels, speed growth at 20; the others have no cap.
int skill_cap(int k) {
  if (k >= 4 && k <= 6) return 40;
  if (k == 7) return 20;
  return -1;
}

constexpr int forge_price = 500;
constexpr int forged_level = 210;  // the level that marks a forged set piece
constexpr int top_sword_level = 50;

}  // namespace

void zhuye::lunhui_dis() {
  const dang& d = globe::cundang_data;
  arry_text[slot::text::reincarnation_count]->value = "轮回次数:" + d.lunhui_cs;
  arry_text[slot::text::skill_points]->value = "当前轮回技能点:" + globe::longzstring(skill_points());
  for (std::size_t i = 0; i < list_button_jn.size(); ++i)
    list_button_jn[i]->owner().get_in_children<platform::text>().at(0)->value =
        std::string(globe::jineng_name[i]) + "Lv:" + d.jineng.at(i).sz;
}

void zhuye::lunhui_send() {
  dang& d = globe::cundang_data;
  if (globe::zint(d.juse.level) <= 200) return text_dis_f("轮回需要201级啊!");
  d.juse.level = "1";
  d.lunhui_cs = globe::intzstring(globe::zint(d.lunhui_cs) + 1);
  text_dis_f("轮回成功!");
  JsonSaveLoadModule::SaveData();
}

void zhuye::jineng_xq(int sz) {
  const auto k = static_cast<std::size_t>(sz);
  const std::string& level = globe::cundang_data.jineng.at(k).sz;
  jineng_int = sz;
  arry_text[slot::text::skill_name]->value = std::string(globe::jineng_name[k]) + " Lv:" + level;
  arry_text[slot::text::skill_effect]->value =
      std::string(globe::jineng_miaoshu[k]) +
      globe::fzstring(globe::zfloat(level) * globe::zfloat(globe::jineng_float[k])) + "%";
  CanvasGroup_dis(arry_but2[slot::but2::skill_panel], 1);
}

void zhuye::jineng_xuexi() {
  if (skill_points() <= 0) return text_dis_f("抱歉没有技能点!");
  ssz& skill = globe::cundang_data.jineng.at(static_cast<std::size_t>(jineng_int));
  const int level = globe::zint(skill.sz);
  if (const int cap = skill_cap(jineng_int); cap >= 0 && level >= cap)
    return text_dis_f(cap == 40 ? "当前技能最高40级!" : "当前技能最高20级!");
  skill.sz = globe::intzstring(level + 1);
  text_dis_f("加点成功!");
  lunhui_dis();
  JsonSaveLoadModule::SaveData();
}

void zhuye::chongzhi_jineng() {
  for (ssz& skill : globe::cundang_data.jineng) skill.sz = "0";
  lunhui_dis();
  text_dis_f("重置成功!");
  JsonSaveLoadModule::SaveData();
}

void zhuye::duanzao() {
  if (item_count(globe::wupin_id::lunhui_suipian) < forge_price) return text_dis_f("轮回碎片不够哦!");
  // A full bag would take no new piece: nothing is spent for nothing.
  if (globe::cundang_data.zhuangbei.zb_sz.size() >= globe::bag_capacity)
    return text_dis_f("背包已满,先卖掉一些装备吧!");
  globe::add_wupin(globe::wupin_id::lunhui_suipian, -forge_price, 1);
  const int slot = platform::random::range(0, 4);
  globe::add_zhuangbei(forged_level, globe::intzstring(slot), "2");
  text_dis_f("锻造成功!");
  CanvasGroup_dis(arry_but[slot::but::item_detail], 0);
  JsonSaveLoadModule::SaveData();
}

void zhuye::xianjian_dis() {
  const dang& d = globe::cundang_data;
  for (std::size_t i = 0; i < 5; ++i) {
    platform::node& b = arry_but2[slot::but2::swords.at(i)]->owner();
    b.get_in_children<platform::image>().at(1)->sprite = "jian" + std::to_string(i + 1);
    const auto texts = b.get_in_children<platform::text>();
    texts.at(0)->value = std::string(globe::xianjian_name[i]);
    texts.at(1)->value = "Lv " + d.xianjian.at(i);
  }
}

void zhuye::xianjian_sj() {
  dang& d = globe::cundang_data;
  std::string& level = d.xianjian.at(static_cast<std::size_t>(xianjian_int));
  const int L = globe::zint(level);
  if (L >= top_sword_level) return text_dis_f("目前50级最高!");
  const std::int64_t price = 5000 * (std::int64_t{L} + 1);
  if (item_count(globe::wupin_id::xianjian_suipian) < price) return text_dis_f("碎片不够啊!");
  globe::add_wupin(globe::wupin_id::xianjian_suipian, -price, 0);
  level = globe::intzstring(L + 1);
  JsonSaveLoadModule::SaveData();
  xianjian_dis();
  CanvasGroup_dis(arry_but2[slot::but2::sword_panel], 0);
}
