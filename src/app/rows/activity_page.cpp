// The activity page's strips, top to bottom, and the settings' strips under
// them. The feature tables fill each strip from the left, so that the page
// is read, and tabbed through, row by row as it is drawn: a line, then its
// button, then what stands to its right.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {.what = kind::panel, .name = "sign_in_strip", .parent = "page_activities", .label = "签到"},
  {.what = kind::panel, .name = "ad_strip", .parent = "page_activities", .label = "广告"},
  {.what = kind::panel, .name = "player_code_strip", .parent = "page_activities", .label = "玩家编号"},
  {.what = kind::panel, .name = "cloud_strip", .parent = "page_activities", .label = "云存档"},
  {.what = kind::panel, .name = "settings_controls", .parent = "page_activities", .label = "设置"},
  {.what = kind::panel, .name = "player", .parent = "settings_controls", .label = "角色"},
  {.what = kind::panel, .name = "gift_code_strip", .parent = "settings_controls", .label = "礼包码"},
};

const place places[] = {
  {"sign_in_strip", box(0, 8, 720, 44)},
  {"ad_strip", box(0, 58, 720, 44)},
  {"player_code_strip", box(0, 108, 720, 44)},
  {"cloud_strip", box(0, 158, 720, 44)},
  {"settings_controls", box(0, 210, 720, 366)},
  {"player", box(0, 0, 720, 52)},
  {"gift_code_strip", box(0, 52, 720, 52)},
};
// clang-format on
}  // namespace

table activity_page() { return {rows, places}; }

}  // namespace app::scene_rows
