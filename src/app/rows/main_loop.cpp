// The main screen (screen/main_loop.cpp, screen/startup.cpp): the head-up
// display, the battle view, the first-start notice, the sounds and the
// templates of a toast and a floating battle number.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  // The screen's parts in the order a screen reader and the Tab key go through
  // them, which is the screen's: the head, the map lines, the battle, the task
  // lines and the log; then the battle entries (rows/map_travel.cpp) and the
  // menu (rows/menu.cpp). Later parts are drawn over earlier ones.
  {.what = kind::panel, .name = "hud", .parent = "", .label = "主界面"},
  {.slot = slot::image::stats_panel, .what = kind::image, .name = "stats_panel", .parent = "hud", .label = "属性", .child_texts = 6},
  {.slot = slot::image::experience_bar, .what = kind::image, .name = "experience_bar", .parent = "hud", .label = "经验", .child_texts = 1, .child_images = 1},
  {.slot = slot::text::gold_count, .what = kind::text, .name = "gold_count", .parent = "hud", .label = "金币"},
  {.slot = slot::text::crystal_count, .what = kind::text, .name = "crystal_count", .parent = "hud", .label = "水晶"},
  {.slot = slot::text::potion_count, .what = kind::text, .name = "potion_count", .parent = "hud", .label = "血瓶"},
  {.slot = slot::text::own_ranking, .what = kind::text, .name = "own_ranking", .parent = "hud", .label = "我的排名"},
  {.slot = slot::text::played_time, .what = kind::text, .name = "played_time", .parent = "hud", .label = "游戏时间"},
  {.slot = slot::text::map_position, .what = kind::text, .name = "map_position", .parent = "hud", .label = "当前坐标"},
  {.slot = slot::text::map_monster, .what = kind::text, .name = "map_monster", .parent = "hud", .label = "当前怪物"},

  {.what = kind::panel, .name = "map_area", .parent = "", .label = "地图"},

  {.what = kind::panel, .name = "battle", .parent = "", .label = "战斗"},
  {.slot = slot::image::player_health, .what = kind::health_panel, .name = "player_health", .parent = "battle", .label = "我方血量"},
  {.slot = slot::image::enemy_health, .what = kind::health_panel, .name = "enemy_health", .parent = "battle", .label = "敌方血量"},
  {.slot = slot::figure::player_figure, .what = kind::figure, .name = "player_figure", .parent = "battle", .label = "角色", .x = -141, .y = -128},
  {.slot = slot::figure::enemy_figure, .what = kind::figure, .name = "enemy_figure", .parent = "battle", .label = "怪物", .x = 108, .y = -128},
  {.slot = slot::image::projectiles, .what = kind::projectiles, .name = "projectiles", .parent = "battle", .label = "飞剑"},
  {.slot = slot::image::hit_effect, .what = kind::hit_effect, .name = "hit_effect", .parent = "battle", .label = "打击"},
  {.slot = slot::parent::battle_numbers, .what = kind::parent, .name = "battle_numbers", .parent = "battle", .label = "战斗数字"},

  {.what = kind::panel, .name = "battle_log", .parent = "", .label = "任务与信息"},
  {.slot = slot::text::main_task, .what = kind::text, .name = "main_task", .parent = "battle_log", .label = "主线任务"},
  {.slot = slot::text::task_detail, .what = kind::text, .name = "task_detail", .parent = "battle_log", .label = "任务详情"},
  {.slot = slot::text::message_log, .what = kind::text, .name = "message_log", .parent = "battle_log", .label = "系统信息"},

  {.what = kind::panel, .name = "battle_entries", .parent = "", .label = "副本"},

  {.slot = slot::but::first_start, .what = kind::button, .name = "first_start", .parent = "", .label = "新手提示", .shown = false,
   .text = "欢迎来到仙路!角色会自己战斗,你只需在战斗之间安排收获。点击关闭。"},

  {.slot = slot::sound::music, .what = kind::audio, .name = "music", .parent = "", .label = "背景音乐"},
  {.slot = slot::sound::sword, .what = kind::audio, .name = "sword_sound", .parent = "", .label = "剑声"},
  {.slot = slot::sound::click, .what = kind::audio, .name = "click_sound", .parent = "", .label = "按键声"},

  {.slot = slot::text::toast_template, .what = kind::toast_template, .name = "toast_template", .parent = "templates", .label = "提示"},
  {.slot = slot::text::battle_number_template, .what = kind::float_text_template, .name = "battle_number_template", .parent = "templates", .label = "战斗数字"},
};

// The head-up display is a layer over the whole canvas: its stats along the top
// (0-110) and the map lines at the top of the battle field. The battle log is
// another, under the battle: the task lines and the message log on the battle
// page, below the page tabs; the log takes the page area's part of what a tall
// canvas adds. The battle field runs from 110 to 520, and on a tall canvas
// takes its part of the extra height: the health panels at its top, and the
// two figures standing on its floor, which the battle moves from the middle of
// the field's lowest 410 units, as it moves the
// projectiles, the hit effect and the floating numbers. A panel's name line
// takes its whole width, as the longest the game makes (a mine guard of floor
// 2999, elite, with its level) needs all of it at a small phone's smallest
// font; the button of its attribute sheet stands under the bar at its outer
// end, heading the column of buttons at that side (toward the other fighter it
// would stand where the floating numbers rise). A number starts 120 units
// over the one hit and rises about 70: standing low, the figures give it the
// air between the health bars and their heads, clear of the buttons at the
// sides.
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
  {"main_task", sharing(12, 516, 592, 636, battle_share, battle_share)},
  {"task_detail", sharing(12, 696, 642, 812, battle_share, battle_share)},
  {"message_log", sharing(12, 696, 818, 1154, battle_share, 1)},

  {"battle", sharing_band(110, 520, 0, battle_share)},
  {"player_health", box(12, 70, 330, 92)},
  {"enemy_health", box(378, 70, 330, 92)},
  {"player_stats", box(0, 62, 126, 30)},
  {"enemy_stats", box(168, 62, 162, 30)},
  {"player_health/name_line", box(8, 2, 314, 28)},
  {"player_health/health_bar", box(8, 32, 314, 22)},
  {"player_health/health_line", box(8, 32, 314, 22)},
  {"player_health/frame", box(0, 0, 0, 0)},
  {"player_health/icon", box(0, 0, 0, 0)},
  {"player_health/shield", box(8, 32, 314, 22)},
  {"enemy_health/name_line", box(8, 2, 314, 28)},
  {"enemy_health/health_bar", box(8, 32, 314, 22)},
  {"enemy_health/health_line", box(8, 32, 314, 22)},
  {"enemy_health/frame", box(0, 0, 0, 0)},
  {"enemy_health/icon", box(0, 0, 0, 0)},
  {"enemy_health/shield", box(8, 32, 314, 22)},
  {"player_figure", over_bottom(130, 150, 205)},
  {"battle_numbers", bottom_band(410)},
  {"projectiles", bottom_band(410)},
  {"enemy_figure", over_bottom(130, 150, 205)},
  {"projectiles/player_projectile", middle(72, 24)},
  {"projectiles/enemy_projectile", middle(72, 24)},
  {"hit_effect", over_bottom(140, 140, 205)},
  {"battle_number_template", middle(240, 44)},

  {"first_start", middle(600, 360)},
  {"toast_template", middle(620, 72)},
  {"toast_template/message", inset(0)},
};
// clang-format on
}  // namespace

table main_loop() { return {rows, places}; }

}  // namespace app::scene_rows
