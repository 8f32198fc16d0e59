// The swords page and its detail, the reincarnation page and its skills.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {.what = kind::panel, .name = "swords_controls", .parent = "features", .label = "仙剑"},
  {.what = kind::panel, .name = "reincarnation_controls", .parent = "features", .label = "轮回"},
  {.slot = slot::but2::sword_panel, .what = kind::button, .name = "sword_panel", .parent = "swords_controls", .label = "仙剑详情", .shown = false},
  {.slot = slot::but2::sword_upgrade, .what = kind::button, .name = "sword_upgrade", .parent = "sword_panel", .label = "仙剑升级", .text = "仙剑升级"},
  {.slot = slot::but2::skill_panel, .what = kind::button, .name = "skill_panel", .parent = "reincarnation_controls", .label = "技能详情", .shown = false},
  {.slot = slot::but2::skill_learn, .what = kind::button, .name = "skill_learn", .parent = "skill_panel", .label = "学习技能", .text = "学习技能"},
  {.slot = slot::but2::skill_reset, .what = kind::button, .name = "skill_reset", .parent = "page_reincarnation", .label = "重置技能", .text = "重置技能"},
  {.slot = slot::but2::reincarnate, .what = kind::button, .name = "reincarnate", .parent = "page_reincarnation", .label = "轮回", .text = "轮回"},
  {.slot = slot::text::sword_name, .what = kind::text, .name = "sword_name", .parent = "sword_panel", .label = "仙剑名"},
  {.slot = slot::text::sword_detail, .what = kind::text, .name = "sword_detail", .parent = "sword_panel", .label = "仙剑属性"},

  // The reincarnation page and its skill detail.
  {.slot = slot::text::reincarnation_count, .what = kind::text, .name = "reincarnation_count", .parent = "page_reincarnation", .label = "轮回次数"},
  {.slot = slot::text::skill_points, .what = kind::text, .name = "skill_points", .parent = "page_reincarnation", .label = "技能点"},
  {.slot = slot::text::skill_name, .what = kind::text, .name = "skill_name", .parent = "skill_panel", .label = "技能名"},
  {.slot = slot::text::skill_effect, .what = kind::text, .name = "skill_effect", .parent = "skill_panel", .label = "技能效果"},
  {.slot = slot::parent::skill_buttons, .what = kind::parent, .name = "skill_buttons", .parent = "page_reincarnation", .label = "技能"},
  {.slot = slot::but2::skill_entry, .what = kind::list_template, .name = "skill_entry", .parent = "templates", .label = "技能", .child_texts = 1, .child_images = 1},
};

// A path with a slash names a child that the builder makes from the row's counts: skill_entry asks
// for one image and one text, hence picture0 and line0, while action comes with every list
// template. A path that matches no node stops the build with scene_mistake. Five cells of 132 take
// 660 of the 696 across, leaving 36 for the four gaps.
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
  // The row and the places hold plain pointers to their names and are read after this call has
  // ended, when node is gone, so each made name goes through keep.
  const char* n = t.keep(node);
  // Names count from 0 and captions from 1: which 0 gives sword_0 with the caption 仙剑1. The one
  // text and one image make the children line0 and picture0 that the places below address, so
  // lowering either count makes the build throw.
  t.add(row{.slot = slot::but2::swords[which],
            .what = kind::button,
            .name = n,
            .parent = "page_swords",
            .label = "仙剑",
            .text = t.keep("仙剑" + std::to_string(which + 1)),
            .child_texts = 1,
            .child_images = 1});
  // The step of 140 is a width of 128 and a gap of 12, so the five start at 12, 152, 292, 432 and
  // 572.
  const float left = 12 + 140 * static_cast<float>(which);
  // The last one takes what is left up to 708, the right edge of the page's other rows: 708 - 572
  // = 136 instead of 128.
  const float w = which + 1 == slot::but2::swords.size() ? 708 - left : 128;
  t.add(place{n, box(left, 12, w, 236)});
  // Measured inside the button, so it stays centred at either width: x is 24 at 128 and 28 at 136.
  t.add(place{t.keep(node + "/picture0"), box((w - 80) / 2, 6, 80, 80)});
  t.add(place{t.keep(node + "/line0"), box(4, 188, w - 8, 40)});
}

made_table make() {
  made_table t({rows, places});
  // The slot array sets the number of swords, but the step in sword() fits five: a sixth would
  // start at 712, past the right edge of 708, and get a width of -4.
  for (std::size_t which = 0; which < slot::but2::swords.size(); ++which) sword(t, which);
  return t;
}
}  // namespace

table reincarnation() {
  // Made once, on the first call. Being static, it outlives the call, as the caller goes on
  // reading the rows and the names they point to.
  static const made_table t = make();
  return t;
}

}  // namespace app::scene_rows
