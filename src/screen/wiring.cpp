// The table of fixed handlers: which control a tap reaches, whether it plays
// the click sound first, and what it does; closes_itself for a panel that a
// tap on it hides. One loop binds them all at start-up. A row bound elsewhere
// names who binds it instead: the map travel or the bottom menu.
#include "screen/wiring.h"

#include <algorithm>
#include <string>

#include "online/globe_online.h"
#include "online/link.h"
#include "platform/system.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/random_text.h"

namespace wiring {

// clang-format off
constexpr handler_row fixed_handlers[] = {
  {.control = slot::but::tab_battle, .bound_by = bound_by_menu},
  {.control = slot::but::tab_equipment, .bound_by = bound_by_menu},
  {.control = slot::but::tab_items, .bound_by = bound_by_menu},
  closes_itself(slot::but::equipment_detail),
  {.control = slot::but::wear_or_remove, .run = [](zhuye& z) { z.zhuangbei_chuan_xie(); }},
  {.control = slot::but::sell_unlocked, .run = [](zhuye& z) { z.zhuangbei_cs(); }},
  {.control = slot::but::task_claim, .run = [](zhuye& z) { z.renwu_lingqu(); }},
  {.control = slot::but::item_detail, .bound_by = bound_by_menu},
  {.control = slot::but::tab_achievements, .bound_by = bound_by_menu},
  closes_itself(slot::but::achievement_detail),
  {.control = slot::but::tab_guild, .sound = sound::none, .bound_by = bound_by_menu},
  closes_itself(slot::but::guild_create_panel),
  {.control = slot::but::guild_create, .run = [](zhuye& z) { z.chuangjian_gh(); }},
  {.control = slot::but::guild_summon, .run = [](zhuye& z) { z.zhaohuan_cy(); }},
  {.control = slot::but::guild_promote_confirm, .run = [](zhuye& z) { z.gonghui_pj_sj(); }},
  {.control = slot::but::offline_rate, .sound = sound::none, .run = [](zhuye& z) { z.offline_rate_notice(); }},
  closes_itself(slot::but::offline_rate_notice),
  {.control = slot::but::strengthen, .run = [](zhuye& z) { z.qianghua(); }},
  {.control = slot::but::boss_panel, .bound_by = bound_by_map_travel},
  {.control = slot::but::boss_fight, .bound_by = bound_by_map_travel},
  {.control = slot::but::tab_activities, .bound_by = bound_by_menu},
  {.control = slot::but::sign_in, .run = [](zhuye& z) { z.qiandao(); }},
  {.control = slot::but::watch_ad, .run = [](zhuye& z) { z.kan_gg(); }},
  {.control = slot::but::rename, .run = [](zhuye& z) { z.chang_name(); }},
  {.control = slot::but::join_group, .run = [](zhuye& z) { z.jiaqun(); }},
  {.control = slot::but::player_stats, .run = [](zhuye& z) { z.shuxing_dis(0); }},
  closes_itself(slot::but::attributes_panel),
  {.control = slot::but::tab_artifacts, .bound_by = bound_by_menu},
  {.control = slot::but::lock_toggle, .run = [](zhuye& z) { z.suoding(); }},
  {.control = slot::but::identity_notice, .run = [](zhuye&) { platform::system::quit(); }},
  {.control = slot::but::gift_code, .run = [](zhuye& z) { z.libao(); }},
  {.control = slot::but::quit, .run = [](zhuye&) { platform::system::quit(); }},
  {.control = slot::but::first_start, .sound = sound::none, .run = [](zhuye& z) { z.first_start_close(); }},
  {.control = slot::but::copy_code, .run = [](zhuye& z) { platform::system::copy_to_clipboard(z.arry_text[slot::text::player_code_line]->value + "id:" + globe::tapId); }},
  {.control = slot::but::tab_pets, .bound_by = bound_by_menu},
  {.control = slot::but::pet_chest_open, .run = [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::pet_chest_panel], 1); }},
  closes_itself(slot::but::pet_choice),
  {.control = slot::but::pet_give_up, .run = [](zhuye& z) { z.chongwu_fq(); }},
  {.control = slot::but::pet_accept, .run = [](zhuye& z) { z.chongwu_xz(); }},
  closes_itself(slot::but::pet_odds_panel),
  {.control = slot::but::pet_odds, .run = [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[slot::but::pet_odds_panel], 1); z.xiandan_xq(); }},
  closes_itself(slot::but::pet_detail),
  {.control = slot::but::tab_mine, .bound_by = bound_by_menu},
  {.control = slot::but::mine_fight, .bound_by = bound_by_map_travel},
  {.control = slot::but::potion_buy, .run = [](zhuye& z) { z.xueping_goumai(); }},
  {.control = slot::but::review, .run = [](zhuye& z) { z.pinglun(); }},
  {.control = slot::but::draw_five, .run = [](zhuye& z) { z.lianchou(); }},
  closes_itself(slot::but::draw_results),
  {.control = slot::but::tab_divine_arts, .bound_by = bound_by_menu},
  closes_itself(slot::but::divine_art_panel),
  {.control = slot::but::divine_art_equip, .run = [](zhuye& z) { z.chuanxie_gf(); }},
  {.control = slot::but::divine_art_break_down, .run = [](zhuye& z) { z.fenjie_gf(); }},
  {.control = slot::but::divine_art_star_up, .run = [](zhuye& z) { z.shengxing_gf(); }},
  {.control = slot::but::enemy_stats, .run = [](zhuye& z) { z.shuxing_dis(1); }},
  {.control = slot::but::cloud_open, .run = [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[slot::but::cloud_panel], 1); }},
  {.control = slot::but::cloud_load, .run = [](zhuye& z) { z.yundu(); }},
  {.control = slot::but::reroll, .run = [](zhuye& z) { z.xilian(); }},
  closes_itself(slot::but::cloud_panel),
  {.control = slot::but::cloud_save, .run = [](zhuye& z) { z.yuncun(); }},
  {.control = slot::but::merit_reroll, .run = [](zhuye& z) { z.xilian_gongde(); }},
  {.control = slot::but::soul_hall_open, .run = [](zhuye& z) { z.wuhun_dis(); }},
  closes_itself(slot::but::soul_hall_panel),
  {.control = slot::but::soul_upgrade, .run = [](zhuye& z) { z.hundian_shengji(); }},
  {.control = slot::but::mine_sweep, .run = [](zhuye& z) { z.jingkuang_saodang(); }},
  closes_itself(slot::but2::pet_chest_panel),
  {.control = slot::but2::pet_chest_one, .run = [](zhuye& z) { z.chongwu_dan(); }},
  {.control = slot::but2::pet_chest_ten, .run = [](zhuye& z) { z.chongwu_10(); }},
  {.control = slot::but2::rankings_open, .sound = sound::none, .run = [](zhuye& z) { z.paihang_open(); }},
  closes_itself(slot::but2::rankings_panel),
  {.control = slot::but2::fishing_cast, .run = [](zhuye& z) { z.diaoyu(); }},
  closes_itself(slot::but2::fish_tank_panel),
  {.control = slot::but2::fish_tank_open, .run = [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::fish_tank_panel], 1); z.yugang_dis(); }},
  closes_itself(slot::but2::fishing_catch_panel),
  {.control = slot::but2::fish_pond_open, .run = [](zhuye& z) { z.yuchang_dis(); }},
  {.control = slot::but2::fish_pond_close, .run = [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::fish_pond_panel], 0); }},
  {.control = slot::but2::fish_tank_upgrade, .run = [](zhuye& z) { z.yu_shengji(); }},
  {.control = slot::but2::fish_sell, .run = [](zhuye& z) { z.maiyu(); }},
  closes_itself(slot::but2::fish_sale_panel),
  {.control = slot::but2::upload_battle, .run = [](zhuye& z) { z.pk_faosng(); }},
  {.control = slot::but2::gushen_open, .run = [](zhuye& z) { z.gushen_int = 0; z.gushen_dis(); }},
  {.control = slot::but2::gushen_zone_prev, .sound = sound::none, .run = [](zhuye& z) { z.gushen_int = std::max(0, z.gushen_int - 1); z.gushen_dis(); }},
  {.control = slot::but2::gushen_zone_next, .sound = sound::none, .run = [](zhuye& z) { z.gushen_int = std::min(3, z.gushen_int + 1); z.gushen_dis(); }},
  closes_itself(slot::but2::opponent_panel),
  {.control = slot::but2::gushen_fight, .run = [](zhuye& z) { z.gushen_int = 1; z.gushen_pk(); }},
  {.control = slot::but2::gushen_close, .run = [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::gushen_panel], 0); }},
  closes_itself(slot::but2::seat_panel),
  {.control = slot::but2::seat_fight, .run = [](zhuye& z) { z.gushen_pk2(); }},
  {.control = slot::but2::gushen_claim, .run = [](zhuye&) { globe::SendMessage("gushen_lq|"); }},
  {.control = slot::but2::mystic_buy, .run = [](zhuye& z) { z.sd_goumai(); }},
  closes_itself(slot::but2::mystic_good_detail),
  {.control = slot::but2::temple_open, .bound_by = bound_by_map_travel},
  {.control = slot::but2::temple_close, .bound_by = bound_by_map_travel},
  {.control = slot::but2::music_switch, .run = [](zhuye& z) { z.music_switch(); }},
  {.control = slot::but2::tab_swords, .bound_by = bound_by_menu},
  closes_itself(slot::but2::sword_panel),
  {.control = slot::but2::sword_upgrade, .run = [](zhuye& z) { z.xianjian_sj(); }},
  {.control = slot::but2::restore_backup, .run = [](zhuye& z) { z.reload_cundang2(); }},
  {.control = slot::but2::tab_reincarnation, .bound_by = bound_by_menu},
  {.control = slot::but2::elite_time_buy, .run = [](zhuye& z) { z.goumai_jytime(); }},
  {.control = slot::but2::ruins_open, .bound_by = bound_by_map_travel},
  {.control = slot::but2::ruins_panel, .bound_by = bound_by_map_travel},
  {.control = slot::but2::ruins_fight, .bound_by = bound_by_map_travel},
  closes_itself(slot::but2::skill_panel),
  {.control = slot::but2::skill_learn, .run = [](zhuye& z) { z.jineng_xuexi(); }},
  {.control = slot::but2::skill_reset, .run = [](zhuye& z) { z.chongzhi_jineng(); }},
  {.control = slot::but2::reincarnate, .run = [](zhuye& z) { z.lunhui_send(); }},
  {.control = slot::but2::mist_open, .bound_by = bound_by_map_travel},
  {.control = slot::but2::mist_panel, .bound_by = bound_by_map_travel},
  {.control = slot::but2::mist_fight, .bound_by = bound_by_map_travel},
  {.control = slot::but2::forge_set, .run = [](zhuye& z) { z.duanzao(); }},
  {.control = slot::but2::set_upgrade, .run = [](zhuye& z) { z.taozhuang_sj(); }},
  {.control = slot::but2::pet_level_refresh, .run = [](zhuye& z) { z.chongwu_sx_shuaxing(); }},
  {.control = slot::but2::battlefield_open, .bound_by = bound_by_map_travel},
  {.control = slot::but2::battlefield_panel, .bound_by = bound_by_map_travel},
  {.control = slot::but2::show_picture_three, .run = [](zhuye& z) { z.picture_switch(slot::image::picture_three); }},
  {.control = slot::but2::resource_good_buy, .run = [](zhuye& z) { z.shangdian_click(); }},
  {.control = slot::but2::tab_shop, .bound_by = bound_by_menu},
  {.control = slot::but2::show_picture_two, .run = [](zhuye& z) { z.picture_switch(slot::image::picture_two); }},
  {.control = slot::but2::help_guild, .bound_by = bound_by_menu},
  {.control = slot::but2::help_artifacts, .bound_by = bound_by_menu},
  {.control = slot::but2::help_divine_arts, .bound_by = bound_by_menu},
  {.control = slot::but2::help_items, .bound_by = bound_by_menu},
  {.control = slot::but2::help_swords, .bound_by = bound_by_menu},
  {.control = slot::but2::help_achievements, .bound_by = bound_by_menu},
  {.control = slot::but2::wenyao_open, .run = [](zhuye& z) { z.open_wenyao(); }},
  closes_itself(slot::but2::wenyao_panel),
  {.control = slot::but2::wenyao_ten, .run = [](zhuye& z) { z.wenyao_10(); }},
  closes_itself(slot::but2::wenyao_results),
  closes_itself(slot::but2::wenyao_detail),
  {.control = slot::but2::help_activities, .bound_by = bound_by_menu},
  closes_itself(slot::but2::resource_good_panel),
  closes_itself(slot::but2::item_list_panel),
  {.control = slot::but2::ranking_search, .run = [](zhuye& z) { z.paihang_search(); }},
  {.control = slot::but2::report, .run = [](zhuye& z) { z.paihang_fenghao(); }},

};
// clang-format on

std::span<const handler_row> rows() { return fixed_handlers; }

// The table mixes slot::but and slot::but2 values in its control field, and button_of turns either
// into the button itself, so the loop below needn't know which of the two arrays a control lives
// in. The loop calls add_listener on the result without a test, so a row that is bound here must
// name a control for which button_of gives a real button.
platform::button* control(zhuye& z, const handler_row& row) { return z.button_of(row.control); }

}  // namespace wiring

// chushihua calls this as its first step, before reload_cundang has filled the save. That order
// works because binding reads nothing from the save: the handlers look at globe::cundang_data when
// a tap comes. Keep it so, and don't read saved values here. start() has already run
// bind_map_travel by then, while bind_menu comes a little later in chushihua. A second call would
// register the same listeners on the same buttons again, so a tap could act twice, for instance
// paying for two soul upgrades.
void zhuye::bind_fixed_handlers() {
  // Rows are taken in table order, and a row leads to one listener at most. The order of the rows
  // sets no priority between different buttons, so a new row can go next to its related controls.
  for (const wiring::handler_row& row : wiring::rows()) {
    // A row with bound_by set is there to show who owns the control. tab_battle, for example,
    // names the menu and boss_fight names the map travel, and neither carries an action. Without
    // this skip such a button would get a listener from here as well as its owner's. To move a
    // control into this table, drop bound_by, give the row a run, and take the binding out of the
    // other place.
    if (row.bound_by) continue;  // the map travel or the menu binds it
    // The button is looked up once, at binding time, and the listener keeps this pointer. The tap
    // therefore hides the very button it was bound to, and that button has to live as long as its
    // listener.
    platform::button* b = wiring::control(*this, row);
    // Although row is a reference in the loop, the capture list takes it by value, so the listener
    // owns a copy of the row and doesn't depend on the loop variable. The screen and the button
    // are captured as plain pointers, and both must still exist when the tap comes. Nothing in the
    // body runs during binding.
    b->add_listener([this, row, b] {
      // The sound comes before the action, so a tap clicks even when the action then refuses:
      // wenyao_open clicks and then open_wenyao may just report that two reincarnations are
      // needed. Rows marked sound::none, such as gushen_zone_prev and first_start, skip it. anniu
      // is read at tap time, not when the listener is made.
      if (row.sound == wiring::sound::click) anniu->play();
      // For these rows the panel is itself the button, so b is both what was tapped and what gets
      // hidden; 0 hides and 1 shows, as in wuhun_dis, which shows soul_hall_panel with 1. Hiding
      // comes before run, so if a row had both, an action that shows the same panel again would
      // have the last word.
      if (row.closes_panel) CanvasGroup_dis(b, 0);
      // The test is needed because closes_itself is given just a control and no action. The action
      // receives the screen as an argument, which lets the table's lambdas capture nothing and sit
      // in a constexpr array. Limits belong in the action: with gushen_int at 3, gushen_zone_next
      // computes min(3, 4) and stays at 3, and at 0 gushen_zone_prev computes max(0, -1) and stays
      // at 0; both then redraw.
      if (row.run) row.run(*this);
    });
  }
  // The open/close pairs: the opener shows the panel, a tap on the panel hides it.
  const std::pair<platform::button*, platform::button*> pairs[] = {
      {arry_but[slot::but::bulk_sale], arry_but[slot::but::bulk_sale_panel]},
      {arry_but[slot::but::strengthen_help], arry_but[slot::but::strengthen_help_panel]},
      {arry_but[slot::but::guild_promote], arry_but[slot::but::guild_promote_panel]},
      {arry_but[slot::but::pet_totals], arry_but[slot::but::pet_totals_detail]},
      {arry_but[slot::but::potion_shop], arry_but[slot::but::potion_shop_panel]},
      {arry_but2[slot::but2::mystic_shop], arry_but2[slot::but2::mystic_shop_panel]}};
  // None of the buttons in these pairs has a row in the table, and adding one there would put a
  // second handler on the same button. The pairs array ends with this function, so what may be
  // kept for later taps is the button pointers, not references into the array. An opener that must
  // also refresh its page, as fish_tank_open does through yugang_dis, has a table row with its own
  // action instead.
  for (const auto& [opener, panel] : pairs) button_dis_undis(opener, panel);
}

// The first-start panel closes and the new player gets a code, if start-up has not made one yet.
void zhuye::first_start_close() {
  // Hiding stands outside the test below because the panel can be open while a code already
  // exists: chushihua shows it when teshenma is "0", and start() then fills in a code in the same
  // run, before it sets start_finished. Hiding only along with making a code would leave the panel
  // up in that case.
  CanvasGroup_dis(arry_but[slot::but::first_start], 0);
  // "0" is the mark for a player without a code, the same test that start() and chushihua use.
  // After a normal start the code is already there and this line leaves it alone. Replacing it
  // would part the save from the code that start() passed to analytics::set_user. Nothing is saved
  // here, so a code made on this line stays in memory until a later SaveData.
  if (globe::cundang_data.juse.teshenma == "0") globe::cundang_data.juse.teshenma = globe::GenerateRandomString(8);
}
