// The notices and the activity page's daily lines: offline gains and signing in.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "notices_controls", "features", "提示"},
  {"", 0, kind::panel, "activity_controls", "features", "活动"},
  {"arry_but", slot::but::offline_rate, kind::button, "offline_rate_button", "page_activities", "离线效率", true, "离线效率"},
  {"arry_but", slot::but::offline_rate_notice, kind::button, "offline_rate_notice", "notices_controls", "离线效率说明", false, ""},
  {"arry_but", slot::but::sign_in, kind::button, "sign_in", "page_activities", "签到", true, "签到"},
  {"arry_text", slot::text::offline_rate, kind::text, "offline_rate", "offline_rate_notice", "离线效率"},

  // The activity page's lines.
  {"arry_text", slot::text::sign_in_line, kind::text, "sign_in_line", "page_activities", "签到"},
};

const place places[] = {
  // The activity page: sign-in at the top; ads, the player code, the cloud code and the settings follow.
  {"sign_in_line", box(12, 8, 520, 44)},
  {"sign_in", box(548, 8, 160, 44)},
  {"offline_rate_button", box(548, 108, 160, 44)},
  {"offline_rate_notice", middle(600, 340)},
  {"offline_rate", box(24, 40, 552, 260)},
};
// clang-format on
}  // namespace

table offline_signin() { return {rows, places}; }

}  // namespace app::scene_rows
