// Achievements and tasks: the task claim button, an achievement's detail
// with its tiers, and the achievement list.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "achievements_controls", "features", "成就与任务"},
  {"arry_but", slot::but::task_claim, kind::button, "task_claim", "hud", "领取任务奖励", true, "领取任务奖励"},
  {"arry_but", slot::but::achievement_detail, kind::button, "achievement_detail", "achievements_controls", "成就详情", false, ""},
  {"arry_image", slot::image::achievement_detail_header, kind::image, "achievement_detail_header", "achievement_detail", "成就目标", true, "", 4},
  {"arry_image", slot::image::achievement_detail_tiers, kind::image, "achievement_detail_tiers", "achievement_detail", "成就奖励", true, "", 6},
  {"arry_text", slot::text::elite_time_left, kind::text, "elite_time_left", "achievement_detail", "精英模式时间"},
  {"funqin_sz", slot::parent::achievement_rows, kind::parent, "achievement_rows", "page_achievements", "成就"},
  {"arry_but", slot::but::achievement_entry, kind::list_template, "achievement_entry", "templates", "成就", true, "详情", 3, 1},
};

const place places[] = {
  // The task line with its claim button, over the message log of the battle page.
  {"task_claim", box(536, 592, 172, 44)},
  {"achievement_detail", middle(660, 780)},
  {"achievement_detail_header", box(20, 20, 620, 200), row_list(46, 4)},
  {"achievement_detail_tiers", box(20, 230, 620, 440), row_list(68, 6)},
  {"elite_time_left", box(20, 690, 620, 60)},

  // The achievement list's rows.
  {"achievement_rows", down_to(12, 12, 696, 12), row_list(96)},
  {"achievement_entry/picture0", box(8, 8, 80, 80)},
  {"achievement_entry/line0", box(100, 6, 440, 30)},
  {"achievement_entry/line1", box(100, 36, 440, 26)},
  {"achievement_entry/line2", box(100, 64, 440, 26)},
  {"achievement_entry/action", box(556, 24, 128, 48)},
};
// clang-format on
}  // namespace

table achievements() { return {rows, places}; }

}  // namespace app::scene_rows
