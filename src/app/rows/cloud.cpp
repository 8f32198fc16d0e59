// Cloud saves: the button on the activity page, the cloud code and the panel.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {.what = kind::panel, .name = "cloud_controls", .parent = "features", .label = "云存档"},
  {.slot = slot::input::cloud_code_input, .what = kind::input, .name = "cloud_code_input", .parent = "cloud_strip", .label = "云存档码"},
  {.slot = slot::but::cloud_open, .what = kind::button, .name = "cloud_open", .parent = "cloud_strip", .label = "云存档", .text = "云存档"},
  {.slot = slot::but::cloud_panel, .what = kind::button, .name = "cloud_panel", .parent = "cloud_controls", .label = "云存档面板", .shown = false},
  {.what = kind::text, .name = "cloud_words", .parent = "cloud_panel", .label = "云存档说明",
   .text = "云存档\n\n先在活动页填好云存档码:上传要5到10个字符,读档最多10个字符。\n"
   "云存档上传把现在的存档存到服务器,每天签到后可以上传一次;云读档用同一个码取回存档,"
   "换一台手机也能接着玩。两者都要连上服务器。\n点击空白处关闭。"},
  {.slot = slot::but::cloud_load, .what = kind::button, .name = "cloud_load", .parent = "cloud_panel", .label = "云读档", .text = "云读档"},
  {.slot = slot::but::cloud_save, .what = kind::button, .name = "cloud_save", .parent = "cloud_panel", .label = "云存档上传", .text = "云存档上传"},
};

// The first two boxes are measured inside cloud_strip, the parent of those rows, and the rest
// belong to the panel. In the strip the field ends at 12 + 520 = 532 and the button starts at 548.
// In the panel the two buttons leave 50 at either side and 40 between them: 50 + 230 = 280, then
// 320 + 230 = 550 of 600.
const place places[] = {
  {"cloud_code_input", box(12, 0, 520, 44)},
  {"cloud_open", box(548, 0, 160, 44)},

  {"cloud_panel", middle(600, 460)},
  {"cloud_words", box(24, 24, 552, 270)},
  {"cloud_load", box(50, 340, 230, 72)},
  {"cloud_save", box(320, 340, 230, 72)},
};
// clang-format on
}  // namespace

// Constant rows and places, so nothing is built on a call. cloud_strip is a parent this table does
// not add itself.
table cloud() { return {rows, places}; }

}  // namespace app::scene_rows
