// The table of fixed handlers: which control a tap reaches, whether it plays
// the click sound first, and what it does. One loop binds them all at
// start-up. A row without a handler names who binds it instead: the map
// travel or the bottom menu.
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
  {array_of::but, slot::but::tab_battle, true, nullptr, bound_by_menu},
  {array_of::but, slot::but::tab_equipment, true, nullptr, bound_by_menu},
  {array_of::but, slot::but::tab_items, true, nullptr, bound_by_menu},
  {array_of::but, slot::but::equipment_detail, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[slot::but::equipment_detail], 0); }, nullptr},
  {array_of::but, slot::but::wear_or_remove, true, [](zhuye& z) { z.zhuangbei_chuan_xie(); }, nullptr},
  {array_of::but, slot::but::sell_unlocked, true, [](zhuye& z) { z.zhuangbei_cs(); }, nullptr},
  {array_of::but, slot::but::task_claim, true, [](zhuye& z) { z.renwu_lingqu(); }, nullptr},
  {array_of::but, slot::but::item_detail, true, nullptr, bound_by_menu},
  {array_of::but, slot::but::tab_achievements, true, nullptr, bound_by_menu},
  {array_of::but, slot::but::achievement_detail, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[slot::but::achievement_detail], 0); }, nullptr},
  {array_of::but, slot::but::tab_guild, false, nullptr, bound_by_menu},
  {array_of::but, slot::but::guild_create_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[slot::but::guild_create_panel], 0); }, nullptr},
  {array_of::but, slot::but::guild_create, true, [](zhuye& z) { z.chuangjian_gh(); }, nullptr},
  {array_of::but, slot::but::guild_summon, true, [](zhuye& z) { z.zhaohuan_cy(); }, nullptr},
  {array_of::but, slot::but::guild_promote_confirm, true, [](zhuye& z) { z.gonghui_pj_sj(); }, nullptr},
  {array_of::but, slot::but::offline_rate, false, [](zhuye& z) { z.offline_rate_notice(); }, nullptr},
  {array_of::but, slot::but::offline_rate_notice, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[slot::but::offline_rate_notice], 0); }, nullptr},
  {array_of::but, slot::but::strengthen, true, [](zhuye& z) { z.qianghua(); }, nullptr},
  {array_of::but, slot::but::boss_panel, true, nullptr, bound_by_map_travel},
  {array_of::but, slot::but::boss_fight, true, nullptr, bound_by_map_travel},
  {array_of::but, slot::but::tab_activities, true, nullptr, bound_by_menu},
  {array_of::but, slot::but::sign_in, true, [](zhuye& z) { z.qiandao(); }, nullptr},
  {array_of::but, slot::but::watch_ad, true, [](zhuye& z) { z.kan_gg(); }, nullptr},
  {array_of::but, slot::but::rename, true, [](zhuye& z) { z.chang_name(); }, nullptr},
  {array_of::but, slot::but::join_group, true, [](zhuye& z) { z.jiaqun(); }, nullptr},
  {array_of::but, slot::but::player_stats, true, [](zhuye& z) { z.shuxing_dis(0); }, nullptr},
  {array_of::but, slot::but::attributes_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[slot::but::attributes_panel], 0); }, nullptr},
  {array_of::but, slot::but::tab_artifacts, true, nullptr, bound_by_menu},
  {array_of::but, slot::but::lock_toggle, true, [](zhuye& z) { z.suoding(); }, nullptr},
  {array_of::but, slot::but::identity_notice, true, [](zhuye&) { platform::system::quit(); }, nullptr},
  {array_of::but, slot::but::gift_code, true, [](zhuye& z) { z.libao(); }, nullptr},
  {array_of::but, slot::but::quit, true, [](zhuye&) { platform::system::quit(); }, nullptr},
  {array_of::but, slot::but::first_start, false, [](zhuye& z) { z.first_start_close(); }, nullptr},
  {array_of::but, slot::but::copy_code, true, [](zhuye& z) { platform::system::copy_to_clipboard(z.arry_text[slot::text::player_code_line]->value + "id:" + globe::tapId); }, nullptr},
  {array_of::but, slot::but::tab_pets, true, nullptr, bound_by_menu},
  {array_of::but, slot::but::pet_chest_open, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::pet_chest_panel], 1); }, nullptr},
  {array_of::but, slot::but::pet_choice, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[slot::but::pet_choice], 0); }, nullptr},
  {array_of::but, slot::but::pet_give_up, true, [](zhuye& z) { z.chongwu_fq(); }, nullptr},
  {array_of::but, slot::but::pet_accept, true, [](zhuye& z) { z.chongwu_xz(); }, nullptr},
  {array_of::but, slot::but::pet_odds_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[slot::but::pet_odds_panel], 0); }, nullptr},
  {array_of::but, slot::but::pet_odds, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[slot::but::pet_odds_panel], 1); z.xiandan_xq(); }, nullptr},
  {array_of::but, slot::but::pet_detail, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[slot::but::pet_detail], 0); }, nullptr},
  {array_of::but, slot::but::tab_mine, true, nullptr, bound_by_menu},
  {array_of::but, slot::but::mine_fight, true, nullptr, bound_by_map_travel},
  {array_of::but, slot::but::potion_buy, true, [](zhuye& z) { z.xueping_goumai(); }, nullptr},
  {array_of::but, slot::but::review, true, [](zhuye& z) { z.pinglun(); }, nullptr},
  {array_of::but, slot::but::draw_five, true, [](zhuye& z) { z.lianchou(); }, nullptr},
  {array_of::but, slot::but::draw_results, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[slot::but::draw_results], 0); }, nullptr},
  {array_of::but, slot::but::tab_divine_arts, true, nullptr, bound_by_menu},
  {array_of::but, slot::but::divine_art_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[slot::but::divine_art_panel], 0); }, nullptr},
  {array_of::but, slot::but::divine_art_equip, true, [](zhuye& z) { z.chuanxie_gf(); }, nullptr},
  {array_of::but, slot::but::divine_art_break_down, true, [](zhuye& z) { z.fenjie_gf(); }, nullptr},
  {array_of::but, slot::but::divine_art_star_up, true, [](zhuye& z) { z.shengxing_gf(); }, nullptr},
  {array_of::but, slot::but::enemy_stats, true, [](zhuye& z) { z.shuxing_dis(1); }, nullptr},
  {array_of::but, slot::but::cloud_open, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[slot::but::cloud_panel], 1); }, nullptr},
  {array_of::but, slot::but::cloud_load, true, [](zhuye& z) { z.yundu(); }, nullptr},
  {array_of::but, slot::but::reroll, true, [](zhuye& z) { z.xilian(); }, nullptr},
  {array_of::but, slot::but::cloud_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[slot::but::cloud_panel], 0); }, nullptr},
  {array_of::but, slot::but::cloud_save, true, [](zhuye& z) { z.yuncun(); }, nullptr},
  {array_of::but, slot::but::merit_reroll, true, [](zhuye& z) { z.xilian_gongde(); }, nullptr},
  {array_of::but, slot::but::soul_hall_open, true, [](zhuye& z) { z.wuhun_dis(); }, nullptr},
  {array_of::but, slot::but::soul_hall_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[slot::but::soul_hall_panel], 0); }, nullptr},
  {array_of::but, slot::but::soul_upgrade, true, [](zhuye& z) { z.hundian_shengji(); }, nullptr},
  {array_of::but, slot::but::mine_sweep, true, [](zhuye& z) { z.jingkuang_saodang(); }, nullptr},
  {array_of::but2, slot::but2::pet_chest_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::pet_chest_panel], 0); }, nullptr},
  {array_of::but2, slot::but2::pet_chest_one, true, [](zhuye& z) { z.chongwu_dan(); }, nullptr},
  {array_of::but2, slot::but2::pet_chest_ten, true, [](zhuye& z) { z.chongwu_10(); }, nullptr},
  {array_of::but2, slot::but2::rankings_open, false, [](zhuye& z) { z.paihang_open(); }, nullptr},
  {array_of::but2, slot::but2::rankings_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::rankings_panel], 0); }, nullptr},
  {array_of::but2, slot::but2::fishing_cast, true, [](zhuye& z) { z.diaoyu(); }, nullptr},
  {array_of::but2, slot::but2::fish_tank_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::fish_tank_panel], 0); }, nullptr},
  {array_of::but2, slot::but2::fish_tank_open, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::fish_tank_panel], 1); z.yugang_dis(); }, nullptr},
  {array_of::but2, slot::but2::fishing_catch_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::fishing_catch_panel], 0); }, nullptr},
  {array_of::but2, slot::but2::fish_pond_open, true, [](zhuye& z) { z.yuchang_dis(); }, nullptr},
  {array_of::but2, slot::but2::fish_pond_close, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::fish_pond_panel], 0); }, nullptr},
  {array_of::but2, slot::but2::fish_tank_upgrade, true, [](zhuye& z) { z.yu_shengji(); }, nullptr},
  {array_of::but2, slot::but2::fish_sell, true, [](zhuye& z) { z.maiyu(); }, nullptr},
  {array_of::but2, slot::but2::fish_sale_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::fish_sale_panel], 0); }, nullptr},
  {array_of::but2, slot::but2::upload_battle, true, [](zhuye& z) { z.pk_faosng(); }, nullptr},
  {array_of::but2, slot::but2::gushen_open, true, [](zhuye& z) { z.gushen_int = 0; z.gushen_dis(); }, nullptr},
  {array_of::but2, slot::but2::gushen_zone_prev, false, [](zhuye& z) { z.gushen_int = std::max(0, z.gushen_int - 1); z.gushen_dis(); }, nullptr},
  {array_of::but2, slot::but2::gushen_zone_next, false, [](zhuye& z) { z.gushen_int = std::min(3, z.gushen_int + 1); z.gushen_dis(); }, nullptr},
  {array_of::but2, slot::but2::opponent_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::opponent_panel], 0); }, nullptr},
  {array_of::but2, slot::but2::gushen_fight, true, [](zhuye& z) { z.gushen_int = 1; z.gushen_pk(); }, nullptr},
  {array_of::but2, slot::but2::gushen_close, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::gushen_panel], 0); }, nullptr},
  {array_of::but2, slot::but2::seat_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::seat_panel], 0); }, nullptr},
  {array_of::but2, slot::but2::seat_fight, true, [](zhuye& z) { z.gushen_pk2(); }, nullptr},
  {array_of::but2, slot::but2::gushen_claim, true, [](zhuye&) { globe::SendMessage("gushen_lq|"); }, nullptr},
  {array_of::but2, slot::but2::mystic_buy, true, [](zhuye& z) { z.sd_goumai(); }, nullptr},
  {array_of::but2, slot::but2::mystic_good_detail, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::mystic_good_detail], 0); }, nullptr},
  {array_of::but2, slot::but2::temple_open, true, nullptr, bound_by_map_travel},
  {array_of::but2, slot::but2::temple_close, true, nullptr, bound_by_map_travel},
  {array_of::but2, slot::but2::music_switch, true, [](zhuye& z) { z.music_switch(); }, nullptr},
  {array_of::but2, slot::but2::tab_swords, true, nullptr, bound_by_menu},
  {array_of::but2, slot::but2::sword_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::sword_panel], 0); }, nullptr},
  {array_of::but2, slot::but2::sword_upgrade, true, [](zhuye& z) { z.xianjian_sj(); }, nullptr},
  {array_of::but2, slot::but2::restore_backup, true, [](zhuye& z) { z.reload_cundang2(); }, nullptr},
  {array_of::but2, slot::but2::tab_reincarnation, true, nullptr, bound_by_menu},
  {array_of::but2, slot::but2::elite_time_buy, true, [](zhuye& z) { z.goumai_jytime(); }, nullptr},
  {array_of::but2, slot::but2::ruins_open, true, nullptr, bound_by_map_travel},
  {array_of::but2, slot::but2::ruins_panel, true, nullptr, bound_by_map_travel},
  {array_of::but2, slot::but2::ruins_fight, true, nullptr, bound_by_map_travel},
  {array_of::but2, slot::but2::skill_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::skill_panel], 0); }, nullptr},
  {array_of::but2, slot::but2::skill_learn, true, [](zhuye& z) { z.jineng_xuexi(); }, nullptr},
  {array_of::but2, slot::but2::skill_reset, true, [](zhuye& z) { z.chongzhi_jineng(); }, nullptr},
  {array_of::but2, slot::but2::reincarnate, true, [](zhuye& z) { z.lunhui_send(); }, nullptr},
  {array_of::but2, slot::but2::mist_open, true, nullptr, bound_by_map_travel},
  {array_of::but2, slot::but2::mist_panel, true, nullptr, bound_by_map_travel},
  {array_of::but2, slot::but2::mist_fight, true, nullptr, bound_by_map_travel},
  {array_of::but2, slot::but2::forge_set, true, [](zhuye& z) { z.duanzao(); }, nullptr},
  {array_of::but2, slot::but2::set_upgrade, true, [](zhuye& z) { z.taozhuang_sj(); }, nullptr},
  {array_of::but2, slot::but2::pet_level_refresh, true, [](zhuye& z) { z.chongwu_sx_shuaxing(); }, nullptr},
  {array_of::but2, slot::but2::battlefield_open, true, nullptr, bound_by_map_travel},
  {array_of::but2, slot::but2::battlefield_panel, true, nullptr, bound_by_map_travel},
  {array_of::but2, slot::but2::show_picture_three, true, [](zhuye& z) { z.picture_switch(slot::image::picture_three); }, nullptr},
  {array_of::but2, slot::but2::resource_good_buy, true, [](zhuye& z) { z.shangdian_click(); }, nullptr},
  {array_of::but2, slot::but2::tab_shop, true, nullptr, bound_by_menu},
  {array_of::but2, slot::but2::show_picture_two, true, [](zhuye& z) { z.picture_switch(slot::image::picture_two); }, nullptr},
  {array_of::but2, slot::but2::help_guild, true, nullptr, bound_by_menu},
  {array_of::but2, slot::but2::help_artifacts, true, nullptr, bound_by_menu},
  {array_of::but2, slot::but2::help_divine_arts, true, nullptr, bound_by_menu},
  {array_of::but2, slot::but2::help_items, true, nullptr, bound_by_menu},
  {array_of::but2, slot::but2::help_swords, true, nullptr, bound_by_menu},
  {array_of::but2, slot::but2::help_achievements, true, nullptr, bound_by_menu},
  {array_of::but2, slot::but2::wenyao_open, true, [](zhuye& z) { z.open_wenyao(); }, nullptr},
  {array_of::but2, slot::but2::wenyao_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::wenyao_panel], 0); }, nullptr},
  {array_of::but2, slot::but2::wenyao_ten, true, [](zhuye& z) { z.wenyao_10(); }, nullptr},
  {array_of::but2, slot::but2::wenyao_results, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::wenyao_results], 0); }, nullptr},
  {array_of::but2, slot::but2::wenyao_detail, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::wenyao_detail], 0); }, nullptr},
  {array_of::but2, slot::but2::help_activities, true, nullptr, bound_by_menu},
  {array_of::but2, slot::but2::resource_good_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::resource_good_panel], 0); }, nullptr},
  {array_of::but2, slot::but2::item_list_panel, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::item_list_panel], 0); }, nullptr},
  {array_of::but2, slot::but2::ranking_search, true, [](zhuye& z) { z.paihang_search(); }, nullptr},
  {array_of::but2, slot::but2::report, true, [](zhuye& z) { z.paihang_fenghao(); }, nullptr},

};
// clang-format on

std::span<const handler_row> rows() { return fixed_handlers; }

platform::button* control(zhuye& z, const handler_row& row) {
  const auto i = static_cast<std::size_t>(row.index);
  return row.array == array_of::but ? z.arry_but[i] : z.arry_but2[i];
}

}  // namespace wiring

void zhuye::bind_fixed_handlers() {
  for (const wiring::handler_row& row : wiring::rows()) {
    if (!row.run) continue;  // the map travel or the menu binds it
    wiring::control(*this, row)->add_listener([this, row] {
      if (row.click_sound) anniu->play();
      row.run(*this);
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
  for (const auto& [opener, panel] : pairs) button_dis_undis(opener, panel);
}

// The first-start panel closes and the new player gets a code, if start-up has not made one yet.
void zhuye::first_start_close() {
  CanvasGroup_dis(arry_but[slot::but::first_start], 0);
  if (globe::cundang_data.juse.teshenma == "0") globe::cundang_data.juse.teshenma = globe::GenerateRandomString(8);
}
