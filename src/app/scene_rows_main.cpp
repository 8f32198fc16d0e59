// The scene rows of the head-up display, the battle, the toasts and the templates.
#include "app/scene_rows.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "hud", "", "主界面"},
  {"arry_text", 0, kind::text, "played_time", "hud", "游戏时间"},
  {"arry_text", 10, kind::text, "message_log", "hud", "系统信息"},
  {"arry_text", 15, kind::text, "map_position", "hud", "当前坐标"},
  {"arry_text", 16, kind::text, "map_monster", "hud", "当前怪物"},

  {"arry_image", 0, kind::image, "experience_bar", "hud", "经验", true, "", 1, 1},
  {"arry_image", 1, kind::image, "stats_panel", "hud", "属性", true, "", 6},
  {"arry_text", 8, kind::text, "potion_count", "hud", "血瓶"},
  {"arry_text", 9, kind::text, "gold_count", "hud", "金币"},
  {"arry_text", 11, kind::text, "task_detail", "hud", "任务详情"},
  {"arry_text", 12, kind::text, "main_task", "hud", "主线任务"},
  {"arry_text", 44, kind::text, "crystal_count", "hud", "水晶"},
  {"arry_text", 58, kind::text, "own_ranking", "hud", "我的排名"},

  {"", 0, kind::panel, "battle", "", "战斗"},
  {"arry_image", 23, kind::health_panel, "player_health", "battle", "我方血量"},
  {"arry_image", 24, kind::health_panel, "enemy_health", "battle", "敌方血量"},
  {"arry_Skelet", 0, kind::figure, "player_figure", "battle", "角色", true, "", 0, 0, -141, -91},
  {"arry_Skelet", 1, kind::figure, "enemy_figure", "battle", "怪物", true, "", 0, 0, 108, -91},
  {"arry_image", 21, kind::projectiles, "projectiles", "battle", "飞剑"},
  {"arry_image", 32, kind::hit_effect, "hit_effect", "battle", "打击"},
  {"funqin_sz", 15, kind::parent, "battle_numbers", "battle", "战斗数字"},

  {"", 0, kind::panel, "player", "", "角色"},
  {"arry_Input", 1, kind::input, "name_input", "player", "新名字"},
  {"arry_but", 46, kind::button, "rename", "player", "改名", true, "改名"},

  {"arry_but", 56, kind::button, "first_start", "", "新手提示", false,
   "欢迎来到仙路!角色会自己战斗,你只需在战斗之间安排收获。点击关闭。"},

  {"arry_but", 69, kind::button, "pet_totals_detail", "", "宠物属性详情", false, "", 11},

  {"bgm", 0, kind::audio, "music", "", "背景音乐"},
  {"sword", 0, kind::audio, "sword_sound", "", "剑声"},
  {"anniu", 0, kind::audio, "click_sound", "", "按键声"},

  {"funqin_sz", 2, kind::parent, "toast_layer", "", "提示"},
  {"arry_text", 7, kind::toast_template, "toast_template", "templates", "提示"},
  {"arry_text", 73, kind::float_text_template, "battle_number_template", "templates", "战斗数字"},
};
// clang-format on
}  // namespace

std::span<const row> main_rows() { return rows; }

}  // namespace app::scene_rows
