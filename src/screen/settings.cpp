// The settings and the activity page they sit on: renaming, the sound switch,
// the offline-rate notice, the switch between pictures two and three, and what
// the activity page shows (the sign-in, the ads of the day, the player code,
// the cloud code, the online mark).
#include "content/map.h"
#include "online/globe_online.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/save_files.h"

void zhuye::chang_name() {
  const std::string t = arry_Input[slot::input::name_input]->value;
  const std::size_t units = globe::utf16_length(t);
  if (t.empty() || units >= 6) return text_dis_f("名字不为空,最长五个字.");
  // The name travels to the server inside messages parted by these characters.
  if (t.find_first_of("|;[") != std::string::npos) return text_dis_f("名字不能含有 | ; [ 这些符号.");
  globe::cundang_data.juse.name = t;
  JsonSaveLoadModule::SaveData();
  text_dis_f("改名成功.");
}

// Sound on: music soft, clicks clear, the sword in between; off: all silent
// (the click is still played, only at volume 0).
void zhuye::music_dis() {
  const bool on = globe::cundang_data.music == "1";
  bgm->volume = on ? 0.1f : 0;
  anniu->volume = on ? 0.6f : 0;
  sword->volume = on ? 0.3f : 0;
  arry_but2[slot::but2::music_switch]->owner().get_in_children<platform::image>().at(1)->sprite =
      on ? "openS" : "closeS";
}

void zhuye::music_switch() {
  std::string& music = globe::cundang_data.music;
  music = music == "0" ? "1" : "0";
  music_dis();
}

// The offline experience rate and the monster of the latest flawless win.
void zhuye::offline_rate_notice() {
  const dang& d = globe::cundang_data;
  const std::int64_t e = globe::zint(d.juse.jy_dan);
  const std::int64_t r = e < 203 ? e : 2 * e - 202;
  const int cell = globe::zint(d.juse.ditu_act);
  const std::string monster = cell >= 0 && static_cast<std::size_t>(cell) < globe::ditu_gouzao_sz.size()
                                  ? globe::ditu_gouzao_sz[static_cast<std::size_t>(cell)].gw_name
                                  : "";
  arry_text[slot::text::offline_rate]->value =
      "当前离线经验效率:(" + std::to_string(r) + "*加成)/秒\n\n当前成就地图怪物名:" + monster;
  CanvasGroup_dis(arry_but[slot::but::offline_rate_notice], 1);
}

// Shows one of the pictures two and three and hides the others (and the picture panel).
void zhuye::picture_switch(slot::image_slot shown_image) {
  for (const slot::image_slot i : slot::image::pictures) CanvasGroup_image_dis(arry_image[i], i == shown_image ? 1 : 0);
  CanvasGroup_dis(arry_but2[slot::but2::pictures_panel], 0);
  CanvasGroup_dis(arry_but2[slot::but2::show_picture_three], 0);
}

// The activity page: today's sign-in, the ads watched today (the limit shown
// is always 8), the player code with the gift-chain position, the last cloud
// code and whether the game is logged in.
void zhuye::huodong_dis() {
  const dang& d = globe::cundang_data;
  arry_text[slot::text::sign_in_line]->value =
      std::string("签到可以获得1w金币和500水晶.") + (d.wupin.day == d.wupin.qiandao_day ? "(已签到)" : "(未签到)");
  const int ads = globe::zint(d.wupin.gg);
  arry_text[slot::text::ad_line]->value =
      std::string(ads < 3 ? "当前广告可以获得1颗强化石和一枚建造石.(" : "当前广告可以获得1颗强化石和300水晶.(") +
      d.wupin.gg + "/" + "8" + ")";
  arry_text[slot::text::player_code_line]->value = d.juse.teshenma + d.juse.libao;
  arry_Input[slot::input::cloud_code_input]->value = d.yundang_ma;
  CanvasGroup_image_dis(arry_image[slot::image::online_mark], globe::login_id != -1 ? 1 : 0);
}
