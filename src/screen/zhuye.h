// The main screen: the one behaviour that starts the game, runs the main loop
// and owns every control of the screen. Its members are defined in one source
// file per feature (startup.cpp, main_loop.cpp, ...).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ad_sdk.h"
#include "platform/controls.h"
#include "platform/scene.h"
#include "screen/slots.h"

struct zhuangbei;

// The pages of the bottom menu and the page tabs, as caidan_dis takes them: one
// shows at a time over the battle view, page k in image_caidan[k].
namespace menu_page {
inline constexpr int none = -1;  // the battle view: every page hidden
inline constexpr int equipment = 0;
inline constexpr int items = 1;
inline constexpr int achievements = 2;
inline constexpr int guild = 3;
inline constexpr int activities = 4;  // with the settings, the code box and the ads
inline constexpr int artifacts = 5;
inline constexpr int pets = 6;
inline constexpr int mine = 7;  // the crystal mine
inline constexpr int divine_arts = 8;
inline constexpr int swords = 9;  // the immortal swords
inline constexpr int reincarnation = 10;
inline constexpr int shop = 11;
inline constexpr int count = 12;  // pages in all
}  // namespace menu_page

// The five bottom-menu buttons, as candai_down marks them (caidan_down[k]).
namespace menu_mark {
inline constexpr int none = -1;  // the marks stay as they are
inline constexpr int pets = 0;
inline constexpr int equipment = 1;
inline constexpr int battle = 2;
inline constexpr int mine = 3;
inline constexpr int shop = 4;
inline constexpr int count = 5;
}  // namespace menu_mark

class zhuye : public platform::behaviour_of<zhuye> {
 public:
  // Scene references, filled by the scene builder before start.
  platform::control_array<platform::button, slot::but_slot> arry_but{"arry_but"};
  platform::control_array<platform::button, slot::but2_slot> arry_but2{"arry_but2"};
  platform::control_array<platform::image, slot::image_slot> arry_image{"arry_image"};
  platform::control_array<platform::text, slot::text_slot> arry_text{"arry_text"};
  platform::control_array<platform::input_field, slot::input_slot> arry_Input{"arry_Input"};
  platform::control_array<platform::node, slot::parent_slot> funqin_sz{"funqin_sz"};
  platform::control_array<platform::skeleton, slot::figure_slot> arry_Skelet{
      "arry_Skelet"};  // [0] the player, [1] the enemy
  // A button of either button array, for the tables that bind both.
  platform::button* button_of(slot::button b) const { return b.but() ? arry_but[*b.but()] : arry_but2[*b.but2()]; }
  std::vector<std::string> guaiwu;          // monster animation controllers
  std::vector<std::string> juese;           // role animation controllers; [3] the hit effect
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

  // Equipment panels: the bag, the detail panel and the operations on its item.
  int int_zhuangbei = 0;  // bag position of the item last shown in the detail panel
  // The item at int_zhuangbei, or none (and the detail panel closed) when the
  // bag no longer reaches that far.
  zhuangbei* detail_item();
  void zhuangbei_dis();
  static int Compare_zhuangbei(const zhuangbei& x, const zhuangbei& y);
  void zhuangbei_click(int sz);
  void zhuangbei_chuan_xie();
  void qianghua();
  void xilian();
  void suoding();
  void taozhuang_sj();
  void zhuangbei_cs();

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
  // Restores the backup save; false when there was none to restore.
  bool reload_cundang2();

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
  void picture_switch(slot::image_slot shown_image);

  void chushi_zujian();
  void bind_battle();

  // Lists cloned at start-up, and the skill buttons.
  std::vector<platform::button*> list_button_zhuangbei, list_button_shentong, list_button_chengjiu,
      list_button_chengyuan, list_button_pk, list_button_sd, list_button_wenyao, list_button_jn, list_button_chongwu;
  void make_skill_buttons();
  void make_cloned_lists();
  void bind_indexed_buttons();
  int xianjian_int = 0;  // the immortal sword on show
  void sword_detail(int i);

  // Reincarnation, skills and the immortal sword.
  int jineng_int = 0;  // the skill last opened in the skill detail
  void lunhui_dis();
  void lunhui_send();
  void jineng_xq(int sz);
  void jineng_xuexi();
  void chongzhi_jineng();
  void duanzao();
  void xianjian_dis();
  void xianjian_sj();

  // Attribute sheet: 0 the player's stat block, any other value the enemy's.
  void shuxing_dis(int sz);

  // Store login, identity check, review page and the chat-group link.
  void shiming_fun();
  void shimingrenzheng();
  void pinglun();
  void jiaqun();
  // Starts the server link once the store login has the player's identity.
  void kaiqi_wangluo();
  void note_account_for_link();

  // Rewarded video ads. The listeners are the ad service's callbacks into this screen.
  class RewardVideoAdListener;
  class RewardAdInteractionListener;
  class RewardAgainAdInteractionListener;
  class AppDownloadListener;
  std::shared_ptr<platform::ads::rewarded_ad> rewardAd;  // the loaded video, none at start
  std::shared_ptr<platform::ads::ad_loader> adNative;    // made on first use
  static inline std::thread::id mainThreadId;
  static constexpr bool callbackOnMainThread = true;
  void kan_gg();
  void LoadRewardAd(const std::string& rit);
  void ShowRewardAd();
  void gain_gg();
  void DisposeAds();
  platform::ads::ad_loader& AdNative();
  static void callbackmethod(bool success, const std::string& message);

  // Offline gains and the daily sign-in.
  void lixian(int time_long);
  void qiandao();

  // Main loop and displays.
  void text_dis_f(const std::string& str);
  void text_dis_f2(const std::string& str);
  // A purchase or conversion whose gains (item kind, amount) would pass the
  // 32-bit count: says so and returns true, before anything is paid.
  bool past_count_cap(std::initializer_list<std::pair<int, std::int64_t>> gains);
  void time_dis();

  // Server replies, acted on by the main loop.
  std::string qu_int;  // zone of the ranking on show
  void draw_ranking();
  void draw_duel_list();
  // False when the reply ends the whole fixed step.
  bool act_on_reply();
  void take_cloud_record();

  // Cloud save and cloud load under the code typed in the cloud code field.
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
  void draw_temple_rows();  // each temple row's floor and effect, from the save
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

  // Fishing and fish tanks; the soul hall and the crystal-mine page.
  int yugang_int = 0;   // fish-tank bonus on show, 0..6
  int yu_int = 0;       // fish kind picked for sale, 0..7
  int hundian_int = 0;  // soul-hall bonus on show, 0..7
  void yuchang_dis();
  void diaoyu();
  void yu_click(int sz);
  void maiyu();
  void yugang_dis();
  void yu_shengji();
  void wuhun_dis();
  void hundian_shengji();
  void fuben_dis();
  void jingkuang_saodang();

  // Shops and the gift-code and command box.
  int zhifu_int = 0;  // resource-shop good on show, 0..7
  int sd_int = 0;     // mystic-stone good on show, 0..3
  void xueping_goumai();
  void goumai_jytime();
  void shangdian_dis();
  void ziyuan_dis(int sz);
  void shangdian_click();
  void sd_click(int sz);
  void sd_goumai();
  void libao();

  // Pets: the chest draws, the pending pet, pet levels and the pet panels.
  void chongwu_dis();
  void chongwu_dan();
  void chongwu_10();
  void chongwu_Xz_dis();
  void chongwu_xz();
  void chongwu_fq();
  void chongwu_sx_shuaxing();
  void chongwu_click(int sz);
  void xiandan_xq();

  // Battlefield, duels and rankings: the player's requests to the server.
  int gushen_int = 0;   // the battlefield zone on show, 0..3
  int fenghao_int = 0;  // the ranking row a ban request names; no tap changes it
  void gushen_dis();
  void pk_click(int sz);
  void gushen_pk();
  void gushen_pk2();
  void pk_faosng();
  void paihang_open();
  void paihang_search();
  void paihang_fenghao();

  // Divine arts and wenyao draws.
  int gongfa_int = 0;  // position in shentong_sz of the art last opened in the detail panel
  static const std::array<const char*, 30> xingxing_color;  // star texts by star level
  void shentong_dis();
  void shentong_act();
  void shentong_click(int sz);
  void lianchou();
  void shentong_hc(int sz);
  void chuanxie_gf();
  void fenjie_gf();
  void shengxing_gf();
  void xilian_gongde();
  void open_wenyao();
  void wenyao_dis();
  void wenyao_click(int sz);
  void wenyao_10();

  // Guild and achievements: the guild page and its actions, the achievement list and the task claim.
  void chuangjian_gh();
  void gonghui_dis();
  void zhaohuan_cy();
  void jiegu_click(int sz);
  void gonghui_pj_sj();
  void chengjiu_dis();
  void chengjiu_click(int sz);
  void renwu_lingqu();
};
