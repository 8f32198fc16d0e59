// The rankings, the battlefield of duels and its seats, the item list: what
// the server's replies fill in, and the buttons that open them from the battle field.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "rankings_controls", "features", "排行与战场"},
  {"arry_but2", slot::but2::rankings_open, kind::hidden_button, "rankings_open", "battle_entries", "排行榜", false, "排行榜"},
  {"arry_but2", slot::but2::rankings_panel, kind::button, "rankings_panel", "rankings_controls", "排行榜面板", false, ""},
  {"arry_but2", slot::but2::upload_battle, kind::button, "upload_battle", "battle_entries", "上传战斗数据", true, "上传战斗数据"},
  {"arry_but2", slot::but2::gushen_panel, kind::button, "gushen_panel", "rankings_controls", "战场面板", false, ""},
  {"arry_but2", slot::but2::gushen_open, kind::button, "gushen_open", "battle_entries", "古神战场", true, "古神战场"},
  {"arry_but2", slot::but2::gushen_zone_prev, kind::button, "gushen_zone_prev", "gushen_panel", "上一区", true, "上一区"},
  {"arry_but2", slot::but2::gushen_zone_next, kind::button, "gushen_zone_next", "gushen_panel", "下一区", true, "下一区"},
  {"arry_but2", slot::but2::opponent_panel, kind::button, "opponent_panel", "rankings_controls", "对手面板", false, ""},
  {"arry_but2", slot::but2::gushen_fight, kind::button, "gushen_fight", "gushen_panel", "挑战", true, "挑战"},
  {"arry_but2", slot::but2::gushen_close, kind::button, "gushen_close", "gushen_panel", "关闭战场", true, "关闭战场"},
  {"arry_but2", slot::but2::seat_panel, kind::button, "seat_panel", "rankings_controls", "席位面板", false, ""},
  {"", 0, kind::text, "seat_words", "seat_panel", "席位说明", true,
   "席位\n\n恭喜,这一战赢下了古神战场的一个席位!\n\n点击关闭。"},
  {"arry_but2", slot::but2::seat_fight, kind::button, "seat_fight", "gushen_panel", "席位挑战", true, "席位挑战"},
  {"arry_but2", slot::but2::gushen_claim, kind::button, "gushen_claim", "gushen_panel", "领取战场奖励", true, "领取战场奖励"},
  {"arry_but2", slot::but2::item_list_panel, kind::button, "item_list_panel", "rankings_controls", "物品列表", false, ""},
  {"arry_but2", slot::but2::ranking_search, kind::button, "ranking_search_button", "battle_entries", "搜索排行", true, "搜索排行"},
  {"arry_but2", slot::but2::report, kind::button, "report", "battle_entries", "举报", true, "举报"},

  // What the server's replies fill in.
  {"arry_text", slot::text::ranking_title, kind::text, "ranking_title", "rankings_panel", "排行标题"},
  {"arry_Input", slot::input::ranking_search, kind::input, "ranking_search", "rankings_panel", "搜索玩家"},
  {"arry_text", slot::text::opponent_line, kind::text, "opponent_line", "opponent_panel", "对手"},
  {"arry_text", slot::text::gushen_footer, kind::text, "battlefield_footer", "gushen_panel", "战场信息"},
  {"arry_text", slot::text::gushen_title, kind::text, "battlefield_title", "gushen_panel", "战场标题"},
  {"arry_text", slot::text::item_list, kind::text, "item_list", "item_list_panel", "物品列表"},
  {"funqin_sz", slot::parent::ranking_rows, kind::parent, "ranking_rows", "rankings_panel", "排行"},
  {"funqin_sz", slot::parent::duel_slots, kind::parent, "duel_slots", "gushen_panel", "对手"},
  {"arry_but2", slot::but2::ranking_entry, kind::list_template, "ranking_entry", "templates", "排名", true, "", 2, 2},
  {"arry_but2", slot::but2::duel_slot_entry, kind::list_template, "duel_slot_entry", "templates", "对手", true, "", 5},
};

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

table battlefield() { return {rows, places}; }

}  // namespace app::scene_rows
