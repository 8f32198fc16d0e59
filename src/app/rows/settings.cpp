// The settings under the activity page: the player's name, gift codes, music,
// the backup save, the pictures, the player code and the online mark.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "settings_controls", "page_activities", "设置"},
  {"", 0, kind::panel, "pictures_controls", "settings_controls", "图片"},
  {"", 0, kind::panel, "player", "settings_controls", "角色"},
  {"arry_Input", slot::input::name_input, kind::input, "name_input", "player", "新名字"},
  {"arry_but", slot::but::rename, kind::button, "rename", "player", "改名", true, "改名"},
  {"", 0, kind::text, "icon_credit", "settings_controls", "图标来源", true,
   "图标：Game Icons（game-icons.net），CC BY 3.0"},
  {"arry_but", slot::but::join_group, kind::button, "join_group", "settings_controls", "加入玩家群", true, "加入玩家群"},
  {"arry_Input", slot::input::gift_code_input, kind::input, "gift_code_input", "settings_controls", "礼包码"},
  {"arry_but", slot::but::gift_code, kind::button, "gift_code", "settings_controls", "礼包码", true, "礼包码"},
  {"arry_but", slot::but::quit, kind::button, "quit", "settings_controls", "退出", true, "退出"},
  {"arry_but", slot::but::copy_code, kind::button, "copy_code", "settings_controls", "复制编号", true, "复制编号"},
  {"arry_but", slot::but::review, kind::button, "review", "settings_controls", "去商店评价", true, "去商店评价"},
  {"arry_but2", slot::but2::music_switch, kind::button, "music_switch", "settings_controls", "音乐开关", true, "音乐开关", 0, 1},
  {"arry_but2", slot::but2::restore_backup, kind::button, "restore_backup", "settings_controls", "恢复备份存档", true, "恢复备份存档"},
  {"arry_but2", slot::but2::show_picture_three, kind::button, "show_picture_three", "pictures_controls", "切换图片二", true, "切换图片二"},
  {"arry_but2", slot::but2::pictures_panel, kind::button, "pictures_panel", "pictures_controls", "图片面板", true, "图片面板"},
  {"arry_but2", slot::but2::show_picture_two, kind::button, "show_picture_two", "pictures_controls", "切换图片一", true, "切换图片一"},
  {"arry_image", slot::image::picture_one, kind::image_panel, "picture_one", "pictures_controls", "图片一"},
  {"arry_image", slot::image::picture_two, kind::image_panel, "picture_two", "pictures_controls", "图片二"},
  {"arry_image", slot::image::picture_three, kind::image_panel, "picture_three", "pictures_controls", "图片三"},
  {"arry_text", slot::text::player_code_line, kind::text, "player_code_line", "page_activities", "玩家编号"},
  {"arry_image", slot::image::online_mark, kind::image_panel, "online_mark", "page_activities", "在线", false},
};

const place places[] = {
  {"player_code_line", box(12, 108, 470, 44)},
  {"online_mark", box(492, 114, 40, 32)},
  {"settings_controls", box(0, 210, 720, 366)},
  {"player", box(0, 0, 720, 52)},
  {"name_input", box(12, 4, 360, 44)},
  {"rename", box(384, 4, 148, 44)},
  {"music_switch", box(548, 4, 160, 44)},
  {"music_switch/picture0", box(126, 8, 30, 28)},
  {"gift_code_input", box(12, 56, 360, 44)},
  {"gift_code", box(384, 56, 148, 44)},
  {"copy_code", box(548, 56, 160, 44)},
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

table settings() { return {rows, places}; }

}  // namespace app::scene_rows
