// Watching ads on the activity page.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"arry_but", slot::but::watch_ad, kind::button, "watch_ad", "page_activities", "看广告", true, "看广告"},
  {"arry_text", slot::text::ad_line, kind::text, "ad_line", "page_activities", "广告"},
};

const place places[] = {
  {"ad_line", box(12, 58, 520, 44)},
  {"watch_ad", box(548, 58, 160, 44)},
};
// clang-format on
}  // namespace

table ads() { return {rows, places}; }

}  // namespace app::scene_rows
