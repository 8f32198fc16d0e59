// Start-up of the main screen: load or make the save, then bind what the
// screen shows into the shared state.
#include "battle/battle_shared.h"
#include "battle/effects.h"
#include "content/items.h"
#include "content/map.h"
#include "content/tasks.h"
#include "platform/log.h"
#include "platform/store_sdk.h"
#include "platform/system.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/experience.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/player_stats.h"
#include "state/progress.h"
#include "state/random_text.h"

void zhuye::attach() {
  mainThreadId = std::this_thread::get_id();
  platform::log::info("chat开始");
}

void zhuye::start() {
  const platform::store_settings& store = platform::store::settings();
  platform::store::analytics::initialise(store.client_id, store.channel, "", true);
  platform::system::keep_awake();
  platform::ads::initialise(callbackmethod);
  // The login answers only after this step, so the link never starts before the save is loaded.
  shiming_fun();
  shimingrenzheng();
  // The 36 battle figures.
  for (int i = 0; i < 36; ++i) globe::DataAsset_sz.push_back("spin_tap/" + std::to_string(i) + "/1");
  bind_map_travel();  // the direction buttons first
  chushihua();
  dang& d = globe::cundang_data;
  if (d.juse.teshenma == "0") d.juse.teshenma = globe::GenerateRandomString(8);
  platform::store::analytics::set_user(d.juse.teshenma);
  platform::store::analytics::set_name("");
  platform::store::analytics::set_level(1);
  platform::store::analytics::set_server("0 区");
  // A save marked "-2" may no longer be written; from here on every main save refuses.
  if (d.yundang_cs == "-2") d.yundang_cs = "-1";
  // The reincarnation tab shows only once reincarnation is within reach.
  if (d.lunhui_cs == "0" && globe::zint(d.juse.level) < 200)
    CanvasGroup_dis(arry_but2[slot::but2::tab_reincarnation], 0);
  start_finished = true;
}

void zhuye::chushihua() {
  bind_fixed_handlers();
  CanvasGroup_Transform_dis(&arry_Input[slot::input::ranking_search]->owner(),
                            0);  // the ranking search shows with searched rankings
  globe::chushihua_ditu();
  globe::chushihua_wupin();
  globe::chushihua_renwu();
  bind_menu();
  reload_cundang();
  make_skill_buttons();
  if (globe::zint(globe::cundang_data.lunhui_cs) > 0 || globe::zint(globe::cundang_data.juse.level) >= 200)
    CanvasGroup_dis(arry_but2[slot::but2::tab_reincarnation], 1);
  ditu_dis();
  globe::gh_jy();
  bind_battle();
  globe::xiting_xinxi = arry_text[slot::text::message_log];
  shentong_act();
  chongwu_shuxing_dis();
  globe::battler_p = shuxing_obj{};
  globe::chushihua_player(globe::battler_p);
  globe::gzhanli = globe::zhanli_jisuan();
  globe::jy_dis();
  globe::g_sword = sword;
  // The floating battle numbers, each rising on its own node.
  for (int i = 0; i < 24; ++i) {
    platform::node& clone =
        arry_text[slot::text::battle_number_template]->owner().clone_under(*funqin_sz[slot::parent::battle_numbers]);
    if (auto* rise = clone.get<jianyin>()) rise->obj = &clone;
    globe::list_battle_text.push_back(clone.get<platform::text>());
  }
  make_cloned_lists();
  bind_indexed_buttons();
  platform::system::keep_awake();
  if (globe::cundang_data.juse.teshenma == "0") CanvasGroup_dis(arry_but[slot::but::first_start], 1);
  music_dis();
}

// The battle's scene elements and the head-up display, bound into the shared state.
void zhuye::bind_battle() {
  globe::battle_sz = {arry_Skelet[slot::figure::player_figure], arry_Skelet[slot::figure::enemy_figure]};
  globe::g_jian = arry_image[slot::image::projectiles];
  globe::bat_sty = "guanka";
  globe::jy_bfb = arry_image[slot::image::experience_bar];
  globe::shuxing_img = arry_image[slot::image::stats_panel];
  globe::xueping_sl = arry_text[slot::text::potion_count];
  globe::xueping_sl->value = globe::cundang_data.wupin.wp_sz.at(1).count;
  globe::jinbi_sl = arry_text[slot::text::gold_count];
  globe::jinbi_sl->value = globe::int_str(globe::cundang_data.wupin.wp_sz.at(0).count);
  chushi_zujian();
}

void zhuye::chushi_zujian() {
  globe::gl_text_sz = {arry_text[slot::text::task_detail], arry_text[slot::text::main_task],
                       arry_text[slot::text::crystal_count], arry_text[slot::text::own_ranking]};
  globe::gl_text_sz[2]->value = globe::int_str(globe::cundang_data.wupin.wp_sz.at(4).count);
  globe::hp_sz = {arry_image[slot::image::player_health], arry_image[slot::image::enemy_health]};
  globe::guaiwu_ani_sz = guaiwu;
  globe::juese_ani_sz = juese;
  globe::daji_tx = arry_image[slot::image::hit_effect];
  globe::renwu_dis();
}
