// The notices and the activity page's daily lines: offline gains and signing in.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {.what = kind::panel, .name = "notices_controls", .parent = "features", .label = "提示"},
  {.what = kind::panel, .name = "activity_controls", .parent = "features", .label = "活动"},
  {.slot = slot::but::offline_rate, .what = kind::button, .name = "offline_rate_button", .parent = "player_code_strip", .label = "离线效率", .text = "离线效率"},
  {.slot = slot::but::offline_rate_notice, .what = kind::button, .name = "offline_rate_notice", .parent = "notices_controls", .label = "离线效率说明", .shown = false},
  {.slot = slot::text::offline_rate, .what = kind::text, .name = "offline_rate", .parent = "offline_rate_notice", .label = "离线效率"},

  // The activity page's sign-in strip: the line, then its button.
  {.slot = slot::text::sign_in_line, .what = kind::text, .name = "sign_in_line", .parent = "sign_in_strip", .label = "签到"},
  {.slot = slot::but::sign_in, .what = kind::button, .name = "sign_in", .parent = "sign_in_strip", .label = "签到", .text = "签到"},
};

const place places[] = {
  // The activity page: sign-in at the top; the offline rate at the right of the player code.
  {"sign_in_line", box(12, 0, 520, 44)},
  {"sign_in", box(548, 0, 160, 44)},
  {"offline_rate_button", box(548, 0, 160, 44)},
  {"offline_rate_notice", middle(600, 340)},
  {"offline_rate", box(24, 40, 552, 260)},
};
// clang-format on
}  // namespace

table offline_signin() { return {rows, places}; }

}  // namespace app::scene_rows
