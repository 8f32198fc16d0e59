// The attribute sheet: the buttons over both health panels and the sheet's two columns.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "attributes_controls", "features", "属性"},
  {"arry_but", slot::but::player_stats, kind::button, "player_stats", "player_health", "角色属性", true, "角色属性"},
  {"arry_but", slot::but::attributes_panel, kind::button, "attributes_panel", "attributes_controls", "属性面板", false, ""},
  {"arry_but", slot::but::enemy_stats, kind::button, "enemy_stats", "enemy_health", "敌方属性", true, "敌方属性"},
  {"arry_text", slot::text::attributes_left, kind::text, "attributes_left", "attributes_panel", "属性左栏"},
  {"arry_text", slot::text::attributes_right, kind::text, "attributes_right", "attributes_panel", "属性右栏"},
};

const place places[] = {
  {"attributes_panel", middle(680, 480)},
  {"attributes_left", box(20, 20, 310, 440)},
  {"attributes_right", box(350, 20, 310, 440)},
};
// clang-format on
}  // namespace

table attribute_sheet() { return {rows, places}; }

}  // namespace app::scene_rows
