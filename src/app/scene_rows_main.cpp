// The scene rows of the head-up display, the battle, the toasts and the templates.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "hud", "", "主界面"},
  {"arry_text", slot::text::played_time, kind::text, "played_time", "hud", "游戏时间"},
  {"arry_text", slot::text::message_log, kind::text, "message_log", "hud", "系统信息"},
  {"arry_text", slot::text::map_position, kind::text, "map_position", "hud", "当前坐标"},
  {"arry_text", slot::text::map_monster, kind::text, "map_monster", "hud", "当前怪物"},

  {"arry_image", slot::image::experience_bar, kind::image, "experience_bar", "hud", "经验", true, "", 1, 1},
  {"arry_image", slot::image::stats_panel, kind::image, "stats_panel", "hud", "属性", true, "", 6},
  {"arry_text", slot::text::potion_count, kind::text, "potion_count", "hud", "血瓶"},
  {"arry_text", slot::text::gold_count, kind::text, "gold_count", "hud", "金币"},
  {"arry_text", slot::text::task_detail, kind::text, "task_detail", "hud", "任务详情"},
  {"arry_text", slot::text::main_task, kind::text, "main_task", "hud", "主线任务"},
  {"arry_text", slot::text::crystal_count, kind::text, "crystal_count", "hud", "水晶"},
  {"arry_text", slot::text::own_ranking, kind::text, "own_ranking", "hud", "我的排名"},

  {"", 0, kind::panel, "battle", "", "战斗"},
  {"arry_image", slot::image::player_health, kind::health_panel, "player_health", "battle", "我方血量"},
  {"arry_image", slot::image::enemy_health, kind::health_panel, "enemy_health", "battle", "敌方血量"},
  {"arry_Skelet", slot::figure::player_figure, kind::figure, "player_figure", "battle", "角色", true, "", 0, 0, -141, -128},
  {"arry_Skelet", slot::figure::enemy_figure, kind::figure, "enemy_figure", "battle", "怪物", true, "", 0, 0, 108, -128},
  {"arry_image", slot::image::projectiles, kind::projectiles, "projectiles", "battle", "飞剑"},
  {"arry_image", slot::image::hit_effect, kind::hit_effect, "hit_effect", "battle", "打击"},
  {"funqin_sz", slot::parent::battle_numbers, kind::parent, "battle_numbers", "battle", "战斗数字"},

  {"arry_but", slot::but::first_start, kind::button, "first_start", "", "新手提示", false,
   "欢迎来到仙路!角色会自己战斗,你只需在战斗之间安排收获。点击关闭。"},

  {"arry_but", slot::but::pet_totals_detail, kind::button, "pet_totals_detail", "", "宠物属性详情", false, "", 11},

  {"bgm", 0, kind::audio, "music", "", "背景音乐"},
  {"sword", 0, kind::audio, "sword_sound", "", "剑声"},
  {"anniu", 0, kind::audio, "click_sound", "", "按键声"},

  {"arry_text", slot::text::toast_template, kind::toast_template, "toast_template", "templates", "提示"},
  {"arry_text", slot::text::battle_number_template, kind::float_text_template, "battle_number_template", "templates", "战斗数字"},
};

// The head-up display is a layer over the whole canvas: its stats along the top
// (0-110), the map lines at the top of the battle field, and the task lines and
// the message log on the battle page, below the page tabs; the log takes what a
// tall canvas adds. The battle field runs
// from 110 to 520: the health panels (each with the button of its attribute
// sheet) at its top, and the two figures standing on its floor, which the
// battle moves from the field's middle, as it moves the projectiles, the hit
// effect and the floating numbers. A number starts 120 units over the one hit
// and rises about 70: standing low, the figures give it the air between the
// health bars and their heads, clear of the buttons at the sides.
const place places[] = {
  // Level and health, attack and defence, speed: three rows, so that a late game's
  // eight-figure stats fit whole at a phone's smallest font.
  {"stats_panel", box(12, 2, 424, 78)},
  {"stats_panel/line0", box(0, 0, 0, 0)},
  {"stats_panel/line1", box(0, 0, 212, 26)},
  {"stats_panel/line2", box(212, 0, 212, 26)},
  {"stats_panel/line3", box(0, 26, 212, 26)},
  {"stats_panel/line4", box(212, 26, 212, 26)},
  {"stats_panel/line5", box(0, 52, 212, 26)},
  {"experience_bar", box(12, 82, 424, 26)},
  {"experience_bar/line0", inset(0)},
  {"gold_count", box(448, 6, 136, 30)},
  {"crystal_count", box(588, 6, 124, 30)},
  {"potion_count", box(448, 40, 136, 30)},
  {"own_ranking", box(588, 40, 124, 30)},
  {"played_time", box(448, 76, 264, 28)},
  {"map_position", box(252, 150, 220, 26)},
  {"map_monster", box(480, 150, 228, 26)},
  {"main_task", box(12, 592, 516, 44)},
  {"task_detail", box(12, 642, 696, 170)},
  {"message_log", down_to(12, 818, 696, 126)},

  {"battle", band(110, 410)},
  {"player_health", box(12, 70, 330, 60)},
  {"enemy_health", box(378, 70, 330, 60)},
  {"player_stats", box(208, 2, 118, 28)},
  {"enemy_stats", box(208, 2, 118, 28)},
  {"player_health/name_line", box(8, 2, 196, 28)},
  {"player_health/health_bar", box(8, 32, 314, 22)},
  {"player_health/health_line", box(8, 32, 314, 22)},
  {"player_health/frame", box(0, 0, 0, 0)},
  {"player_health/icon", box(0, 0, 0, 0)},
  {"player_health/shield", box(8, 32, 314, 22)},
  {"enemy_health/name_line", box(8, 2, 196, 28)},
  {"enemy_health/health_bar", box(8, 32, 314, 22)},
  {"enemy_health/health_line", box(8, 32, 314, 22)},
  {"enemy_health/frame", box(0, 0, 0, 0)},
  {"enemy_health/icon", box(0, 0, 0, 0)},
  {"enemy_health/shield", box(8, 32, 314, 22)},
  {"player_figure", middle(130, 150)},
  {"enemy_figure", middle(130, 150)},
  {"projectiles/player_projectile", middle(72, 24)},
  {"projectiles/enemy_projectile", middle(72, 24)},
  {"hit_effect", middle(140, 140)},
  {"battle_number_template", middle(240, 44)},

  {"first_start", middle(600, 360)},
  {"pet_totals_detail", middle(640, 660), row_list(52, 6)},
  {"toast_template", middle(620, 72)},
  {"toast_template/message", inset(0)},
};
// clang-format on
}  // namespace

table main_loop() { return {rows, places}; }

}  // namespace app::scene_rows
