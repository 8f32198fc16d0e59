// Achievements and tasks: the task claim button, an achievement's detail
// with its tiers, and the achievement list.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {.what = kind::panel, .name = "achievements_controls", .parent = "features", .label = "成就与任务"},
  {.slot = slot::but::task_claim, .what = kind::button, .name = "task_claim", .parent = "battle_log", .label = "领取任务奖励", .text = "领取任务奖励"},
  {.slot = slot::but::achievement_detail, .what = kind::button, .name = "achievement_detail", .parent = "achievements_controls", .label = "成就详情", .shown = false},
  {.slot = slot::image::achievement_detail_header, .what = kind::image, .name = "achievement_detail_header", .parent = "achievement_detail", .label = "成就目标", .child_texts = 4},
  {.slot = slot::image::achievement_detail_tiers, .what = kind::image, .name = "achievement_detail_tiers", .parent = "achievement_detail", .label = "成就奖励", .child_texts = 6},
  {.slot = slot::text::elite_time_left, .what = kind::text, .name = "elite_time_left", .parent = "achievement_detail", .label = "精英模式时间"},
  {.slot = slot::parent::achievement_rows, .what = kind::parent, .name = "achievement_rows", .parent = "page_achievements", .label = "成就"},
  {.slot = slot::but::achievement_entry, .what = kind::list_template, .name = "achievement_entry", .parent = "templates", .label = "成就", .text = "详情", .child_texts = 3, .child_images = 1},
};

const place places[] = {
  // The task line with its claim button, over the message log of the battle page.
  {"task_claim", sharing(536, 172, 592, 636, battle_share, battle_share)},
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
