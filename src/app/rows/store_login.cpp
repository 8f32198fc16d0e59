// The identity check's notice.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  // The identity check's message; a tap on it quits the game.
  {.slot = slot::but::identity_notice, .what = kind::button, .name = "identity_notice", .parent = "notices_controls", .label = "实名认证提示", .shown = false},
  {.slot = slot::text::identity_message, .what = kind::text, .name = "identity_message", .parent = "identity_notice", .label = "实名认证"},
};

const place places[] = {
  {"identity_notice", middle(600, 420)},
  {"identity_message", box(24, 40, 552, 340)},
};
// clang-format on
}  // namespace

table store_login() { return {rows, places}; }

}  // namespace app::scene_rows
