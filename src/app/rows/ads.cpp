// Watching ads on the activity page.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {.slot = slot::text::ad_line, .what = kind::text, .name = "ad_line", .parent = "ad_strip", .label = "广告"},
  {.slot = slot::but::watch_ad, .what = kind::button, .name = "watch_ad", .parent = "ad_strip", .label = "看广告", .text = "看广告"},
};

const place places[] = {
  {"ad_line", box(12, 0, 520, 44)},
  {"watch_ad", box(548, 0, 160, 44)},
};
// clang-format on
}  // namespace

table ads() { return {rows, places}; }

}  // namespace app::scene_rows
