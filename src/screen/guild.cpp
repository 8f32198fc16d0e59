// The guild page: founding the guild, summoning and dismissing members,
// raising the grade that caps the member count, and drawing the page with
// one row per member. Every action that goes through saves and redraws.
#include "content/guild.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "content/equipment.h"
#include "content/items.h"
#include "platform/random.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/experience.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/progress.h"
#include "state/random_text.h"
#include "state/save_files.h"

namespace {

using namespace globe::wupin_id;

constexpr std::int64_t summon_price = 1000;  // gold per summon
constexpr const char* top_talent = "4";      // a member of this talent stays for good

std::int64_t count_of(int kind) {
  return globe::zlong(globe::cundang_data.wupin.wp_sz.at(static_cast<std::size_t>(kind)).count);
}

// A damaged save may hold a talent outside the table; it reads as the nearest one.
std::size_t talent_of(const gonghui_chengyuan& m) {
  return static_cast<std::size_t>(std::clamp(globe::zint(m.pz), 0, static_cast<int>(globe::chengyuan_gain.size()) - 1));
}

// Four rolls, each overriding the ones before it when it comes up.
std::string roll_talent() {
  std::string talent = "0";
  if (platform::random::range(0, 20) < 11) talent = "1";
  if (platform::random::range(0, 20) < 6) talent = "2";
  if (platform::random::range(0, 20) == 0) talent = "3";
  if (platform::random::range(0, 100) == 0) talent = "4";
  return talent;
}

}  // namespace

void zhuye::chuangjian_gh() {
  // Trying counts for the task, whatever comes of it.
  globe::renwu_act(globe::renwu_event::guild_opened, -1);
  if (count_of(jianzaoshi) < 1) return text_dis_f("建造石不够啊!");
  const std::string& name = arry_Input[slot::input::guild_name_input]->value;
  if (name.empty()) return text_dis_f("公会名称不为空!");

  gonghui_data& g = globe::cundang_data.gonghui;
  globe::add_wupin(jianzaoshi, -1, 0);
  g.level = "1";
  g.name = name;
  CanvasGroup_dis(arry_but[slot::but::guild_create_panel], 0);
  JsonSaveLoadModule::SaveData();
  gonghui_dis();
}

void zhuye::zhaohuan_cy() {
  globe::renwu_act(globe::renwu_event::summon_tapped, -1);
  gonghui_data& g = globe::cundang_data.gonghui;
  if (count_of(jinbi) < summon_price) return text_dis_f("金币不够啊!");
  if (static_cast<std::int64_t>(g.chengyuan_sz.size()) >= globe::zint(g.pz))
    return text_dis_f("当前成员满了,请升级品级!");

  globe::add_wupin(jinbi, -summon_price, 1);
  // The name is drawn before the talent rolls.
  g.chengyuan_sz.push_back({.name = globe::quming(), .pz = roll_talent()});
  JsonSaveLoadModule::SaveData();
  gonghui_dis();
  text_dis_f("召唤成功!");
  globe::gh_jy();
}

void zhuye::jiegu_click(int sz) {
  auto& members = globe::cundang_data.gonghui.chengyuan_sz;
  // Rows past the members are hidden, but a redraw may lag a tap.
  if (sz < 0 || sz >= static_cast<int>(members.size())) return;
  const auto at = members.begin() + sz;
  if (at->pz == top_talent) return text_dis_f("神品不能解雇！");

  members.erase(at);
  JsonSaveLoadModule::SaveData();
  gonghui_dis();
  globe::gh_jy();
}

void zhuye::gonghui_pj_sj() {
  gonghui_data& g = globe::cundang_data.gonghui;
  const std::int32_t grade = globe::zint(g.pz);
  if (count_of(jianzaoshi) < grade) return text_dis_f("建造石不够啊!");

  globe::add_wupin(jianzaoshi, -grade, 0);
  g.pz = globe::intzstring(grade + 1);
  JsonSaveLoadModule::SaveData();
  gonghui_dis();
  text_dis_f("升级成功!");
  CanvasGroup_dis(arry_but[slot::but::guild_promote_panel], 0);
}

void zhuye::gonghui_dis() {
  const dang& d = globe::cundang_data;
  const gonghui_data& g = d.gonghui;
  // Levels past the table need what its last level needs.
  const auto level =
      static_cast<std::size_t>(std::clamp(globe::zint(g.level), 0, static_cast<int>(globe::jy_gonghui.size()) - 1));
  arry_text[slot::text::guild_name]->value = g.name;
  arry_text[slot::text::guild_level]->value = "公会等级:" + g.level;
  arry_text[slot::text::guild_experience]->value = " 经验:" + g.jy + "/" + std::string(globe::jy_gonghui[level]);
  arry_text[slot::text::guild_leader]->value = "会长:    " + d.juse.name;
  arry_text[slot::text::guild_member_count]->value = "成员:    " + std::to_string(g.chengyuan_sz.size()) + "/" + g.pz;
  arry_text[slot::text::guild_grade]->value = "品级:    " + g.pz;

  for (platform::button* row : list_button_chengyuan) CanvasGroup_dis(row, 0);
  for (std::size_t i = 0; i < g.chengyuan_sz.size(); ++i) {
    if (i < list_button_chengyuan.size()) {
      CanvasGroup_dis(list_button_chengyuan[i], 1);
    } else {
      // Rows made for a larger guild stay for later draws; they play no click sound.
      platform::button* row = arry_but[slot::but::guild_member_entry]
                                  ->owner()
                                  .clone_under(*funqin_sz[slot::parent::guild_members])
                                  .get<platform::button>();
      list_button_chengyuan.push_back(row);
      row->owner().get_in_children<platform::button>().at(1)->add_listener(
          [this, i] { jiegu_click(static_cast<int>(i)); });
    }
    const gonghui_chengyuan& m = g.chengyuan_sz[i];
    const std::size_t talent = talent_of(m);
    const auto texts = list_button_chengyuan[i]->owner().get_in_children<platform::text>();
    texts.at(0)->value = m.name;
    texts.at(1)->value = "天赋:" + std::string(globe::wuqi_pz_name[talent]);
    texts.at(2)->value = m.name + "每秒能为公会带来" + std::string(globe::chengyuan_gain[talent]) + "点公会经验.";
  }
  arry_text[slot::text::guild_grade_cost]->value = "升级当前品级需要" + g.pz + "枚建造石,升级后可以多雇佣一个成员.";
}
