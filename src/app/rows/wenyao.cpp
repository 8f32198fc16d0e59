// Wenyao: the panel, its draw of ten, its results and a card's detail.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "wenyao_controls", "features", "问妖"},
  {"arry_but2", slot::but2::wenyao_open, kind::button, "wenyao_open", "battle_entries", "问妖", true, "问妖"},
  {"arry_but2", slot::but2::wenyao_panel, kind::button, "wenyao_panel", "wenyao_controls", "问妖面板", false, ""},
  {"arry_image", slot::image::wenyao_level, kind::image, "wenyao_level", "wenyao_panel", "连抽等级", true, "", 1, 1},
  {"arry_text", slot::text::wenyao_coins, kind::text, "wenyao_coins", "wenyao_panel", "文耀币"},
  {"arry_but2", slot::but2::wenyao_ten, kind::button, "wenyao_ten", "wenyao_panel", "问妖十连", true, "问妖十连"},
  {"arry_but2", slot::but2::wenyao_results, kind::button, "wenyao_results", "wenyao_controls", "问妖结果", false, "", 10, 10},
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
  {"wenyao_results/picture0", box(20, 30, 120, 120)},
  {"wenyao_results/line0", box(20, 156, 120, 150)},
  {"wenyao_results/picture1", box(148, 30, 120, 120)},
  {"wenyao_results/line1", box(148, 156, 120, 150)},
  {"wenyao_results/picture2", box(276, 30, 120, 120)},
  {"wenyao_results/line2", box(276, 156, 120, 150)},
  {"wenyao_results/picture3", box(404, 30, 120, 120)},
  {"wenyao_results/line3", box(404, 156, 120, 150)},
  {"wenyao_results/picture4", box(532, 30, 120, 120)},
  {"wenyao_results/line4", box(532, 156, 120, 150)},
  {"wenyao_results/picture5", box(20, 360, 120, 120)},
  {"wenyao_results/line5", box(20, 486, 120, 150)},
  {"wenyao_results/picture6", box(148, 360, 120, 120)},
  {"wenyao_results/line6", box(148, 486, 120, 150)},
  {"wenyao_results/picture7", box(276, 360, 120, 120)},
  {"wenyao_results/line7", box(276, 486, 120, 150)},
  {"wenyao_results/picture8", box(404, 360, 120, 120)},
  {"wenyao_results/line8", box(404, 486, 120, 150)},
  {"wenyao_results/picture9", box(532, 360, 120, 120)},
  {"wenyao_results/line9", box(532, 486, 120, 150)},
};
// clang-format on
}  // namespace

table wenyao() { return {rows, places}; }

}  // namespace app::scene_rows
