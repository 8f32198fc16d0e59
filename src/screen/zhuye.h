// The main screen: the one behaviour that starts the game, runs the main loop
// and owns every control of the screen. Its members are defined in one source
// file per feature (startup.cpp, main_loop.cpp, ...).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/scene.h"

class zhuye : public platform::behaviour_of<zhuye> {
 public:
  // Scene references, filled by the scene builder before start.
  platform::control_array<platform::button> arry_but{"arry_but"};
  platform::control_array<platform::button> arry_but2{"arry_but2"};
  platform::control_array<platform::image> arry_image{"arry_image"};
  platform::control_array<platform::text> arry_text{"arry_text"};
  platform::control_array<platform::input_field> arry_Input{"arry_Input"};
  platform::control_array<platform::node> funqin_sz{"funqin_sz"};
  platform::control_array<platform::skeleton> arry_Skelet{"arry_Skelet"};  // [0] the player, [1] the enemy
  std::vector<std::string> guaiwu;  // monster animation controllers
  std::vector<std::string> juese;   // role animation controllers; [3] the hit effect
  platform::audio_source* bgm = nullptr;    // background music
  platform::audio_source* sword = nullptr;  // sword sound
  platform::audio_source* anniu = nullptr;  // click sound

  // The toast pool; an entry whose alpha is 0 is free.
  std::vector<platform::text*> texts_list;

  // Main-loop counters: steps since the last tick, ticks since the last
  // server-time request, ticks since the last play-time report.
  int int_50 = 0;
  int sh_jc = 0;
  int sengjc = 0;
  int diaoyu_int = 0;      // fishing cast step, 0 = no cast
  float diaoyu_float = 0;  // fishing line length in metres

  // Set when start-up ran to its end (a scene without a control it needs stops it).
  bool start_finished = false;

  // 1 when the save was read from the save file at start, 0 when a new one was made.
  int chongshang = 0;

  // Per equipment slot, the bag index of the worn item, -1 none.
  std::array<int, 4> chuanxie_sz{-1, -1, -1, -1};

  void attach() override;
  void start() override;
  void fixed_step() override;
  int order() const override { return 0; }
  std::string_view kind() const override { return "zhuye"; }

  // Start-up.
  void chushihua();
  void reload_cundang();
  void reload_time();
  void reload_juese();
  void reload_zhuangbei();
  void reload_wupin();
  void reload_renwu();
  void reload_chengjiu();
  void reload_gonghui();
  void repair();
  void chongwu_shuxing_dis();
  void reload_cundang2();

  // Panels and wiring.
  void CanvasGroup_dis(platform::button* obj, int sz);
  void CanvasGroup_image_dis(platform::image* obj, int sz);
  void CanvasGroup_Transform_dis(platform::node* obj, int sz);
  void button_dis_undis(platform::button* but1, platform::button* but2);
  void bind_fixed_handlers();
  void first_start_close();
  void chang_name();
  void music_dis();
  void huodong_dis();
  void music_switch();
  void offline_rate_notice();
  void picture_switch(int shown_image);

  void chushi_zujian();
  void bind_battle();

  // Lists cloned at start-up, and the skill buttons.
  std::vector<platform::button*> list_button_zhuangbei, list_button_shentong, list_button_chengjiu,
      list_button_chengyuan, list_button_pk, list_button_sd, list_button_wenyao, list_button_jn,
      list_button_chongwu;
  void make_skill_buttons();
  void make_cloned_lists();
  void bind_indexed_buttons();
  int xianjian_int = 0;  // the immortal sword on show
  void sword_detail(int i);

  // Store login, identity check, review page and the chat-group link.
  void shiming_fun();
  void shimingrenzheng();
  void pinglun();
  void jiaqun();
  // Starts the server link once the store login has the player's identity.
  void kaiqi_wangluo();
  void note_account_for_link();

  // Offline gains and the daily sign-in.
  void lixian(int time_long);
  void qiandao();

  // Main loop and displays.
  void text_dis_f(const std::string& str);
  void text_dis_f2(const std::string& str);
  void time_dis();

  // Server replies, acted on by the main loop.
  std::string qu_int;  // zone of the ranking on show
  void draw_ranking();
  void draw_duel_list();
  // False when the reply ends the whole fixed step.
  bool act_on_reply();
  void take_cloud_record();

  // Cloud save and cloud load under the code typed in arry_Input[4].
  void yuncun();
  void yundu();

  // Map travel and battle entries.
  std::vector<platform::button*> list_button_sm;  // the nine temple rows
  std::vector<platform::image*> list_image_zc;    // the 50 battlefield floor rows
  void bind_map_travel();
  void ditu_dis();
  void qiehuan_ditu(int sz);
  void Boss_battle();
  void gushen_yiji();
  void yiji_pk();
  void miwu_dis();
  void miwu_bat();
  void zhangchang_dis();
  void lh_zc(int nd, int sz);
  void jingkuang_bat();
  void shenmiao_dis();
  void shenmiao_bat(int sz);

  // Bottom menu, item bag and artifacts.
  std::vector<platform::image*> image_caidan;         // the twelve page images, page k at entry k
  std::vector<platform::button*> caidan_down;         // the five bottom-menu buttons
  std::vector<platform::button*> list_button_wupin;   // the bag slots
  std::vector<int> list_int_wupin;                    // the item kind in each filled bag slot
  std::vector<platform::button*> list_button_shenqi;  // one row per artifact
  void bind_menu();
  void caidan_dis(int sz);
  void candai_down(int sz);
  void wupin_dis();
  void wupin_click(int sz);
  void shenqi_dis();
};
