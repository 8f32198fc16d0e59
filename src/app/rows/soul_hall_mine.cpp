// The soul hall and the crystal mine.
#include "app/scene_rows.h"
#include "content/soul_hall.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "soul_hall_controls", "features", "武魂殿"},
  {"arry_but", slot::but::soul_hall_open, kind::button, "soul_hall_open", "battle_entries", "武魂殿", true, "武魂殿"},
  {"arry_but", slot::but::soul_hall_panel, kind::button, "soul_hall_panel", "soul_hall_controls", "武魂殿面板", false, ""},
  {"arry_but", slot::but::soul_upgrade, kind::button, "soul_upgrade", "soul_hall_panel", "武魂升级", true, "武魂升级"},
  {"arry_but", slot::but::mine_sweep, kind::button, "mine_sweep", "page_mine", "晶矿扫荡", true, "晶矿扫荡"},
  {"arry_text", slot::text::soul_stones, kind::text, "soul_stones", "soul_hall_panel", "魂石"},
  {"arry_text", slot::text::soul_bonus_detail, kind::text, "soul_bonus_detail", "soul_hall_panel", "武魂加成详情"},
  {"arry_text", slot::text::soul_bonus_cost, kind::text, "soul_bonus_cost", "soul_hall_panel", "升级花费"},
  {"arry_image", slot::image::soul_bonuses, kind::image_panel, "soul_bonuses", "soul_hall_panel", "武魂加成"},
  // The crystal-mine page (its sweep button sits there too) and the fight panel.
  {"arry_text", slot::text::mine_floor, kind::text, "mine_floor", "page_mine", "晶矿层数"},
  {"arry_text", slot::text::mine_sweep_offer, kind::text, "mine_sweep_offer", "page_mine", "扫荡"},
  {"arry_text", slot::text::mine_fight_floor, kind::text, "mine_fight_floor", "mine_panel", "晶矿层数"},
};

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
  static const made_table t =
      with_bonus_buttons({rows, places}, "soul_bonuses", "soul_bonus", "武魂加成", globe::xiaoguo_int.size());
  return t;
}

}  // namespace app::scene_rows
