// Wenyao: the panel, its draw of ten, its results and a card's detail.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// The ten-draw shows each draw as a picture and a text.
constexpr int draws_shown = 10;

// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "wenyao_controls", "features", "问妖"},
  {"arry_but2", slot::but2::wenyao_open, kind::button, "wenyao_open", "battle_entries", "问妖", true, "问妖"},
  {"arry_but2", slot::but2::wenyao_panel, kind::button, "wenyao_panel", "wenyao_controls", "问妖面板", false, ""},
  {"arry_image", slot::image::wenyao_level, kind::image, "wenyao_level", "wenyao_panel", "连抽等级", true, "", 1, 1},
  {"arry_text", slot::text::wenyao_coins, kind::text, "wenyao_coins", "wenyao_panel", "文耀币"},
  {"arry_but2", slot::but2::wenyao_ten, kind::button, "wenyao_ten", "wenyao_panel", "问妖十连", true, "问妖十连"},
  {"arry_but2", slot::but2::wenyao_results, kind::button, "wenyao_results", "wenyao_controls", "问妖结果", false, "", draws_shown, draws_shown},
  {"arry_but2", slot::but2::wenyao_detail, kind::button, "wenyao_detail", "wenyao_controls", "问妖详情", false, "", 2},
  {"funqin_sz", slot::parent::wenyao_cards, kind::parent, "wenyao_cards", "wenyao_panel", "问妖牌"},
  {"arry_but2", slot::but2::wenyao_card_entry, kind::list_template, "wenyao_card_entry", "templates", "问妖牌", true, "", 2},
};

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
  t.add(place{t.keep("wenyao_results/line" + std::to_string(draw)), box(left, top + 126, 120, 150)});
}
}  // namespace

table wenyao() {
  static const made_table t = [] {
    made_table t({rows, places});
    for (int draw = 0; draw < draws_shown; ++draw) result_places(t, draw);
    return t;
  }();
  return t;
}

}  // namespace app::scene_rows
