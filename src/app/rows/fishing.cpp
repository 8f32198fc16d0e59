// Fishing: the pond, the catch, the fish tank and the fish sale.
#include "content/fishing.h"

#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "fishing_controls", "features", "钓鱼"},
  {"arry_but2", slot::but2::fish_tank_panel, kind::button, "fish_tank_panel", "fishing_controls", "鱼缸面板", false, ""},
  {"arry_but2", slot::but2::fish_tank_open, kind::button, "fish_tank_open", "battle_entries", "鱼缸", true, "鱼缸"},
  {"arry_but2", slot::but2::fishing_catch_panel, kind::button, "fishing_catch_panel", "fishing_controls", "钓获", false, ""},
  {"arry_but2", slot::but2::fish_pond_open, kind::button, "fish_pond_open", "battle_entries", "鱼塘", true, "鱼塘"},
  {"arry_but2", slot::but2::fish_pond_panel, kind::button, "fish_pond_panel", "fishing_controls", "鱼塘面板", false, ""},
  {"arry_but2", slot::but2::fish_sale_panel, kind::button, "fish_sale_panel", "fishing_controls", "卖鱼面板", false, ""},
  // Inside the pond, the catch, the fish-tank and the sale panels. The identity
  // check writes the player's age into the fish-tank detail text as well.
  {"arry_text", slot::text::fishing_line_length, kind::text, "fishing_line_length", "fish_pond_panel", "鱼线长度"},
  {"arry_image", slot::image::fishing_float, kind::image, "fishing_float", "fish_pond_panel", "鱼漂"},
  {"arry_image", slot::image::fishing_catch_bar, kind::bar, "fishing_catch_bar", "fish_pond_panel", "上钩几率"},
  {"arry_image", slot::image::fishing_deep_bar, kind::bar, "fishing_deep_bar", "fish_pond_panel", "深水"},
  {"arry_text", slot::text::fishing_rod, kind::text, "fishing_rod", "fish_pond_panel", "鱼竿"},
  {"arry_text", slot::text::fishing_energy, kind::text, "fishing_energy", "fish_pond_panel", "精力"},
  {"arry_Input", slot::input::fishing_energy_input, kind::count_input, "fishing_energy_input", "fish_pond_panel", "消耗精力"},
  {"arry_but2", slot::but2::fishing_cast, kind::button, "fishing_cast", "fish_pond_panel", "抛竿/收竿", true, "开始钓鱼"},
  {"arry_but2", slot::but2::fish_pond_close, kind::button, "fish_pond_close", "fish_pond_panel", "关闭鱼塘", true, "关闭鱼塘"},
  {"arry_text", slot::text::fishing_catches, kind::text, "fishing_catches", "fishing_catch_panel", "钓获"},
  {"arry_but2", slot::but2::fish_tank_upgrade, kind::button, "fish_tank_upgrade", "fish_tank_panel", "鱼缸升级", true, "鱼缸升级"},
  {"arry_text", slot::text::fish_bonus_detail, kind::text, "fish_bonus_detail", "fish_tank_panel", "鱼缸加成详情"},
  {"arry_Input", slot::input::fish_sale_amount, kind::count_input, "fish_sale_amount", "fish_sale_panel", "出售数量"},
  {"arry_but2", slot::but2::fish_sell, kind::button, "fish_sell", "fish_sale_panel", "卖鱼", true, "卖鱼"},
  {"arry_image", slot::image::fish_bonuses, kind::image_panel, "fish_bonuses", "fish_tank_panel", "鱼缸加成"},
  {"funqin_sz", slot::parent::fish_tank_rows, kind::parent, "fish_tank_rows", "fish_tank_panel", "鱼缸"},
  {"arry_but2", slot::but2::fish_tank_entry, kind::list_template, "fish_tank_entry", "templates", "鱼缸", true, "", 2},
};

const place places[] = {
  {"fish_pond_panel", middle(680, 900)},
  {"fish_pond_close", box(540, 12, 128, 48)},
  {"fishing_rod", box(20, 12, 500, 40)},
  {"fishing_line_length", box(20, 60, 320, 36)},
  {"fishing_energy", box(350, 60, 310, 36)},
  {"fishing_energy_input", box(20, 104, 400, 52)},
  {"fishing_float", middle(48, 48)},
  {"fishing_catch_bar", box(20, 704, 640, 24)},
  {"fishing_deep_bar", box(20, 740, 640, 24)},
  {"fishing_cast", box(210, 796, 260, 72)},
  {"fishing_catch_panel", middle(560, 400)},
  {"fishing_catches", box(24, 40, 512, 320)},
  {"fish_tank_panel", middle(680, 1040)},
  {"fish_bonuses", box(20, 20, 640, 164), grid(152, 76, 4)},
  {"fish_bonus_detail", box(20, 196, 640, 120)},
  {"fish_tank_upgrade", box(200, 324, 280, 60)},
  {"fish_tank_rows", box(20, 400, 640, 620), row_list(64, 6)},
  {"fish_tank_entry/line0", box(12, 4, 400, 56)},
  {"fish_tank_entry/line1", box(420, 4, 208, 56)},
  {"fish_tank_entry/action", box(0, 0, 0, 0)},
  {"fish_sale_panel", middle(560, 340)},
  {"fish_sale_amount", box(40, 90, 480, 56)},
  {"fish_sell", box(160, 200, 240, 64)},
};
// clang-format on
}  // namespace

table fishing() {
  static const made_table t =
      with_bonus_buttons({rows, places}, "fish_bonuses", "fish_bonus", "鱼缸加成", globe::yu_need.size());
  return t;
}

}  // namespace app::scene_rows
