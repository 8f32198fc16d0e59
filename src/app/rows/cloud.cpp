// Cloud saves: the button on the activity page, the cloud code and the panel.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "cloud_controls", "features", "云存档"},
  {"arry_but", slot::but::cloud_open, kind::button, "cloud_open", "page_activities", "云存档", true, "云存档"},
  {"arry_but", slot::but::cloud_panel, kind::button, "cloud_panel", "cloud_controls", "云存档面板", false, ""},
  {"", 0, kind::text, "cloud_words", "cloud_panel", "云存档说明", true,
   "云存档\n\n先在活动页填好云存档码:上传要5到10个字符,读档最多10个字符。\n"
   "云存档上传把现在的存档存到服务器,每天签到后可以上传一次;云读档用同一个码取回存档,"
   "换一台手机也能接着玩。两者都要连上服务器。\n点击空白处关闭。"},
  {"arry_but", slot::but::cloud_load, kind::button, "cloud_load", "cloud_panel", "云读档", true, "云读档"},
  {"arry_but", slot::but::cloud_save, kind::button, "cloud_save", "cloud_panel", "云存档上传", true, "云存档上传"},
  {"arry_Input", slot::input::cloud_code_input, kind::input, "cloud_code_input", "page_activities", "云存档码"},
};

const place places[] = {
  {"cloud_code_input", box(12, 158, 520, 44)},
  {"cloud_open", box(548, 158, 160, 44)},

  {"cloud_panel", middle(600, 460)},
  {"cloud_words", box(24, 24, 552, 270)},
  {"cloud_load", box(50, 340, 230, 72)},
  {"cloud_save", box(320, 340, 230, 72)},
};
// clang-format on
}  // namespace

table cloud() { return {rows, places}; }

}  // namespace app::scene_rows
