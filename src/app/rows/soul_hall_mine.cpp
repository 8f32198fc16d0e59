// The soul hall and the crystal mine.
#include "app/scene_rows.h"
#include "content/soul_hall.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {.what = kind::panel, .name = "soul_hall_controls", .parent = "features", .label = "武魂殿"},
  {.slot = slot::but::soul_hall_panel, .what = kind::button, .name = "soul_hall_panel", .parent = "soul_hall_controls", .label = "武魂殿面板", .shown = false},
  {.slot = slot::but::soul_upgrade, .what = kind::button, .name = "soul_upgrade", .parent = "soul_hall_panel", .label = "武魂升级", .text = "武魂升级"},
  {.slot = slot::but::mine_sweep, .what = kind::button, .name = "mine_sweep", .parent = "page_mine", .label = "晶矿扫荡", .text = "晶矿扫荡"},
  {.slot = slot::text::soul_stones, .what = kind::text, .name = "soul_stones", .parent = "soul_hall_panel", .label = "魂石"},
  {.slot = slot::text::soul_bonus_detail, .what = kind::text, .name = "soul_bonus_detail", .parent = "soul_hall_panel", .label = "武魂加成详情"},
  {.slot = slot::text::soul_bonus_cost, .what = kind::text, .name = "soul_bonus_cost", .parent = "soul_hall_panel", .label = "升级花费"},
  {.slot = slot::image::soul_bonuses, .what = kind::image_panel, .name = "soul_bonuses", .parent = "soul_hall_panel", .label = "武魂加成"},
  // The crystal-mine page (its sweep button sits there too) and the fight panel.
  {.slot = slot::text::mine_floor, .what = kind::text, .name = "mine_floor", .parent = "page_mine", .label = "晶矿层数"},
  {.slot = slot::text::mine_sweep_offer, .what = kind::text, .name = "mine_sweep_offer", .parent = "page_mine", .label = "扫荡"},
  {.slot = slot::text::mine_fight_floor, .what = kind::text, .name = "mine_fight_floor", .parent = "mine_panel", .label = "晶矿层数"},
};

// The bonus buttons are placed by the grid of soul_bonuses, not by name. Four cells of 152 take
// 608 of its 640, and two lines of 144 take 288 of its 304, so eight buttons fit; a third line
// would run into soul_bonus_detail, which starts at 384, only 10 below the box.
const place places[] = {
  // The crystal-mine page; the soul hall opens from the battle field.
  {"mine_floor", box(12, 12, 696, 40)},
  {"mine_sweep_offer", box(12, 60, 520, 64)},
  {"mine_sweep", box(548, 64, 160, 56)},
  {"soul_hall_panel", middle(680, 920)},
  {"soul_stones", box(20, 20, 640, 40)},
  {"soul_bonuses", box(20, 70, 640, 304), grid(152, 144, 4)},
  {"soul_bonus_detail", box(20, 384, 640, 220)},
  {"soul_bonus_cost", box(20, 612, 640, 80)},
  {"soul_upgrade", box(200, 720, 280, 64)},
};
// clang-format on
}  // namespace

table soul_hall_mine() {
  // The number of bonus buttons follows the length of xiaoguo_int in the content, so a longer
  // table there also needs room in the grid above. The parent is passed by name and has to match
  // the soul_bonuses row. The result is made on the first call and kept for later ones, as it is
  // built at run time and the caller reads it after the return.
  static const made_table t =
      with_bonus_buttons({rows, places}, "soul_bonuses", "soul_bonus", "武魂加成", globe::xiaoguo_int.size());
  return t;
}

}  // namespace app::scene_rows
