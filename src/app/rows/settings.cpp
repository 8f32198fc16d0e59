// The settings under the activity page: the player code and the online mark,
// the player's name, music, the backup save and the pictures.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  // In the order they are read: the player code's strip, then the settings row by row.
  {.slot = slot::text::player_code_line, .what = kind::text, .name = "player_code_line", .parent = "player_code_strip", .label = "玩家编号"},
  {.slot = slot::image::online_mark, .what = kind::image_panel, .name = "online_mark", .parent = "player_code_strip", .label = "在线", .shown = false},
  {.slot = slot::input::name_input, .what = kind::input, .name = "name_input", .parent = "player", .label = "新名字", .enter = slot::but::rename},
  {.slot = slot::but::rename, .what = kind::button, .name = "rename", .parent = "player", .label = "改名", .text = "改名"},
  {.slot = slot::but2::music_switch, .what = kind::button, .name = "music_switch", .parent = "player", .label = "音乐开关", .text = "音乐开关", .child_images = 1},
  {.slot = slot::but::copy_code, .what = kind::button, .name = "copy_code", .parent = "gift_code_strip", .label = "复制编号", .text = "复制编号"},
  {.slot = slot::but::join_group, .what = kind::button, .name = "join_group", .parent = "settings_controls", .label = "加入玩家群", .text = "加入玩家群"},
  {.slot = slot::but::review, .what = kind::button, .name = "review", .parent = "settings_controls", .label = "去商店评价", .text = "去商店评价"},
  {.slot = slot::but2::restore_backup, .what = kind::button, .name = "restore_backup", .parent = "settings_controls", .label = "恢复备份存档", .text = "恢复备份存档"},
  {.what = kind::panel, .name = "pictures_controls", .parent = "settings_controls", .label = "图片"},
  {.slot = slot::image::picture_one, .what = kind::image_panel, .name = "picture_one", .parent = "pictures_controls", .label = "图片一"},
  {.slot = slot::image::picture_two, .what = kind::image_panel, .name = "picture_two", .parent = "pictures_controls", .label = "图片二"},
  {.slot = slot::image::picture_three, .what = kind::image_panel, .name = "picture_three", .parent = "pictures_controls", .label = "图片三"},
  {.slot = slot::but2::show_picture_two, .what = kind::button, .name = "show_picture_two", .parent = "pictures_controls", .label = "切换图片一", .text = "切换图片一"},
  {.slot = slot::but2::show_picture_three, .what = kind::button, .name = "show_picture_three", .parent = "pictures_controls", .label = "切换图片二", .text = "切换图片二"},
  {.slot = slot::but2::pictures_panel, .what = kind::button, .name = "pictures_panel", .parent = "pictures_controls", .label = "图片面板", .text = "图片面板"},
  {.slot = slot::but::quit, .what = kind::button, .name = "quit", .parent = "settings_controls", .label = "退出", .text = "退出"},
  {.what = kind::text, .name = "icon_credit", .parent = "settings_controls", .label = "图标来源",
   .text = "图标：Game Icons（game-icons.net），CC BY 3.0"},
};

// Each rectangle is measured inside its row's parent, which is why music_switch and copy_code can
// share the same numbers: one sits in player, the other in gift_code_strip. Under
// settings_controls the three buttons of 220 stand 18 apart and end at 708, and pictures_controls
// ends at 540, 8 short of quit on the same line. The order here is free, since places are looked
// up by name once all rows are built. A misspelt name throws, but a row left without a place
// raises no error.
const place places[] = {
  {"player_code_line", box(12, 0, 470, 44)},
  {"online_mark", box(492, 6, 40, 32)},
  {"name_input", box(12, 4, 360, 44)},
  {"rename", box(384, 4, 148, 44)},
  {"music_switch", box(548, 4, 160, 44)},
  {"music_switch/picture0", box(126, 8, 30, 28)},
  {"copy_code", box(548, 4, 160, 44)},
  {"join_group", box(12, 108, 220, 44)},
  {"review", box(250, 108, 220, 44)},
  {"restore_backup", box(488, 108, 220, 44)},
  {"pictures_controls", box(0, 160, 540, 120)},
  {"picture_one", box(12, 4, 80, 80)},
  {"picture_two", box(100, 4, 80, 80)},
  {"picture_three", box(188, 4, 80, 80)},
  {"show_picture_two", box(280, 4, 150, 40)},
  {"show_picture_three", box(280, 48, 150, 40)},
  {"pictures_panel", box(438, 4, 98, 84)},
  {"quit", box(548, 160, 160, 44)},
  {"icon_credit", box(12, 300, 696, 40)},
};
// clang-format on
}  // namespace

// All names are literals and both arrays live as long as the program, so no made_table is needed
// to keep them. The parents player, player_code_strip and gift_code_strip have no row here, so
// their table must come earlier in scene_tables, or check_row throws. The place of this table in
// that list also decides where its controls fall among the children of those strips. name_input
// may name rename for Enter before that button's row, because Enter keys are bound after every row
// is built.
table settings() { return {rows, places}; }

}  // namespace app::scene_rows
