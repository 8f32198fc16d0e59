// The attribute sheet: the buttons over both health panels and the sheet's two columns.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {.what = kind::panel, .name = "attributes_controls", .parent = "features", .label = "属性"},
  {.slot = slot::but::player_stats, .what = kind::button, .name = "player_stats", .parent = "player_health", .label = "角色属性", .text = "角色属性"},
  {.slot = slot::but::attributes_panel, .what = kind::button, .name = "attributes_panel", .parent = "attributes_controls", .label = "属性面板", .shown = false},
  {.slot = slot::but::enemy_stats, .what = kind::button, .name = "enemy_stats", .parent = "enemy_health", .label = "敌方属性", .text = "敌方属性"},
  {.slot = slot::text::attributes_left, .what = kind::text, .name = "attributes_left", .parent = "attributes_panel", .label = "属性左栏"},
  {.slot = slot::text::attributes_right, .what = kind::text, .name = "attributes_right", .parent = "attributes_panel", .label = "属性右栏"},
};

// The two columns fill the 680 by 480 panel with even margins of 20: the left one ends at
// 20+310=330, the right one starts at 350 and ends at 660, and both end at 20+440=460. Changing
// one width means moving the other column too.
const place places[] = {
  {"attributes_panel", middle(680, 480)},
  {"attributes_left", box(20, 20, 310, 440)},
  {"attributes_right", box(350, 20, 310, 440)},
};
// clang-format on
}  // namespace

// The buttons player_stats and enemy_stats have rows but no place in this table.
table attribute_sheet() { return {rows, places}; }

}  // namespace app::scene_rows
