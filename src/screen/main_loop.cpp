// The main screen's fixed step: fishing cast, toasts, the one-second tick with
// its save and its periodic server messages. Also the toast display and the
// played-time label.
#include <algorithm>
#include <string>

#include "online/globe_online.h"
#include "online/link.h"
#include "platform/log.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/save_files.h"

void zhuye::fixed_step() {
  if (diaoyu_int >= 1) {
    const int n = diaoyu_int + 1;
    diaoyu_int = n;
    diaoyu_float = 6.0f * static_cast<float>(n) / 100;
    arry_text[slot::text::fishing_line_length]->value = globe::fzstring(diaoyu_float) + "米";
    const int a = globe::zint(globe::cundang_data.yugan_level);
    arry_image[slot::image::fishing_float]->owner().xform().local_position = {63, 268.0f - 3.0f * static_cast<float>(n),
                                                                              0};
    arry_image[slot::image::fishing_catch_bar]->owner().xform().local_scale = {
        1, 1 - static_cast<float>(std::max(0, n - 30 * a)) / 300, 1};
    arry_image[slot::image::fishing_deep_bar]->owner().xform().local_scale = {
        1, static_cast<float>(std::max(0, n - 150)) / 150, 1};
    if (n >= 300) diaoyu_int = 0;
  }

  if (globe::time_js != -1) {
    int_50 += 1;
    if (auto toast = globe::take_toast()) text_dis_f(*toast);
    if (int_50 >= 50) {
      int_50 = 0;
      time_dis();
      JsonSaveLoadModule::SaveData();
      sh_jc += 1;
      if (sh_jc >= 10) {
        sh_jc = 0;
        if (globe::cundang_data.lixian == "0") globe::SendMessage("lixian2|");
      }
      globe::cundang_data.time.time_sh += 1;
      sengjc += 1;
      if (sengjc >= 3 && globe::login_id != -1 && globe::jiasu == globe::jiasu_ok) {
        sengjc = 0;
        globe::SendMessage("uptime|" + globe::intzstring(globe::cundang_data.time.time));
      }
      note_account_for_link();
    }
  }

  // A video is ready: show it. The reward has come: pay it.
  if (globe::ad_int == globe::ad_cached) {
    globe::ad_int = globe::ad_handled;
    ShowRewardAd();
  } else if (globe::ad_int == globe::ad_rewarded && globe::ad_string == "gg") {
    globe::ad_int = globe::ad_handled;
    gain_gg();
  }

  draw_ranking();
  draw_duel_list();
  if (!act_on_reply()) return;
  take_cloud_record();
}

// A connection attempt picks its port and runs its plausibility test from
// these; the network thread never reads the save itself.
void zhuye::note_account_for_link() {
  const dang& d = globe::cundang_data;
  globe::link().note_account({.shijian = d.shijian, .gg_Cs = d.gg_Cs, .qiandao_Cs = d.qiandao_Cs});
}

void zhuye::text_dis_f(const std::string& str) {
  // A server's notice may be up to a MiB, and come as often as one a step.
  platform::log::info_limited("toast", "toast: " + platform::log::shortened(str));
  for (platform::text* toast : texts_list) {
    auto* group = toast->owner().get<platform::canvas_group>();
    if (!group || group->alpha != 0) continue;
    toast->owner().get_in_children<platform::text>().at(1)->value = str;
    toast->owner().xform().local_position = {0, 80, 0};
    group->alpha = 1;
    group->interactable = false;
    group->blocks_raycasts = false;
    return;
  }
  platform::node& clone =
      arry_text[slot::text::toast_template]->owner().clone_under(*funqin_sz[slot::parent::toast_layer]);
  clone.get_in_children<platform::text>().at(1)->value = str;
  texts_list.push_back(clone.get<platform::text>());
}

void zhuye::text_dis_f2(const std::string& str) {
  if (const auto plain = JsonSaveLoadModule::Decrypt(str)) return text_dis_f(*plain);
  platform::log::error("an enciphered notice does not decipher: " + platform::log::shortened(str));
}

void zhuye::time_dis() {
  const std::int32_t t = globe::cundang_data.time.time;
  const std::int32_t d = t / 86400;
  const std::int32_t h = t / 3600 - 24 * d;
  const std::int32_t m = t / 60 - 60 * (t / 3600);
  const std::int32_t s = t % 60;
  const std::string shown =
      "时间:" + std::to_string(d) + "天" + std::to_string(h) + "时" + std::to_string(m) + "分" + std::to_string(s);
  arry_text[slot::text::played_time]->value = shown;
}
