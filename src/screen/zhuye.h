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
  // Scene references, filled by the scene builder before start; reached by slot name (screen/slots.h).
  platform::control_array<platform::button, slot::but_slot> arry_but{"arry_but"};             // the buttons
  platform::control_array<platform::button, slot::but2_slot> arry_but2{"arry_but2"};          // more buttons
  platform::control_array<platform::image, slot::image_slot> arry_image{"arry_image"};        // the images
  platform::control_array<platform::text, slot::text_slot> arry_text{"arry_text"};            // the texts
  platform::control_array<platform::input_field, slot::input_slot> arry_Input{"arry_Input"};  // the fields
  platform::control_array<platform::node, slot::parent_slot> funqin_sz{"funqin_sz"};          // the lists' parents
  platform::control_array<platform::skeleton, slot::figure_slot> arry_Skelet{"arry_Skelet"};  // [0] player, [1] enemy
  // A button of either button array, for the tables that bind both.
  platform::button* button_of(slot::button b) const { return b.but() ? arry_but[*b.but()] : arry_but2[*b.but2()]; }
  std::vector<std::string> guaiwu;          // monster animation controllers
  std::vector<std::string> juese;           // role animation controllers; [3] the hit effect
  platform::audio_source* bgm = nullptr;    // background music
  platform::audio_source* sword = nullptr;  // sword sound
  platform::audio_source* anniu = nullptr;  // click sound

  std::vector<platform::text*> texts_list;  // the toast pool; an entry whose alpha is 0 is free

  // Main-loop counters.
  int int_50 = 0;          // steps since the last one-second tick
  int sh_jc = 0;           // ticks since the last server-time request
  int sengjc = 0;          // ticks since the last play-time report
  int diaoyu_int = 0;      // fishing cast step, 0 = no cast
  float diaoyu_float = 0;  // fishing line length in metres

  bool start_finished = false;  // start-up ran to its end (a scene without a control it needs stops it)
  int chongshang = 0;           // 1: the save was read from the file at start; 0: a new one was made

  std::array<int, 4> chuanxie_sz{-1, -1, -1, -1};  // per equipment slot, the bag index of the worn item, -1 none

  // Equipment panels: the bag, the detail panel and the operations on its item.
  int int_zhuangbei = 0;  // bag position of the item last shown in the detail panel
  // The item at int_zhuangbei, or none (and the detail panel closed) when the
  // bag no longer reaches that far.
  zhuangbei* detail_item();
  void zhuangbei_dis();  // draws the equipment page: the worn items and the bag
  // The bag order: worn, then level (in tens), then quality; -1, 0 or 1.
  static int Compare_zhuangbei(const zhuangbei& x, const zhuangbei& y);
  void zhuangbei_click(int sz);  // opens the detail panel of bag item sz
  void zhuangbei_chuan_xie();    // wears the item in the detail panel, or takes it off
  void qianghua();               // strengthens the worn item in the detail panel (enhancement stones)
  void xilian();                 // rerolls the effects of the worn item in the detail panel
  void suoding();                // locks or unlocks the item in the detail panel
  void taozhuang_sj();           // raises the reincarnation set level
  void zhuangbei_cs();           // sells every unworn, unlocked item of the bag

  void attach() override;                                     // binds the screen to its scene node (engine call)
  void start() override;                                      // start-up, at the first step (engine call)
  void fixed_step() override;                                 // the main loop, 50 times a second (engine call)
  int order() const override { return 0; }                    // runs first among the behaviours of a step
  std::string_view kind() const override { return "zhuye"; }  // the behaviour's name in the scene

  // Start-up.
  void chushihua();            // start-up: binds the controls, builds the tables, loads the save
  void reload_cundang();       // reads the save file, or makes a new save
  void reload_time();          // a new clock record for the save
  void reload_juese();         // a new character record for the save
  void reload_zhuangbei();     // a new equipment record for the save
  void reload_wupin();         // a new item-count record for the save
  void reload_renwu();         // a new task record for the save
  void reload_chengjiu();      // a new achievement record for the save
  void reload_gonghui();       // a new guild record for the save
  void repair();               // mends the save to the current tables and shows the map position
  void chongwu_shuxing_dis();  // caps the chest level, sums the pets' totals and draws them
  bool reload_cundang2();      // restores the backup save; false when there was none to restore

  // Panels and wiring.
  void CanvasGroup_dis(platform::button* obj, int sz);          // shows (sz 1) or hides (sz 0) a button's panel
  void CanvasGroup_image_dis(platform::image* obj, int sz);     // shows (sz 1) or hides (sz 0) an image's panel
  void CanvasGroup_Transform_dis(platform::node* obj, int sz);  // shows (sz 1) or hides (sz 0) a node and its children
  // Binds a pair: a tap on but1 shows but2, a tap on but2 hides it.
  void button_dis_undis(platform::button* but1, platform::button* but2);
  void bind_fixed_handlers();                         // binds every row of the wiring table to its button
  void first_start_close();                           // closes the first-start notice; a new player gets a player code
  void chang_name();                                  // renames the character from the name field
  void music_dis();                                   // sets the volumes and the music switch from the save
  void huodong_dis();                                 // draws the activity page: sign-in, ads, player code, online mark
  void music_switch();                                // turns the sound on or off
  void offline_rate_notice();                         // shows the offline experience rate and the map monster
  void picture_switch(slot::image_slot shown_image);  // shows picture two or three and hides the others

  void chushi_zujian();  // binds the head-up display and the battle view into the shared state
  void bind_battle();    // binds the battle view and its figures into the shared state

  // Lists cloned at start-up, and the skill buttons.
  std::vector<platform::button*> list_button_zhuangbei;  // the equipment bag entries
  std::vector<platform::button*> list_button_shentong;   // the divine-art rows
  std::vector<platform::button*> list_button_chengjiu;   // the achievement rows
  std::vector<platform::button*> list_button_chengyuan;  // the guild member rows
  std::vector<platform::button*> list_button_pk;         // the battlefield duel slots
  std::vector<platform::button*> list_button_sd;         // the mystic-stone shop goods
  std::vector<platform::button*> list_button_wenyao;     // the wenyao cards
  std::vector<platform::button*> list_button_jn;         // the reincarnation skill buttons
  std::vector<platform::button*> list_button_chongwu;    // the pet rows, one per pet kind
  void make_skill_buttons();                             // clones one button per reincarnation skill
  void make_cloned_lists();                              // clones the list entries of every list page
  void bind_indexed_buttons();  // binds the buttons found under fixed images, and the five sword buttons
  int xianjian_int = 0;         // the immortal sword on show
  void sword_detail(int i);     // shows the detail of immortal sword i

  // Reincarnation, skills and the immortal sword.
  int jineng_int = 0;      // the skill last opened in the skill detail
  void lunhui_dis();       // draws the reincarnation page: the skills and what the next reincarnation needs
  void lunhui_send();      // reincarnates (past level 200): back to level 1
  void jineng_xq(int sz);  // opens the detail of reincarnation skill sz
  void jineng_xuexi();     // learns a level of the skill in the detail
  void chongzhi_jineng();  // resets every skill to level 0, free
  void duanzao();          // forges a set piece from reincarnation fragments
  void xianjian_dis();     // draws the immortal-sword page
  void xianjian_sj();      // upgrades the immortal sword on show (sword fragments)

  void shuxing_dis(int sz);  // the attribute sheet: sz 0 the player's stat block, any other the enemy's

  // Store login, identity check, review page and the chat-group link.
  void shiming_fun();            // the store login: token, profile, then the identity check
  void shimingrenzheng();        // starts the identity check with the local user identifier
  void pinglun();                // opens the store's review page
  void jiaqun();                 // opens the players' chat-group link
  void kaiqi_wangluo();          // starts the server link once the store login has the player's identity
  void note_account_for_link();  // hands the link what the save says about the account (port, checks)

  // Rewarded video ads. The listeners are the ad service's callbacks into this screen.
  class RewardVideoAdListener;                           // the load: a video ready, or an error
  class RewardAdInteractionListener;                     // the video: shown, closed, rewarded
  class RewardAgainAdInteractionListener;                // the optional second video: pays nothing
  class AppDownloadListener;                             // an advertised app's download
  std::shared_ptr<platform::ads::rewarded_ad> rewardAd;  // the loaded video, none at start
  std::shared_ptr<platform::ads::ad_loader> adNative;    // made on first use
  static inline std::thread::id mainThreadId;            // the thread the engine steps on
  static constexpr bool callbackOnMainThread = true;     // the ad service calls back on that thread
  void kan_gg();  // the ad button: the daily limit, then a video (or, with the privilege, the reward at once)
  void LoadRewardAd(const std::string& rit);  // asks the ad service for a video of ad slot rit
  void ShowRewardAd();                        // plays the loaded video
  void gain_gg();                             // pays a watched video's reward and counts it
  void DisposeAds();                          // drops the loaded video
  platform::ads::ad_loader& AdNative();       // the ad loader, made on first use
  static void callbackmethod(bool success, const std::string& message);  // logs the ad service's start-up result

  // Offline gains and the daily sign-in.
  void lixian(int time_long);  // pays the offline gains of time_long seconds away
  void qiandao();              // the daily sign-in: gold and crystal, once a server day

  // Main loop and displays.
  void text_dis_f(const std::string& str);   // shows a toast (a free entry of the toast pool) and logs it
  void text_dis_f2(const std::string& str);  // shows an enciphered text as a toast, deciphered
  // A purchase or conversion whose gains (item kind, amount) would pass the
  // 32-bit count: says so and returns true, before anything is paid.
  bool past_count_cap(std::initializer_list<std::pair<int, std::int64_t>> gains);
  void time_dis();  // writes the played time on the head-up display

  // Server replies, acted on by the main loop.
  std::string qu_int;        // zone of the ranking on show
  void draw_ranking();       // draws the ranking rows from the latest ranking reply
  void draw_duel_list();     // draws the battlefield duel slots from the latest reply
  bool act_on_reply();       // acts on the reply in the mailbox; false when it ends the whole fixed step
  void take_cloud_record();  // puts a cloud-loaded save in play

  // Cloud save and cloud load under the code typed in the cloud code field.
  void yuncun();  // uploads the save under the cloud code
  void yundu();   // asks the server for the save under the cloud code

  // Map travel and battle entries.
  std::vector<platform::button*> list_button_sm;  // the nine temple rows
  std::vector<platform::image*> list_image_zc;    // the 50 battlefield floor rows
  void bind_map_travel();      // binds the arrows and the entries of the places reached from the battle view
  void ditu_dis();             // draws the cell the character stands on and its arrows
  void qiehuan_ditu(int sz);   // walks to neighbour sz (0 up, 1 down, 2 left, 3 right)
  void Boss_battle();          // fights the map's boss, once it is back
  void gushen_yiji();          // opens the ancient-ruins entry panel
  void yiji_pk();              // fights the next ruins floor
  void miwu_dis();             // opens the mist-forest entry panel (after a reincarnation)
  void miwu_bat();             // fights the next mist-forest floor
  void zhangchang_dis();       // draws the reincarnation battlefield floors
  void lh_zc(int nd, int sz);  // fights battlefield floor sz at difficulty nd (3 a day)
  void jingkuang_bat();        // fights the next crystal-mine floor
  void shenmiao_dis();         // opens the temple panel (from level 120 or a reincarnation)
  void draw_temple_rows();     // each temple row's floor and effect, from the save
  void shenmiao_bat(int sz);   // fights the next floor of temple sz

  // Bottom menu, item bag and artifacts.
  std::vector<platform::image*> image_caidan;         // the twelve page images, page k at entry k
  std::vector<platform::button*> caidan_down;         // the five bottom-menu buttons
  std::vector<platform::button*> list_button_wupin;   // the bag slots
  std::vector<int> list_int_wupin;                    // the item kind in each filled bag slot
  std::vector<platform::button*> list_button_shenqi;  // one row per artifact
  void bind_menu();          // binds the bottom menu and the page tabs; clones the bag slots and the artifact rows
  void caidan_dis(int sz);   // shows page sz alone (a menu_page), draws it, opens its help; any other sz hides them all
  void candai_down(int sz);  // marks bottom-menu button sz (a menu_mark) and unmarks the others
  void wupin_dis();          // draws the item bag
  void wupin_click(int sz);  // opens the detail of bag slot sz
  void shenqi_dis();         // draws the artifact rows

  // Fishing and fish tanks; the soul hall and the crystal-mine page.
  int yugang_int = 0;        // fish-tank bonus on show, 0..6
  int yu_int = 0;            // fish kind picked for sale, 0..7
  int hundian_int = 0;       // soul-hall bonus on show, 0..7
  void yuchang_dis();        // opens the fishing pond (from level 80 or a reincarnation)
  void diaoyu();             // the cast button: casts, or reels in and catches
  void yu_click(int sz);     // opens the sale panel of fish kind sz
  void maiyu();              // sells the fish picked in the sale panel
  void yugang_dis();         // draws the fish-tank bonuses
  void yu_shengji();         // upgrades the fish-tank bonus on show
  void wuhun_dis();          // draws the soul hall (from level 60 or a reincarnation)
  void hundian_shengji();    // raises the soul-hall bonus on show (soul stones)
  void fuben_dis();          // draws the crystal-mine page
  void jingkuang_saodang();  // sweeps the cleared crystal-mine floors

  // Shops and the gift-code and command box.
  int zhifu_int = 0;        // resource-shop good on show, 0..7
  int sd_int = 0;           // mystic-stone good on show, 0..3
  void xueping_goumai();    // buys potions
  void goumai_jytime();     // buys elite time
  void shangdian_dis();     // draws the shop page
  void ziyuan_dis(int sz);  // opens the resource-shop detail of good sz
  void shangdian_click();   // buys the resource-shop good on show
  void sd_click(int sz);    // opens the mystic-stone shop detail of good sz
  void sd_goumai();         // buys the mystic-stone good on show
  void libao();             // the code box: gift codes and the operator commands

  // Pets: the chest draws, the pending pet, pet levels and the pet panels.
  void chongwu_dis();          // draws the pet page: the chest, its level and the pet list
  void chongwu_dan();          // one chest draw (crystal); a waiting pet shows again instead
  void chongwu_10();           // ten chest draws at once: chest experience, no pet
  void chongwu_Xz_dis();       // shows the drawn pet that waits to be kept or discarded
  void chongwu_xz();           // keeps the waiting pet
  void chongwu_fq();           // discards the waiting pet
  void chongwu_sx_shuaxing();  // refreshes every pet's level by the reincarnations
  void chongwu_click(int sz);  // opens the detail of pet sz
  void xiandan_xq();           // shows the chest quality odds at this level and the next

  // Battlefield, duels and rankings: the player's requests to the server.
  int gushen_int = 0;      // the battlefield zone on show, 0..3
  int fenghao_int = 0;     // the ranking row a ban request names; no tap changes it
  void gushen_dis();       // opens the battlefield zone gushen_int and asks the server for its seats
  void pk_click(int sz);   // asks for a duel at seat sz of the zone on show
  void gushen_pk();        // asks the server for a battlefield fight
  void gushen_pk2();       // asks the server for a seat fight
  void pk_faosng();        // uploads the player's fighter for the battlefield (from level 80)
  void paihang_open();     // opens the rankings and asks for the zone's
  void paihang_search();   // asks for the ranking of the name in the search field
  void paihang_fenghao();  // asks the server to ban the ranking row fenghao_int

  // Divine arts and wenyao draws.
  int gongfa_int = 0;  // position in shentong_sz of the art last opened in the detail panel
  static const std::array<const char*, 30> xingxing_color;  // star texts by star level
  void shentong_dis();                                      // draws the divine-art page: the owned arts
  void shentong_act();          // counts the worn arts' tiles by kind (globe::gongfa_act), draws the set bonuses
  void shentong_click(int sz);  // opens the detail of divine art sz
  void lianchou();              // draws five blank tiles for merit
  void shentong_hc(int sz);     // makes the divine art of style sz from its tiles
  void chuanxie_gf();           // wears the art in the detail, or takes it off
  void fenjie_gf();             // decomposes the art in the detail into merit
  void shengxing_gf();          // raises the star of the art in the detail
  void xilian_gongde();         // rerolls one tile for merit
  void open_wenyao();           // opens the wenyao panel (after two reincarnations)
  void wenyao_dis();            // draws the wenyao cards and their levels
  void wenyao_click(int sz);    // shows the detail of wenyao card sz
  void wenyao_10();             // ten wenyao draws (wenyao coins)

  // Guild and achievements: the guild page and its actions, the achievement list and the task claim.
  void chuangjian_gh();         // founds a guild
  void gonghui_dis();           // draws the guild page: grade, experience, members
  void zhaohuan_cy();           // summons a guild member for gold
  void jiegu_click(int sz);     // dismisses guild member sz
  void gonghui_pj_sj();         // raises the guild grade
  void chengjiu_dis();          // draws the achievement list
  void chengjiu_click(int sz);  // opens the detail of achievement row sz: its tiers
  void renwu_lingqu();          // claims the current task's reward
};
