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
  // The sword detail (the swords are made below); the reincarnation page and its skills.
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

// One of the five swords on the swords page, in a line: its picture at the
// top, its name the button's caption in the middle, its level below. The last
// reaches the page's right margin.
void sword(made_table& t, std::size_t which) {
  const std::string node = "sword_" + std::to_string(which);
  const char* n = t.keep(node);
  t.add(row{"arry_but2", static_cast<int>(slot::but2::swords[which]), kind::button, n, "page_swords", "仙剑", true,
            t.keep("仙剑" + std::to_string(which + 1)), 1, 1});
  const float left = 12 + 140 * static_cast<float>(which);
  const float w = which + 1 == slot::but2::swords.size() ? 708 - left : 128;
  t.add(place{n, box(left, 12, w, 236)});
  t.add(place{t.keep(node + "/picture0"), box((w - 80) / 2, 6, 80, 80)});
  t.add(place{t.keep(node + "/line0"), box(4, 188, w - 8, 40)});
}

made_table make() {
  made_table t({rows, places});
  for (std::size_t which = 0; which < slot::but2::swords.size(); ++which) sword(t, which);
  return t;
}
}  // namespace

table reincarnation() {
  static const made_table t = make();
  return t;
}

}  // namespace app::scene_rows
