// Fishing: the pond, the catch, the fish tank and the fish sale.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "fishing_controls", "features", "钓鱼"},
  {"arry_but2", slot::but2::fish_tank_panel, kind::button, "b2_8", "fishing_controls", "鱼缸面板", false, ""},
  {"arry_but2", slot::but2::fish_tank_open, kind::button, "b2_10", "battle_entries", "鱼缸", true, "鱼缸"},
  {"arry_but2", slot::but2::fishing_catch_panel, kind::button, "b2_11", "fishing_controls", "钓获", false, ""},
  {"arry_but2", slot::but2::fish_pond_open, kind::button, "b2_12", "battle_entries", "鱼塘", true, "鱼塘"},
  {"arry_but2", slot::but2::fish_pond_panel, kind::button, "b2_13", "fishing_controls", "鱼塘面板", false, ""},
  {"arry_but2", slot::but2::fish_sale_panel, kind::button, "b2_17", "fishing_controls", "卖鱼面板", false, ""},
  // Inside the pond, the catch, the fish-tank and the sale panels. The identity
  // check writes the player's age into the fish-tank detail text as well.
  {"arry_text", slot::text::fishing_line_length, kind::text, "fishing_line_length", "b2_13", "鱼线长度"},
  {"arry_image", slot::image::fishing_float, kind::image, "fishing_float", "b2_13", "鱼漂"},
  {"arry_image", slot::image::fishing_catch_bar, kind::bar, "fishing_catch_bar", "b2_13", "上钩几率"},
  {"arry_image", slot::image::fishing_deep_bar, kind::bar, "fishing_deep_bar", "b2_13", "深水"},
  {"arry_text", slot::text::fishing_rod, kind::text, "fishing_rod", "b2_13", "鱼竿"},
  {"arry_text", slot::text::fishing_energy, kind::text, "fishing_energy", "b2_13", "精力"},
  {"arry_Input", slot::input::fishing_energy_input, kind::count_input, "fishing_energy_input", "b2_13", "消耗精力"},
  {"arry_but2", slot::but2::fishing_cast, kind::button, "b2_6", "b2_13", "抛竿/收竿", true, "开始钓鱼"},
  {"arry_but2", slot::but2::fish_pond_close, kind::button, "b2_14", "b2_13", "关闭鱼塘", true, "关闭鱼塘"},
  {"arry_text", slot::text::fishing_catches, kind::text, "fishing_catches", "b2_11", "钓获"},
  {"arry_but2", slot::but2::fish_tank_upgrade, kind::button, "b2_15", "b2_8", "鱼缸升级", true, "鱼缸升级"},
  {"arry_text", slot::text::fish_bonus_detail, kind::text, "fish_bonus_detail", "b2_8", "鱼缸加成详情"},
  {"arry_Input", slot::input::fish_sale_amount, kind::count_input, "fish_sale_amount", "b2_17", "出售数量"},
  {"arry_but2", slot::but2::fish_sell, kind::button, "b2_16", "b2_17", "卖鱼", true, "卖鱼"},
  {"arry_image", slot::image::fish_bonuses, kind::image_panel, "fish_bonuses", "b2_8", "鱼缸加成"},
  {"", 0, kind::button, "fish_bonus_0", "fish_bonuses", "鱼缸加成", true, "加成1"},
  {"", 0, kind::button, "fish_bonus_1", "fish_bonuses", "鱼缸加成", true, "加成2"},
  {"", 0, kind::button, "fish_bonus_2", "fish_bonuses", "鱼缸加成", true, "加成3"},
  {"", 0, kind::button, "fish_bonus_3", "fish_bonuses", "鱼缸加成", true, "加成4"},
  {"", 0, kind::button, "fish_bonus_4", "fish_bonuses", "鱼缸加成", true, "加成5"},
  {"", 0, kind::button, "fish_bonus_5", "fish_bonuses", "鱼缸加成", true, "加成6"},
  {"", 0, kind::button, "fish_bonus_6", "fish_bonuses", "鱼缸加成", true, "加成7"},
  {"funqin_sz", slot::parent::fish_tank_rows, kind::parent, "fish_tank_rows", "b2_8", "鱼缸"},
  {"arry_but2", slot::but2::fish_tank_entry, kind::list_template, "fish_tank_entry", "templates", "鱼缸", true, "", 2},
};

const place places[] = {
  {"b2_13", middle(680, 900)},
  {"b2_14", box(540, 12, 128, 48)},
  {"fishing_rod", box(20, 12, 500, 40)},
  {"fishing_line_length", box(20, 60, 320, 36)},
  {"fishing_energy", box(350, 60, 310, 36)},
  {"fishing_energy_input", box(20, 104, 400, 52)},
  {"fishing_float", middle(48, 48)},
  {"fishing_catch_bar", box(20, 704, 640, 24)},
  {"fishing_deep_bar", box(20, 740, 640, 24)},
  {"b2_6", box(210, 796, 260, 72)},
  {"b2_11", middle(560, 400)},
  {"fishing_catches", box(24, 40, 512, 320)},
  {"b2_8", middle(680, 1040)},
  {"fish_bonuses", box(20, 20, 640, 164), grid(152, 76, 4)},
  {"fish_bonus_detail", box(20, 196, 640, 120)},
  {"b2_15", box(200, 324, 280, 60)},
  {"fish_tank_rows", box(20, 400, 640, 620), row_list(64, 6)},
  {"fish_tank_entry/line0", box(12, 4, 400, 56)},
  {"fish_tank_entry/line1", box(420, 4, 208, 56)},
  {"fish_tank_entry/action", box(0, 0, 0, 0)},
  {"b2_17", middle(560, 340)},
  {"fish_sale_amount", box(40, 90, 480, 56)},
  {"b2_16", box(160, 200, 240, 64)},
};
// clang-format on
}  // namespace

table fishing() { return {rows, places}; }

}  // namespace app::scene_rows
