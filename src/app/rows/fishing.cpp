// Fishing: the pond, the catch, the fish tank and the fish sale.
#include "content/fishing.h"

#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {.what = kind::panel, .name = "fishing_controls", .parent = "features", .label = "钓鱼"},
  {.slot = slot::but2::fish_tank_panel, .what = kind::button, .name = "fish_tank_panel", .parent = "fishing_controls", .label = "鱼缸面板", .shown = false},
  {.slot = slot::but2::fishing_catch_panel, .what = kind::button, .name = "fishing_catch_panel", .parent = "fishing_controls", .label = "钓获", .shown = false},
  {.slot = slot::but2::fish_pond_panel, .what = kind::button, .name = "fish_pond_panel", .parent = "fishing_controls", .label = "鱼塘面板", .shown = false},
  {.slot = slot::but2::fish_sale_panel, .what = kind::button, .name = "fish_sale_panel", .parent = "fishing_controls", .label = "卖鱼面板", .shown = false},
  // Inside the pond, the catch, the fish-tank and the sale panels. The identity
  // check writes the player's age into the fish-tank detail text as well.
  {.slot = slot::text::fishing_line_length, .what = kind::text, .name = "fishing_line_length", .parent = "fish_pond_panel", .label = "鱼线长度"},
  {.slot = slot::image::fishing_float, .what = kind::image, .name = "fishing_float", .parent = "fish_pond_panel", .label = "鱼漂"},
  {.slot = slot::image::fishing_catch_bar, .what = kind::bar, .name = "fishing_catch_bar", .parent = "fish_pond_panel", .label = "上钩几率"},
  {.slot = slot::image::fishing_deep_bar, .what = kind::bar, .name = "fishing_deep_bar", .parent = "fish_pond_panel", .label = "深水"},
  {.slot = slot::text::fishing_rod, .what = kind::text, .name = "fishing_rod", .parent = "fish_pond_panel", .label = "鱼竿"},
  {.slot = slot::text::fishing_energy, .what = kind::text, .name = "fishing_energy", .parent = "fish_pond_panel", .label = "精力"},
  {.slot = slot::input::fishing_energy_input, .what = kind::count_input, .name = "fishing_energy_input", .parent = "fish_pond_panel", .label = "消耗精力", .enter = slot::but2::fishing_cast},
  {.slot = slot::but2::fishing_cast, .what = kind::button, .name = "fishing_cast", .parent = "fish_pond_panel", .label = "抛竿/收竿", .text = "开始钓鱼"},
  {.slot = slot::but2::fish_pond_close, .what = kind::button, .name = "fish_pond_close", .parent = "fish_pond_panel", .label = "关闭鱼塘", .text = "关闭鱼塘"},
  {.slot = slot::text::fishing_catches, .what = kind::text, .name = "fishing_catches", .parent = "fishing_catch_panel", .label = "钓获"},
  {.slot = slot::but2::fish_tank_upgrade, .what = kind::button, .name = "fish_tank_upgrade", .parent = "fish_tank_panel", .label = "鱼缸升级", .text = "鱼缸升级"},
  {.slot = slot::text::fish_bonus_detail, .what = kind::text, .name = "fish_bonus_detail", .parent = "fish_tank_panel", .label = "鱼缸加成详情"},
  {.slot = slot::input::fish_sale_amount, .what = kind::count_input, .name = "fish_sale_amount", .parent = "fish_sale_panel", .label = "出售数量", .enter = slot::but2::fish_sell},
  {.slot = slot::but2::fish_sell, .what = kind::button, .name = "fish_sell", .parent = "fish_sale_panel", .label = "卖鱼", .text = "卖鱼"},
  {.slot = slot::image::fish_bonuses, .what = kind::image_panel, .name = "fish_bonuses", .parent = "fish_tank_panel", .label = "鱼缸加成"},
  {.slot = slot::parent::fish_tank_rows, .what = kind::parent, .name = "fish_tank_rows", .parent = "fish_tank_panel", .label = "鱼缸"},
  {.slot = slot::but2::fish_tank_entry, .what = kind::list_template, .name = "fish_tank_entry", .parent = "templates", .label = "鱼缸", .child_texts = 2},
};

// The pond is stacked from the top: texts and the energy field end at 104 + 52 = 156, and the
// first bar starts at 704, which leaves the middle free for the float, given only a size and
// centred. The tank's bonuses are a grid four across in a box 164 high. Two lines of 76 take 152,
// so eight cells fit; a ninth would open a third line, which needs at least 228 and would run past
// the detail text's top at 196. The cells have no places here because with_bonus_buttons() adds
// them.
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

// Differs from battlefield() and guild() in that the constant arrays are only the starting point:
// the bonus buttons are added to them by count, so the result has to be built at run time. To
// change a fixed control edit rows and places above; the bonus buttons follow from the arguments
// below.
table fishing() {
  // Built on the first call and kept for the rest of the program, so later calls do not add the
  // buttons again. The static also matters for lifetime: a plain local would be destroyed on
  // return, along with any names made for the buttons that the returned table may still refer to.
  // The button count is the size of globe::yu_need, read once here, so the two cannot drift apart,
  // but a longer yu_need also needs room in the fish_bonuses grid. "fish_bonuses" must match the
  // .name of the image_panel row.
  static const made_table t =
      with_bonus_buttons({rows, places}, "fish_bonuses", "fish_bonus", "鱼缸加成", globe::yu_need.size());
  // The function returns a table while t is a made_table, so this line converts on each call; the
  // built object itself stays in the static.
  return t;
}

}  // namespace app::scene_rows
