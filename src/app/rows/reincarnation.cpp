// The swords page and its detail, the reincarnation page and its skills.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "swords_controls", "features", "仙剑"},
  {"", 0, kind::panel, "reincarnation_controls", "features", "轮回"},
  {"arry_but2", slot::but2::sword_panel, kind::button, "sword_panel", "swords_controls", "仙剑详情", false, ""},
  {"arry_but2", slot::but2::sword_upgrade, kind::button, "sword_upgrade", "sword_panel", "仙剑升级", true, "仙剑升级"},
  {"arry_but2", slot::but2::skill_panel, kind::button, "skill_panel", "reincarnation_controls", "技能详情", false, ""},
  {"arry_but2", slot::but2::skill_learn, kind::button, "skill_learn", "skill_panel", "学习技能", true, "学习技能"},
  {"arry_but2", slot::but2::skill_reset, kind::button, "skill_reset", "page_reincarnation", "重置技能", true, "重置技能"},
  {"arry_but2", slot::but2::reincarnate, kind::button, "reincarnate", "page_reincarnation", "轮回", true, "轮回"},
  {"arry_but2", slot::but2::sword_0, kind::button, "sword_0", "page_swords", "仙剑", true, "仙剑1", 1, 1},
  {"arry_but2", slot::but2::sword_1, kind::button, "sword_1", "page_swords", "仙剑", true, "仙剑2", 1, 1},
  {"arry_but2", slot::but2::sword_2, kind::button, "sword_2", "page_swords", "仙剑", true, "仙剑3", 1, 1},
  {"arry_but2", slot::but2::sword_3, kind::button, "sword_3", "page_swords", "仙剑", true, "仙剑4", 1, 1},
  {"arry_but2", slot::but2::sword_4, kind::button, "sword_4", "page_swords", "仙剑", true, "仙剑5", 1, 1},
  {"arry_text", slot::text::sword_name, kind::text, "sword_name", "sword_panel", "仙剑名"},
  {"arry_text", slot::text::sword_detail, kind::text, "sword_detail", "sword_panel", "仙剑属性"},

  // The reincarnation page and its skill detail.
  {"arry_text", slot::text::reincarnation_count, kind::text, "reincarnation_count", "page_reincarnation", "轮回次数"},
  {"arry_text", slot::text::skill_points, kind::text, "skill_points", "page_reincarnation", "技能点"},
  {"arry_text", slot::text::skill_name, kind::text, "skill_name", "skill_panel", "技能名"},
  {"arry_text", slot::text::skill_effect, kind::text, "skill_effect", "skill_panel", "技能效果"},
  {"funqin_sz", slot::parent::skill_buttons, kind::parent, "skill_buttons", "page_reincarnation", "技能"},
  {"arry_but2", slot::but2::skill_entry, kind::list_template, "skill_entry", "templates", "技能", true, "", 1, 1},
};

const place places[] = {
  // The swords (picture at the top, the name the button's caption in the middle,
  // the level below) and their detail; the reincarnation page and its skills.
  {"sword_0", box(12, 12, 128, 236)},
  {"sword_1", box(152, 12, 128, 236)},
  {"sword_2", box(292, 12, 128, 236)},
  {"sword_3", box(432, 12, 128, 236)},
  {"sword_4", box(572, 12, 136, 236)},
  {"sword_0/picture0", box(24, 6, 80, 80)},
  {"sword_1/picture0", box(24, 6, 80, 80)},
  {"sword_2/picture0", box(24, 6, 80, 80)},
  {"sword_3/picture0", box(24, 6, 80, 80)},
  {"sword_4/picture0", box(28, 6, 80, 80)},
  {"sword_0/line0", box(4, 188, 120, 40)},
  {"sword_1/line0", box(4, 188, 120, 40)},
  {"sword_2/line0", box(4, 188, 120, 40)},
  {"sword_3/line0", box(4, 188, 120, 40)},
  {"sword_4/line0", box(4, 188, 128, 40)},
  {"sword_panel", middle(600, 460)},
  {"sword_name", box(24, 24, 552, 44)},
  {"sword_detail", box(24, 80, 552, 240)},
  {"sword_upgrade", box(180, 360, 240, 64)},
  {"reincarnation_count", box(12, 8, 340, 36)},
  {"skill_points", box(368, 8, 340, 36)},
  {"skill_reset", box(12, 52, 340, 48)},
  {"reincarnate", box(368, 52, 340, 48)},
  {"skill_buttons", down_to(12, 112, 696, 8), grid(132, 150, 5)},
  {"skill_entry/picture0", box(16, 6, 100, 100)},
  {"skill_entry/line0", box(4, 108, 124, 38)},
  {"skill_entry/action", box(0, 0, 0, 0)},
  {"skill_panel", middle(600, 460)},
  {"skill_name", box(24, 24, 552, 44)},
  {"skill_effect", box(24, 80, 552, 240)},
  {"skill_learn", box(180, 360, 240, 64)},
};
// clang-format on
}  // namespace

table reincarnation() { return {rows, places}; }

}  // namespace app::scene_rows
