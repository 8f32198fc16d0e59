// The scene rows of the map header, the direction buttons and the battle entry panels.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "map_area", "", "地图"},
  {"arry_text", slot::text::map_header, kind::text, "map_header", "map_area", "当前地图"},
  {"arry_text", slot::text::map_name, kind::text, "map_name", "map_area", "地名"},
  // Each direction button shows the neighbour's name; start-up draws them.
  {"arry_but", slot::but::go_up, kind::button, "go_up", "map_area", "向上走", true, "上"},
  {"arry_but", slot::but::go_down, kind::button, "go_down", "map_area", "向下走", true, "下"},
  {"arry_but", slot::but::go_left, kind::button, "go_left", "map_area", "向左走", true, "左"},
  {"arry_but", slot::but::go_right, kind::button, "go_right", "map_area", "向右走", true, "右"},

  {"", 0, kind::panel, "battle_entries", "", "副本"},
  {"arry_but", slot::but::mine_open, kind::button, "mine_open", "battle_entries", "晶矿", true, "晶矿"},
  {"arry_but2", slot::but2::temple_open, kind::button, "temple_open", "battle_entries", "神庙", true, "神庙"},
  {"arry_but2", slot::but2::ruins_open, kind::button, "ruins_open", "battle_entries", "古神遗迹", true, "古神遗迹"},
  {"arry_but2", slot::but2::mist_open, kind::button, "mist_open", "battle_entries", "迷雾森林", true, "迷雾森林"},
  {"arry_but2", slot::but2::battlefield_open, kind::button, "battlefield_open", "battle_entries", "轮回战场", true, "轮回战场"},

  // The panels; a tap on a panel closes it, except the temple panel, which has a close button.
  {"arry_but", slot::but::boss_panel, kind::button, "boss_panel", "", "Boss", false},
  {"arry_text", slot::text::boss_place, kind::text, "boss_place", "boss_panel", "Boss所在地"},
  {"arry_text", slot::text::boss_info, kind::text, "boss_info", "boss_panel", "Boss信息"},
  {"arry_but", slot::but::boss_fight, kind::button, "boss_fight", "boss_panel", "挑战Boss", true, "挑战Boss"},

  {"arry_but", slot::but::mine_panel, kind::button, "mine_panel", "", "晶矿挑战", false, "晶矿"},
  {"arry_but", slot::but::mine_fight, kind::button, "mine_fight", "mine_panel", "挑战晶矿", true, "挑战"},

  {"arry_but2", slot::but2::ruins_panel, kind::button, "ruins_panel", "", "古神遗迹入口", false},
  {"arry_text", slot::text::ruins_floor, kind::text, "ruins_floor", "ruins_panel", "遗迹层数"},
  {"arry_but2", slot::but2::ruins_fight, kind::button, "ruins_fight", "ruins_panel", "挑战遗迹", true, "挑战"},

  {"arry_but2", slot::but2::mist_panel, kind::button, "mist_panel", "", "迷雾森林入口", false},
  {"arry_text", slot::text::mist_floor, kind::text, "mist_floor", "mist_panel", "迷雾层数"},
  {"arry_but2", slot::but2::mist_fight, kind::button, "mist_fight", "mist_panel", "挑战迷雾", true, "挑战"},

  {"arry_but2", slot::but2::battlefield_panel, kind::button, "battlefield_panel", "", "轮回战场", false},
  {"arry_text", slot::text::battlefield_fights_left, kind::text, "battlefield_fights_left", "battlefield_panel", "剩余战斗次数"},
  {"funqin_sz", slot::parent::battlefield_floors, kind::parent, "battlefield_floors", "battlefield_panel", "战场层数"},

  {"arry_but2", slot::but2::temple_panel, kind::button, "temple_panel", "", "神庙", false},
  {"funqin_sz", slot::parent::temple_rows, kind::parent, "temple_rows", "temple_panel", "神庙列表"},
  {"arry_but2", slot::but2::temple_close, kind::button, "temple_close", "temple_panel", "关闭神庙", true, "关闭"},

  // Row templates: texts name, floor, effect and the fight button of a temple;
  // texts floor, gain and one button per difficulty of a battlefield floor.
  {"arry_but2", slot::but2::temple_row_template, kind::button, "temple_row_template", "templates", "神庙", true, "", 3},
  {"", 0, kind::button, "temple_row_fight", "temple_row_template", "挑战神庙", true, "挑战"},
  {"arry_image", slot::image::battlefield_floor_template, kind::image, "battlefield_floor_template", "templates", "战场层", true, "", 2},
  {"", 0, kind::button, "battlefield_easy", "battlefield_floor_template", "简单", true, "简单"},
  {"", 0, kind::button, "battlefield_normal", "battlefield_floor_template", "普通", true, "普通"},
  {"", 0, kind::button, "battlefield_hard", "battlefield_floor_template", "困难", true, "困难"},
};

// The map and the battle entries share the battle field's rectangle (110-520):
// the place's name at its top left, the direction buttons at its edges (up at
// the top, down between the figures' feet, left and right at the sides), so
// that the floating numbers rise over the figures in clear air; beside the
// figures two columns of the places a player goes from here: the battle
// entries, the side halls and the rankings. The
// panels are cards over the whole canvas.
const place places[] = {
  {"map_area", band(110, 410)},
  {"map_name", box(12, 2, 232, 34)},
  {"map_header", box(12, 40, 232, 26)},
  {"go_up", box(260, 2, 200, 34)},
  {"go_down", box(290, 372, 108, 34)},
  {"go_left", box(8, 136, 130, 32)},
  {"go_right", box(546, 136, 166, 32)},

  {"battle_entries", band(110, 410)},
  {"mine_open", box(8, 170, 130, 32)},
  {"mist_open", box(546, 170, 166, 32)},
  {"temple_open", box(8, 204, 130, 32)},
  {"battlefield_open", box(546, 204, 166, 32)},
  {"fish_pond_open", box(8, 238, 130, 32)},
  {"ruins_open", box(546, 238, 166, 32)},
  {"fish_tank_open", box(8, 272, 130, 32)},
  {"gushen_open", box(546, 272, 166, 32)},
  {"soul_hall_open", box(8, 306, 130, 32)},
  {"rankings_open", box(546, 306, 166, 32)},
  {"wenyao_open", box(8, 340, 130, 32)},
  {"upload_battle", box(546, 340, 166, 32)},
  {"report", box(8, 374, 130, 32)},
  {"ranking_search_button", box(546, 374, 166, 32)},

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
