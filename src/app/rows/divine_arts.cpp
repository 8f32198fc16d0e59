// The divine-arts page: the six blank tiles with their synthesis, the set
// bonus, the draw, the arts and the detail of one art.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "divine_arts_controls", "features", "神通"},
  {"arry_but", slot::but::draw_results, kind::button, "draw_results", "divine_arts_controls", "抽取结果", false, "", 5},
  // The detail of one art and what can be done to the art it shows.
  {"arry_but", slot::but::divine_art_panel, kind::button, "divine_art_panel", "divine_arts_controls", "神通详情", false, ""},
  {"arry_text", slot::text::divine_art_detail, kind::text, "divine_art_detail", "divine_art_panel", "神通"},
  {"arry_but", slot::but::divine_art_equip, kind::button, "divine_art_equip", "divine_art_panel", "装配/卸下神通", true, "装配/卸下神通"},
  {"arry_but", slot::but::divine_art_break_down, kind::button, "divine_art_break_down", "divine_art_panel", "分解神通", true, "分解神通"},
  {"arry_but", slot::but::divine_art_star_up, kind::button, "divine_art_star_up", "divine_art_panel", "神通升星", true, "神通升星"},
  {"arry_Input", slot::input::reroll_position, kind::count_input, "reroll_position", "divine_art_panel", "洗练位置"},
  {"arry_but", slot::but::merit_reroll, kind::button, "merit_reroll", "divine_art_panel", "功德洗练", true, "功德洗练"},

  // The divine-arts page counts its texts and buttons in order: its help panel is
  // text 0 and button 0, then each tile kind k has its blank count (text 2k + 1)
  // and its synthesis button (button k + 1). The set bonus lines come after them.
  {"", 0, kind::text, "blanks_0", "page_divine_arts", "怒字白板", true, "X0"},
  {"", 0, kind::button, "synthesis_0", "page_divine_arts", "合成", true, "合成怒"},
  {"", 0, kind::text, "blanks_1", "page_divine_arts", "霸字白板", true, "X0"},
  {"", 0, kind::button, "synthesis_1", "page_divine_arts", "合成", true, "合成霸"},
  {"", 0, kind::text, "blanks_2", "page_divine_arts", "龙字白板", true, "X0"},
  {"", 0, kind::button, "synthesis_2", "page_divine_arts", "合成", true, "合成龙"},
  {"", 0, kind::text, "blanks_3", "page_divine_arts", "狂字白板", true, "X0"},
  {"", 0, kind::button, "synthesis_3", "page_divine_arts", "合成", true, "合成狂"},
  {"", 0, kind::text, "blanks_4", "page_divine_arts", "神字白板", true, "X0"},
  {"", 0, kind::button, "synthesis_4", "page_divine_arts", "合成", true, "合成神"},
  {"", 0, kind::text, "blanks_5", "page_divine_arts", "魔字白板", true, "X0"},
  {"", 0, kind::button, "synthesis_5", "page_divine_arts", "合成", true, "合成魔"},
  {"arry_image", slot::image::set_bonus, kind::image, "set_bonus", "page_divine_arts", "神通套装", true, "", 6},
  {"arry_but", slot::but::draw_five, kind::button, "draw_five", "page_divine_arts", "五连抽", true, "五连抽"},
  {"funqin_sz", slot::parent::divine_art_rows, kind::parent, "divine_art_rows", "page_divine_arts", "神通"},
  {"arry_but", slot::but::divine_art_entry, kind::list_template, "divine_art_entry", "templates", "神通", true, "", 3},
};

const place places[] = {
  // The divine-arts page: the six blank tiles, each with its synthesis, the set bonus, the arts.
  {"blanks_0", box(12, 8, 128, 40)},
  {"synthesis_0", box(142, 8, 100, 40)},
  {"blanks_1", box(244, 8, 128, 40)},
  {"synthesis_1", box(374, 8, 100, 40)},
  {"blanks_2", box(476, 8, 128, 40)},
  {"synthesis_2", box(606, 8, 100, 40)},
  {"blanks_3", box(12, 52, 128, 40)},
  {"synthesis_3", box(142, 52, 100, 40)},
  {"blanks_4", box(244, 52, 128, 40)},
  {"synthesis_4", box(374, 52, 100, 40)},
  {"blanks_5", box(476, 52, 128, 40)},
  {"synthesis_5", box(606, 52, 100, 40)},
  {"set_bonus", box(12, 100, 696, 104), grid(344, 32, 2, 4)},
  {"draw_five", box(12, 210, 200, 48)},
  {"divine_art_rows", down_to(12, 266, 696, 8), grid(226, 84, 3)},
  {"divine_art_entry/line0", box(10, 4, 206, 34)},
  {"divine_art_entry/line1", box(10, 42, 160, 36)},
  {"divine_art_entry/line2", box(176, 42, 44, 36)},
  {"divine_art_entry/action", box(0, 0, 0, 0)},
  {"draw_results", middle(600, 400), row_list(60, 8)},
  {"divine_art_panel", middle(660, 760)},
  {"divine_art_detail", box(20, 20, 620, 420)},
  {"reroll_position", box(20, 456, 300, 56)},
  {"merit_reroll", box(340, 456, 300, 56)},
  {"divine_art_equip", box(20, 540, 196, 60)},
  {"divine_art_break_down", box(232, 540, 196, 60)},
  {"divine_art_star_up", box(444, 540, 196, 60)},
};
// clang-format on
}  // namespace

table divine_arts() { return {rows, places}; }

}  // namespace app::scene_rows
