// Map travel (screen/map_travel.cpp): the map header, the direction buttons
// and the battle entry panels.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {.slot = slot::text::map_name, .what = kind::text, .name = "map_name", .parent = "map_area", .label = "地名"},
  // Each direction button shows the neighbour's name; start-up draws them.
  {.slot = slot::but::go_up, .what = kind::button, .name = "go_up", .parent = "map_area", .label = "向上走", .text = "上"},
  {.slot = slot::text::map_header, .what = kind::text, .name = "map_header", .parent = "map_area", .label = "当前地图"},
  {.slot = slot::but::go_down, .what = kind::button, .name = "go_down", .parent = "map_area", .label = "向下走", .text = "下"},
  {.slot = slot::but::go_left, .what = kind::button, .name = "go_left", .parent = "map_area", .label = "向左走", .text = "左"},
  {.slot = slot::but::go_right, .what = kind::button, .name = "go_right", .parent = "map_area", .label = "向右走", .text = "右"},

  // The two columns of the places a player goes from here, each read top to bottom, the left one first.
  {.slot = slot::but::mine_open, .what = kind::button, .name = "mine_open", .parent = "battle_entries", .label = "晶矿", .text = "晶矿"},
  {.slot = slot::but2::temple_open, .what = kind::button, .name = "temple_open", .parent = "battle_entries", .label = "神庙", .text = "神庙"},
  {.slot = slot::but2::fish_pond_open, .what = kind::button, .name = "fish_pond_open", .parent = "battle_entries", .label = "鱼塘", .text = "鱼塘"},
  {.slot = slot::but2::fish_tank_open, .what = kind::button, .name = "fish_tank_open", .parent = "battle_entries", .label = "鱼缸", .text = "鱼缸"},
  {.slot = slot::but::soul_hall_open, .what = kind::button, .name = "soul_hall_open", .parent = "battle_entries", .label = "武魂殿", .text = "武魂殿"},
  {.slot = slot::but2::wenyao_open, .what = kind::button, .name = "wenyao_open", .parent = "battle_entries", .label = "问妖", .text = "问妖"},
  {.slot = slot::but2::report, .what = kind::button, .name = "report", .parent = "battle_entries", .label = "举报", .text = "举报"},
  {.slot = slot::but2::mist_open, .what = kind::button, .name = "mist_open", .parent = "battle_entries", .label = "迷雾森林", .text = "迷雾森林"},
  {.slot = slot::but2::battlefield_open, .what = kind::button, .name = "battlefield_open", .parent = "battle_entries", .label = "轮回战场", .text = "轮回战场"},
  {.slot = slot::but2::ruins_open, .what = kind::button, .name = "ruins_open", .parent = "battle_entries", .label = "古神遗迹", .text = "古神遗迹"},
  {.slot = slot::but2::gushen_open, .what = kind::button, .name = "gushen_open", .parent = "battle_entries", .label = "古神战场", .text = "古神战场"},
  {.slot = slot::but2::rankings_open, .what = kind::hidden_button, .name = "rankings_open", .parent = "battle_entries", .label = "排行榜", .shown = false, .text = "排行榜"},
  {.slot = slot::but2::upload_battle, .what = kind::button, .name = "upload_battle", .parent = "battle_entries", .label = "上传战斗数据", .text = "上传战斗数据"},
  {.slot = slot::but2::ranking_search, .what = kind::button, .name = "ranking_search_button", .parent = "battle_entries", .label = "搜索排行", .text = "搜索排行"},

  // The panels; a tap on a panel closes it, except the temple panel, which has a close button.
  {.slot = slot::but::boss_panel, .what = kind::button, .name = "boss_panel", .parent = "", .label = "Boss", .shown = false},
  {.slot = slot::text::boss_place, .what = kind::text, .name = "boss_place", .parent = "boss_panel", .label = "Boss所在地"},
  {.slot = slot::text::boss_info, .what = kind::text, .name = "boss_info", .parent = "boss_panel", .label = "Boss信息"},
  {.slot = slot::but::boss_fight, .what = kind::button, .name = "boss_fight", .parent = "boss_panel", .label = "挑战Boss", .text = "挑战Boss"},

  {.slot = slot::but::mine_panel, .what = kind::button, .name = "mine_panel", .parent = "", .label = "晶矿挑战", .shown = false, .text = "晶矿"},
  {.slot = slot::but::mine_fight, .what = kind::button, .name = "mine_fight", .parent = "mine_panel", .label = "挑战晶矿", .text = "挑战"},

  {.slot = slot::but2::ruins_panel, .what = kind::button, .name = "ruins_panel", .parent = "", .label = "古神遗迹入口", .shown = false},
  {.slot = slot::text::ruins_floor, .what = kind::text, .name = "ruins_floor", .parent = "ruins_panel", .label = "遗迹层数"},
  {.slot = slot::but2::ruins_fight, .what = kind::button, .name = "ruins_fight", .parent = "ruins_panel", .label = "挑战遗迹", .text = "挑战"},

  {.slot = slot::but2::mist_panel, .what = kind::button, .name = "mist_panel", .parent = "", .label = "迷雾森林入口", .shown = false},
  {.slot = slot::text::mist_floor, .what = kind::text, .name = "mist_floor", .parent = "mist_panel", .label = "迷雾层数"},
  {.slot = slot::but2::mist_fight, .what = kind::button, .name = "mist_fight", .parent = "mist_panel", .label = "挑战迷雾", .text = "挑战"},

  {.slot = slot::but2::battlefield_panel, .what = kind::button, .name = "battlefield_panel", .parent = "", .label = "轮回战场", .shown = false},
  {.slot = slot::text::battlefield_fights_left, .what = kind::text, .name = "battlefield_fights_left", .parent = "battlefield_panel", .label = "剩余战斗次数"},
  {.slot = slot::parent::battlefield_floors, .what = kind::parent, .name = "battlefield_floors", .parent = "battlefield_panel", .label = "战场层数"},

  {.slot = slot::but2::temple_panel, .what = kind::button, .name = "temple_panel", .parent = "", .label = "神庙", .shown = false},
  {.slot = slot::parent::temple_rows, .what = kind::parent, .name = "temple_rows", .parent = "temple_panel", .label = "神庙列表"},
  {.slot = slot::but2::temple_close, .what = kind::button, .name = "temple_close", .parent = "temple_panel", .label = "关闭神庙", .text = "关闭"},

  // Row templates: texts name, floor, effect and the fight button of a temple;
  // texts floor, gain and one button per difficulty of a battlefield floor.
  {.slot = slot::but2::temple_row_template, .what = kind::button, .name = "temple_row_template", .parent = "templates", .label = "神庙", .child_texts = 3},
  {.what = kind::button, .name = "temple_row_fight", .parent = "temple_row_template", .label = "挑战神庙", .text = "挑战"},
  {.slot = slot::image::battlefield_floor_template, .what = kind::image, .name = "battlefield_floor_template", .parent = "templates", .label = "战场层", .child_texts = 2},
  {.what = kind::button, .name = "battlefield_easy", .parent = "battlefield_floor_template", .label = "简单", .text = "简单"},
  {.what = kind::button, .name = "battlefield_normal", .parent = "battlefield_floor_template", .label = "普通", .text = "普通"},
  {.what = kind::button, .name = "battlefield_hard", .parent = "battlefield_floor_template", .label = "困难", .text = "困难"},
};

// The map and the battle entries share the battle field's rectangle (110-520):
// the place's name at its top left, the direction buttons at its edges (up at
// the top, down between the figures' feet, left and right at the sides), so
// that the floating numbers rise over the figures in clear air; beside the
// figures two columns of the places a player goes from here: the battle
// entries, the side halls and the rankings, each column under the attribute
// button of its side's health panel. The panels are cards over the whole canvas.
// On a 9:16 canvas the rows of a column lie 31 units apart, under the attribute
// button at 132; as a tall canvas grows the field, each gap below that button
// takes 11 % of the growth and what is left stays under the last row, so that
// on a 9:19.5 phone every row, the last one too, has room for a hit area of
// 24 CSS px that reaches no neighbour's.
constexpr float column_top = 163, column_pitch = 31, column_row_h = 30;
constexpr float field_h = 410;  // the battle field's height on a 9:16 canvas
constexpr platform::rect_transform column_row(float left, float w, int row) {
  const float top = column_top + column_pitch * static_cast<float>(row);
  const float share = static_cast<float>(row + 1) * 0.11f;
  return sharing(left, w, top, top + column_row_h, share, share, field_h);
}
const place places[] = {
  {"map_area", sharing_band(110, 520, 0, battle_share)},
  {"map_name", box(12, 2, 232, 34)},
  {"map_header", box(12, 40, 232, 26)},
  {"go_up", box(260, 2, 200, 34)},
  {"go_down", column_row(290, 108, 7)},
  {"go_left", column_row(8, 130, 0)},
  {"go_right", column_row(546, 166, 0)},

  {"battle_entries", sharing_band(110, 520, 0, battle_share)},
  {"mine_open", column_row(8, 130, 1)},
  {"mist_open", column_row(546, 166, 1)},
  {"temple_open", column_row(8, 130, 2)},
  {"battlefield_open", column_row(546, 166, 2)},
  {"fish_pond_open", column_row(8, 130, 3)},
  {"ruins_open", column_row(546, 166, 3)},
  {"fish_tank_open", column_row(8, 130, 4)},
  {"gushen_open", column_row(546, 166, 4)},
  {"soul_hall_open", column_row(8, 130, 5)},
  {"rankings_open", column_row(546, 166, 5)},
  {"wenyao_open", column_row(8, 130, 6)},
  {"upload_battle", column_row(546, 166, 6)},
  {"report", column_row(8, 130, 7)},
  {"ranking_search_button", column_row(546, 166, 7)},

{"boss_panel", middle(600, 460)},
  {"boss_place", box(24, 24, 552, 40)},
  {"boss_info", box(24, 72, 552, 260)},
  {"boss_fight", box(200, 360, 200, 64)},

  {"mine_panel", middle(560, 320)},
  {"mine_fight_floor", box(24, 72, 512, 80)},
  {"mine_fight", box(180, 220, 200, 64)},

  {"ruins_panel", middle(560, 320)},
  {"ruins_floor", box(24, 48, 512, 100)},
  {"ruins_fight", box(180, 220, 200, 64)},

  {"mist_panel", middle(560, 320)},
  {"mist_floor", box(24, 48, 512, 100)},
  {"mist_fight", box(180, 220, 200, 64)},

  {"battlefield_panel", middle(660, 1100)},
  {"battlefield_fights_left", box(24, 16, 612, 44)},
  {"battlefield_floors", box(16, 68, 628, 1016), row_list(96, 6)},

  {"temple_panel", middle(660, 1000)},
  {"temple_close", box(528, 12, 120, 52)},
  {"temple_rows", box(16, 76, 628, 908), row_list(100, 6)},

  {"temple_row_template/line0", box(12, 4, 440, 32)},
  {"temple_row_template/line1", box(12, 36, 440, 28)},
  {"temple_row_template/line2", box(12, 66, 440, 28)},
  {"temple_row_fight", box(500, 24, 116, 52)},
  {"battlefield_floor_template/line0", box(12, 6, 300, 40)},
  {"battlefield_floor_template/line1", box(12, 50, 300, 40)},
  {"battlefield_easy", box(318, 24, 96, 48)},
  {"battlefield_normal", box(420, 24, 96, 48)},
  {"battlefield_hard", box(522, 24, 96, 48)},
};
// clang-format on
}  // namespace

table map_travel() { return {rows, places}; }

}  // namespace app::scene_rows
