// The rankings, the battlefield of duels and its seats, the item list: what
// the server's replies fill in, and the buttons that open them from the battle field.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {.what = kind::panel, .name = "rankings_controls", .parent = "features", .label = "排行与战场"},
  {.slot = slot::but2::rankings_panel, .what = kind::button, .name = "rankings_panel", .parent = "rankings_controls", .label = "排行榜面板", .shown = false},
  {.slot = slot::but2::gushen_panel, .what = kind::button, .name = "gushen_panel", .parent = "rankings_controls", .label = "战场面板", .shown = false},
  {.slot = slot::but2::gushen_zone_prev, .what = kind::button, .name = "gushen_zone_prev", .parent = "gushen_panel", .label = "上一区", .text = "上一区"},
  {.slot = slot::but2::gushen_zone_next, .what = kind::button, .name = "gushen_zone_next", .parent = "gushen_panel", .label = "下一区", .text = "下一区"},
  {.slot = slot::but2::opponent_panel, .what = kind::button, .name = "opponent_panel", .parent = "rankings_controls", .label = "对手面板", .shown = false},
  {.slot = slot::but2::gushen_fight, .what = kind::button, .name = "gushen_fight", .parent = "gushen_panel", .label = "挑战", .text = "挑战"},
  {.slot = slot::but2::gushen_close, .what = kind::button, .name = "gushen_close", .parent = "gushen_panel", .label = "关闭战场", .text = "关闭战场"},
  {.slot = slot::but2::seat_panel, .what = kind::button, .name = "seat_panel", .parent = "rankings_controls", .label = "席位面板", .shown = false},
  {.what = kind::text, .name = "seat_words", .parent = "seat_panel", .label = "席位说明",
   .text = "席位\n\n恭喜,这一战赢下了古神战场的一个席位!\n\n点击关闭。"},
  {.slot = slot::but2::seat_fight, .what = kind::button, .name = "seat_fight", .parent = "gushen_panel", .label = "席位挑战", .text = "席位挑战"},
  {.slot = slot::but2::gushen_claim, .what = kind::button, .name = "gushen_claim", .parent = "gushen_panel", .label = "领取战场奖励", .text = "领取战场奖励"},
  {.slot = slot::but2::item_list_panel, .what = kind::button, .name = "item_list_panel", .parent = "rankings_controls", .label = "物品列表", .shown = false},

  // What the server's replies fill in.
  {.slot = slot::text::ranking_title, .what = kind::text, .name = "ranking_title", .parent = "rankings_panel", .label = "排行标题"},
  {.slot = slot::input::ranking_search, .what = kind::input, .name = "ranking_search", .parent = "rankings_panel", .label = "搜索玩家", .enter = slot::but2::ranking_search},
  {.slot = slot::text::opponent_line, .what = kind::text, .name = "opponent_line", .parent = "opponent_panel", .label = "对手"},
  {.slot = slot::text::gushen_footer, .what = kind::text, .name = "battlefield_footer", .parent = "gushen_panel", .label = "战场信息"},
  {.slot = slot::text::gushen_title, .what = kind::text, .name = "battlefield_title", .parent = "gushen_panel", .label = "战场标题"},
  {.slot = slot::text::item_list, .what = kind::text, .name = "item_list", .parent = "item_list_panel", .label = "物品列表"},
  {.slot = slot::parent::ranking_rows, .what = kind::parent, .name = "ranking_rows", .parent = "rankings_panel", .label = "排行"},
  {.slot = slot::parent::duel_slots, .what = kind::parent, .name = "duel_slots", .parent = "gushen_panel", .label = "对手"},
  {.slot = slot::but2::ranking_entry, .what = kind::list_template, .name = "ranking_entry", .parent = "templates", .label = "排名", .child_texts = 2, .child_images = 2},
  {.slot = slot::but2::duel_slot_entry, .what = kind::list_template, .name = "duel_slot_entry", .parent = "templates", .label = "对手", .child_texts = 5},
};

// Places are tied to rows by the .name string, not by the slot: slot::text::gushen_title is placed
// as "battlefield_title". Rename a row and its place together. After a slash come the parts of a
// template, counted from 0: duel_slot_entry has .child_texts = 5, hence line0 to line4. A box is
// left, top, width, height within the parent, so duel_slots (20 + 640) ends 20 short of the
// panel's 680. Two cells of 316 leave 8 between them, and line4 ends at 106 + 24 = 130 of the
// cell's 134. Check these sums again when a size changes.
const place places[] = {
  // The rankings, the battlefield of duels and its seats, the item list.
  {"rankings_panel", middle(680, 1100)},
  {"ranking_title", box(20, 16, 640, 44)},
  {"ranking_search", box(20, 68, 640, 52)},
  {"ranking_rows", box(20, 132, 640, 948), row_list(58, 4)},
  {"ranking_entry/picture0", box(0, 0, 0, 0)},
  {"ranking_entry/picture1", box(8, 5, 48, 48)},
  {"ranking_entry/line0", box(72, 5, 560, 48)},
  {"ranking_entry/line1", box(8, 5, 48, 48)},
  {"ranking_entry/action", box(0, 0, 0, 0)},
  {"gushen_panel", middle(680, 1000)},
  {"battlefield_title", box(20, 16, 512, 48)},
  {"gushen_close", box(540, 12, 128, 52)},
  {"duel_slots", box(20, 76, 640, 564), grid(316, 134, 2)},
  {"duel_slot_entry/line0", box(8, 4, 300, 24)},
  {"duel_slot_entry/line1", box(8, 30, 300, 24)},
  {"duel_slot_entry/line2", box(8, 56, 300, 24)},
  {"duel_slot_entry/line3", box(8, 82, 300, 24)},
  {"duel_slot_entry/line4", box(8, 106, 300, 24)},
  {"duel_slot_entry/action", box(0, 0, 0, 0)},
  {"battlefield_footer", box(20, 652, 640, 140)},
  {"gushen_zone_prev", box(20, 812, 116, 60)},
  {"gushen_zone_next", box(146, 812, 116, 60)},
  {"gushen_fight", box(272, 812, 116, 60)},
  {"seat_fight", box(398, 812, 116, 60)},
  {"gushen_claim", box(524, 812, 136, 60)},
  {"opponent_panel", middle(600, 420)},
  {"opponent_line", box(24, 40, 552, 340)},
  {"seat_panel", middle(560, 300)},
  {"seat_words", box(24, 24, 512, 252)},
  {"item_list_panel", middle(640, 820)},
  {"item_list", box(24, 24, 592, 772)},
};
// clang-format on
}  // namespace

// Pairs the nodes with their boxes. Both arrays are constants that last as long as the program,
// and their texts are literals, so nothing has to be built or kept alive here, unlike equipment(),
// which makes names at run time. In rows a parent made here stands above its children, as
// gushen_panel does above gushen_fight; keep to that when adding a node. The top row hangs from
// "features", which feature_layer() supplies, and the two entry templates hang from "templates".
// The unnamed namespace lets the other row files use the names rows and places too.
table battlefield() { return {rows, places}; }

}  // namespace app::scene_rows
