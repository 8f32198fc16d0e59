// The gift-code box under the settings: the field a code is typed in and the
// button that hands it to the box's rules.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {.slot = slot::input::gift_code_input, .what = kind::input, .name = "gift_code_input", .parent = "gift_code_strip", .label = "礼包码", .enter = slot::but::gift_code},
  {.slot = slot::but::gift_code, .what = kind::button, .name = "gift_code", .parent = "gift_code_strip", .label = "礼包码", .text = "礼包码"},
};

const place places[] = {
  {"gift_code_input", box(12, 4, 360, 44)},
  {"gift_code", box(384, 4, 148, 44)},
};
// clang-format on
}  // namespace

table code_box() { return {rows, places}; }

}  // namespace app::scene_rows
