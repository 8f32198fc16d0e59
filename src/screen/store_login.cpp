// The store login that gives the player a network identity, the identity and
// minor-protection check at launch, the store's review page, and the link to
// the players' chat group.
#include <string>

#include "online/globe_online.h"
#include "platform/log.h"
#include "platform/store_sdk.h"
#include "platform/system.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/progress.h"
#include "state/save_files.h"

namespace {

namespace store = platform::store;

// The invite page of the players' chat group.
struct chat_group_link {
  const char* host;
  const char* k;         // 32 letters and digits
  const char* auth_key;  // 66 characters, already URL-escaped
  const char* group_code;
};
constexpr chat_group_link chat_group{
    "qun.xianlu.example",
    "M0XvqZjxTW3xvboSRt5Mh3dAwVtRMflh",
    "3HLKv797TPNbpjava1bMZwIMlvdp5gjTrD8Osj%2FLnZ5R%2Bj%2F8U%2Fm7aSz7NR",
    "736215849",
};

// What the kit's result codes tell the player; 500 (may play) shows no message.
struct kit_message {
  int code;
  const char* text;
};
// clang-format off
constexpr kit_message kit_messages[] = {
    {1000, "退出账号"},
    {1001, "点击切换账号按钮"},
    {1030, "未成年玩家无法进入游戏"},
    {1095, "未成年允许游戏弹窗"},
    {9002, "实名过程中点击了关闭实名窗"},
};
// clang-format on
constexpr int kit_may_play = 500;

// Nothing the player could do about it: the game plays on offline, so it is only a warning.
void no_profile(const store::answer<store::login::profile>& a) {
  platform::log::warning(
      "store login stopped: no profile" +
      (a.error ? " (" + std::to_string(a.error->code) + " " + platform::log::shortened(a.error->message) + ")"
               : std::string()));
}

// The last steps of the login: the profile's open id becomes the identity and
// the link starts. A profile that cannot be had ends it here, and the game
// stays offline for this run.
void profile_then_link(zhuye& z) {
  store::login::get_profile([&z](const store::answer<store::login::profile>& cached) {
    if (!cached.ok()) return no_profile(cached);
    store::login::fetch_profile([&z](const store::answer<store::login::profile>& fetched) {
      if (!fetched.ok()) return no_profile(fetched);
      globe::tapId = fetched.value->open_id;
      z.kaiqi_wangluo();
    });
  });
}

void kit_result(zhuye& z, int code) {
  if (code == kit_may_play) {
    const int age = store::kit::age_limit();
    store::kit::enter_game();
    z.arry_text[slot::text::fish_bonus_detail]->value = "玩家年龄:" + std::to_string(age);
    return;
  }
  for (const kit_message& m : kit_messages) {
    if (m.code != code) continue;
    z.arry_text[slot::text::identity_message]->value = m.text;
    z.CanvasGroup_dis(z.arry_but[slot::but::identity_notice], 1);
    return;
  }
}

}  // namespace

void zhuye::shiming_fun() {
  const std::string client_id = store::settings().client_id;
  store::login::initialise(client_id);
  store::login::current_access_token([this, client_id](const store::answer<std::string>& token) {
    if (token.ok()) {
      platform::log::info(platform::log::shortened(client_id));
      platform::log::info("已登录");
      return profile_then_link(*this);
    }
    platform::log::info("当前未登录");
    store::login::log_in([this](const store::answer<std::string>& login) {
      if (!login.ok() && login.error)
        platform::log::info("encounter exception:" + std::to_string(login.error->code) +
                            " message:" + platform::log::shortened(login.error->message));
      profile_then_link(*this);
    });
  });
}

void zhuye::shimingrenzheng() {
  store::kit::initialise(
      store::settings().client_id, false, false, false, [this](int code) { kit_result(*this, code); },
      [](const std::string&) {});
  store::kit::start_up(false, JsonSaveLoadModule::ret_shiming_id());
}

void zhuye::pinglun() {
  globe::renwu_act(globe::renwu_event::review_page_opened, -1);
  store::review::open(store::settings().review_app_id, [](bool opened) {
    if (opened) platform::log::info("打开游戏评论区成功");
  });
}

void zhuye::jiaqun() {
  platform::system::open_url(std::string("https://") + chat_group.host + "/cgi-bin/qm/qr?_wv=1027&k=" + chat_group.k +
                             "&authKey=" + chat_group.auth_key + "&noverify=0&group_code=" + chat_group.group_code);
}
