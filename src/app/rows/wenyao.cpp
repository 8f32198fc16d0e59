// Wenyao: the panel, its draw of ten, its results and a card's detail.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "wenyao_controls", "features", "问妖"},
  {"arry_but2", slot::but2::wenyao_open, kind::button, "b2_81", "battle_entries", "问妖", true, "问妖"},
  {"arry_but2", slot::but2::wenyao_panel, kind::button, "b2_83", "wenyao_controls", "问妖面板", false, ""},
  {"arry_image", slot::image::wenyao_level, kind::image, "wenyao_level", "b2_83", "连抽等级", true, "", 1, 1},
  {"arry_text", slot::text::wenyao_coins, kind::text, "wenyao_coins", "b2_83", "文耀币"},
  {"arry_but2", slot::but2::wenyao_ten, kind::button, "b2_84", "b2_83", "问妖十连", true, "问妖十连"},
  {"arry_but2", slot::but2::wenyao_results, kind::button, "b2_85", "wenyao_controls", "问妖结果", false, "", 10, 10},
  {"arry_but2", slot::but2::wenyao_detail, kind::button, "b2_86", "wenyao_controls", "问妖详情", false, "", 2},
  {"funqin_sz", slot::parent::wenyao_cards, kind::parent, "wenyao_cards", "b2_83", "问妖牌"},
  {"arry_but2", slot::but2::wenyao_card_entry, kind::list_template, "wenyao_card_entry", "templates", "问妖牌", true, "", 2},
};

const place places[] = {
  {"b2_83", middle(680, 1040)},
  {"wenyao_level", box(20, 20, 640, 40)},
  {"wenyao_level/line0", inset(0)},
  {"wenyao_coins", box(20, 72, 400, 44)},
  {"b2_84", box(440, 68, 220, 52)},
  {"wenyao_cards", box(20, 132, 640, 888), grid(152, 110, 4)},
  {"wenyao_card_entry/line0", box(4, 10, 144, 44)},
  {"wenyao_card_entry/line1", box(4, 58, 144, 44)},
  {"wenyao_card_entry/action", box(0, 0, 0, 0)},
  {"b2_85", middle(680, 720)},
  {"b2_86", middle(600, 420)},
  {"b2_86/line0", box(24, 24, 552, 60)},
  {"b2_86/line1", box(24, 100, 552, 280)},
  {"b2_85/picture0", box(20, 30, 120, 120)},
  {"b2_85/line0", box(20, 156, 120, 150)},
  {"b2_85/picture1", box(148, 30, 120, 120)},
  {"b2_85/line1", box(148, 156, 120, 150)},
  {"b2_85/picture2", box(276, 30, 120, 120)},
  {"b2_85/line2", box(276, 156, 120, 150)},
  {"b2_85/picture3", box(404, 30, 120, 120)},
  {"b2_85/line3", box(404, 156, 120, 150)},
  {"b2_85/picture4", box(532, 30, 120, 120)},
  {"b2_85/line4", box(532, 156, 120, 150)},
  {"b2_85/picture5", box(20, 360, 120, 120)},
  {"b2_85/line5", box(20, 486, 120, 150)},
  {"b2_85/picture6", box(148, 360, 120, 120)},
  {"b2_85/line6", box(148, 486, 120, 150)},
  {"b2_85/picture7", box(276, 360, 120, 120)},
  {"b2_85/line7", box(276, 486, 120, 150)},
  {"b2_85/picture8", box(404, 360, 120, 120)},
  {"b2_85/line8", box(404, 486, 120, 150)},
  {"b2_85/picture9", box(532, 360, 120, 120)},
  {"b2_85/line9", box(532, 486, 120, 150)},
};
// clang-format on
}  // namespace

table wenyao() { return {rows, places}; }

}  // namespace app::scene_rows
