// Wenyao: the panel, its draw of ten, its results and a card's detail.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// The ten-draw shows each draw as a picture and a text.
constexpr int draws_shown = 10;

// clang-format off
const row rows[] = {
  {.what = kind::panel, .name = "wenyao_controls", .parent = "features", .label = "问妖"},
  {.slot = slot::but2::wenyao_panel, .what = kind::button, .name = "wenyao_panel", .parent = "wenyao_controls", .label = "问妖面板", .shown = false},
  {.slot = slot::image::wenyao_level, .what = kind::image, .name = "wenyao_level", .parent = "wenyao_panel", .label = "连抽等级", .child_texts = 1, .child_images = 1},
  {.slot = slot::text::wenyao_coins, .what = kind::text, .name = "wenyao_coins", .parent = "wenyao_panel", .label = "文耀币"},
  {.slot = slot::but2::wenyao_ten, .what = kind::button, .name = "wenyao_ten", .parent = "wenyao_panel", .label = "问妖十连", .text = "问妖十连"},
  {.slot = slot::but2::wenyao_results, .what = kind::button, .name = "wenyao_results", .parent = "wenyao_controls", .label = "问妖结果", .shown = false, .child_texts = draws_shown, .child_images = draws_shown},
  {.slot = slot::but2::wenyao_detail, .what = kind::button, .name = "wenyao_detail", .parent = "wenyao_controls", .label = "问妖详情", .shown = false, .child_texts = 2},
  {.slot = slot::parent::wenyao_cards, .what = kind::parent, .name = "wenyao_cards", .parent = "wenyao_panel", .label = "问妖牌"},
  {.slot = slot::but2::wenyao_card_entry, .what = kind::list_template, .name = "wenyao_card_entry", .parent = "templates", .label = "问妖牌", .child_texts = 2},
};

// wenyao_level is of kind image, whose child images are named fill0 and on, not picture0, so a
// place for its bar would have to use that name. The children of wenyao_results are missing from
// this list because result_places adds them.
const place places[] = {
  {"wenyao_panel", middle(680, 1040)},
  {"wenyao_level", box(20, 20, 640, 40)},
  {"wenyao_level/line0", inset(0)},
  {"wenyao_coins", box(20, 72, 400, 44)},
  {"wenyao_ten", box(440, 68, 220, 52)},
  {"wenyao_cards", box(20, 132, 640, 888), grid(152, 110, 4)},
  {"wenyao_card_entry/line0", box(4, 10, 144, 44)},
  {"wenyao_card_entry/line1", box(4, 58, 144, 44)},
  {"wenyao_card_entry/action", box(0, 0, 0, 0)},
  {"wenyao_results", middle(680, 720)},
  {"wenyao_detail", middle(600, 420)},
  {"wenyao_detail/line0", box(24, 24, 552, 60)},
  {"wenyao_detail/line1", box(24, 100, 552, 280)},
};
// clang-format on

// One of the ten draws the results show, five to a line: its picture over its text.
void result_places(made_table& t, int draw) {
  const float left = 20 + 128 * static_cast<float>(draw % 5), top = 30 + 330 * static_cast<float>(draw / 5);
  t.add(place{t.keep("wenyao_results/picture" + std::to_string(draw)), box(left, top, 120, 120)});
  // The text starts 6 below its picture of 120. On the second line it ends at 360 + 126 + 150 =
  // 636, within the panel's 720.
  t.add(place{t.keep("wenyao_results/line" + std::to_string(draw)), box(left, top + 126, 120, 150)});
}
}  // namespace

table wenyao() {
  // The lambda fills the table before it becomes const, once, on the first call; the static then
  // keeps the made names alive for the rows and places that point to them.
  static const made_table t = [] {
    made_table t({rows, places});
    // The same constant sets the child counts of the wenyao_results row. A loop running past them
    // would name a child that does not exist and throw; one stopping short would leave draws
    // without a place and no error.
    for (int draw = 0; draw < draws_shown; ++draw) result_places(t, draw);
    return t;
  }();
  return t;
}

}  // namespace app::scene_rows
