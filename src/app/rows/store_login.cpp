// The identity check's notice.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  // The identity check's message; a tap on it quits the game.
  {"arry_but", slot::but::identity_notice, kind::button, "identity_notice", "notices_controls", "实名认证提示", false, ""},
  {"arry_text", slot::text::identity_message, kind::text, "identity_message", "identity_notice", "实名认证"},
};

const place places[] = {
  {"identity_notice", middle(600, 420)},
  {"identity_message", box(24, 40, 552, 340)},
};
// clang-format on
}  // namespace

table store_login() { return {rows, places}; }

}  // namespace app::scene_rows
