// The divine-arts page: the six blank tiles with their synthesis, the set
// bonus, the draw, the arts and the detail of one art.
#include "content/divine_arts.h"

#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row detail_rows[] = {
  {.what = kind::panel, .name = "divine_arts_controls", .parent = "features", .label = "神通"},
  {.slot = slot::but::draw_results, .what = kind::button, .name = "draw_results", .parent = "divine_arts_controls", .label = "抽取结果", .shown = false, .child_texts = 5},
  // The detail of one art and what can be done to the art it shows.
  {.slot = slot::but::divine_art_panel, .what = kind::button, .name = "divine_art_panel", .parent = "divine_arts_controls", .label = "神通详情", .shown = false},
  {.slot = slot::text::divine_art_detail, .what = kind::text, .name = "divine_art_detail", .parent = "divine_art_panel", .label = "神通"},
  {.slot = slot::but::divine_art_equip, .what = kind::button, .name = "divine_art_equip", .parent = "divine_art_panel", .label = "装配/卸下神通", .text = "装配/卸下神通"},
  {.slot = slot::but::divine_art_break_down, .what = kind::button, .name = "divine_art_break_down", .parent = "divine_art_panel", .label = "分解神通", .text = "分解神通"},
  {.slot = slot::but::divine_art_star_up, .what = kind::button, .name = "divine_art_star_up", .parent = "divine_art_panel", .label = "神通升星", .text = "神通升星"},
  {.slot = slot::input::reroll_position, .what = kind::count_input, .name = "reroll_position", .parent = "divine_art_panel", .label = "洗练位置", .enter = slot::but::merit_reroll},
  {.slot = slot::but::merit_reroll, .what = kind::button, .name = "merit_reroll", .parent = "divine_art_panel", .label = "功德洗练", .text = "功德洗练"},
};

// After the tiles of each kind: the set bonus, the five-draw and the arts.
const row page_rows[] = {
  {.slot = slot::image::set_bonus, .what = kind::image, .name = "set_bonus", .parent = "page_divine_arts", .label = "神通套装", .child_texts = 6},
  {.slot = slot::but::draw_five, .what = kind::button, .name = "draw_five", .parent = "page_divine_arts", .label = "五连抽", .text = "五连抽"},
  {.slot = slot::parent::divine_art_rows, .what = kind::parent, .name = "divine_art_rows", .parent = "page_divine_arts", .label = "神通"},
  {.slot = slot::but::divine_art_entry, .what = kind::list_template, .name = "divine_art_entry", .parent = "templates", .label = "神通", .child_texts = 3},
};

const place places[] = {
  // The divine-arts page under the six blank tiles (made below): the set bonus, the draw, the arts.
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

// The tile kinds that have blank tiles and a synthesis, 0..5.
constexpr std::size_t tile_kinds = 6;

// One tile kind on the divine-arts page: its count of blank tiles and the
// button that synthesises an art of its kind, three kinds to a line. The page
// counts its texts and buttons in order: its help panel is text 0 and button
// 0, then kind k has its blank count (text 2k + 1) and its synthesis button
// (button k + 1), so a kind's two rows stand together and the set bonus lines
// come after all of them.
void tile_kind(made_table& t, std::size_t tile) {
  const std::string name(globe::gongfa_name.at(tile));
  const char* blanks = t.keep("blanks_" + std::to_string(tile));
  const char* synthesis = t.keep("synthesis_" + std::to_string(tile));
  t.add(row{.what = kind::text,
            .name = blanks,
            .parent = "page_divine_arts",
            .label = t.keep(name + "字白板"),
            .text = "X0"});
  t.add(row{.what = kind::button,
            .name = synthesis,
            .parent = "page_divine_arts",
            .label = "合成",
            .text = t.keep("合成" + name)});
  const float left = 232 * static_cast<float>(tile % 3), top = 8 + 44 * static_cast<float>(tile / 3);
  t.add(place{blanks, box(12 + left, top, 128, 40)});
  t.add(place{synthesis, box(142 + left, top, 100, 40)});
}

made_table make() {
  made_table t;
  t.add(detail_rows);
  for (std::size_t k = 0; k < tile_kinds; ++k) tile_kind(t, k);
  t.add(page_rows);
  t.add(places);
  return t;
}
}  // namespace

table divine_arts() {
  static const made_table t = make();
  return t;
}

}  // namespace app::scene_rows
