// The guild page: its lines, founding and promoting the guild, the members.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {.what = kind::panel, .name = "guild_controls", .parent = "features", .label = "公会"},
  {.slot = slot::but::guild_create_panel, .what = kind::button, .name = "guild_create_panel", .parent = "guild_controls", .label = "创建公会面板", .shown = false},
  {.what = kind::text, .name = "guild_found_words", .parent = "guild_create_panel", .label = "创建公会说明",
   .text = "创建公会\n\n给你的公会起个名字,再点创建公会。\n点击空白处关闭。"},
  {.slot = slot::input::guild_name_input, .what = kind::input, .name = "guild_name_input", .parent = "guild_create_panel", .label = "公会名称", .enter = slot::but::guild_create},
  {.slot = slot::but::guild_create, .what = kind::button, .name = "guild_create", .parent = "guild_create_panel", .label = "创建公会", .text = "创建公会"},
  {.slot = slot::but::guild_summon, .what = kind::button, .name = "guild_summon", .parent = "page_guild", .label = "召唤成员", .text = "召唤成员"},
  {.slot = slot::but::guild_promote, .what = kind::button, .name = "guild_promote", .parent = "page_guild", .label = "公会升阶", .text = "公会升阶"},
  {.slot = slot::but::guild_promote_panel, .what = kind::button, .name = "guild_promote_panel", .parent = "guild_controls", .label = "公会升阶面板", .shown = false},
  {.slot = slot::text::guild_grade_cost, .what = kind::text, .name = "guild_grade_cost", .parent = "guild_promote_panel", .label = "升阶花费"},
  {.slot = slot::but::guild_promote_confirm, .what = kind::button, .name = "guild_promote_confirm", .parent = "guild_promote_panel", .label = "提升公会品阶", .text = "提升公会品阶"},
  {.slot = slot::text::guild_name, .what = kind::text, .name = "guild_name", .parent = "page_guild", .label = "公会名称"},
  {.slot = slot::text::guild_level, .what = kind::text, .name = "guild_level", .parent = "page_guild", .label = "公会等级"},
  {.slot = slot::text::guild_experience, .what = kind::text, .name = "guild_experience", .parent = "page_guild", .label = "公会经验"},
  {.slot = slot::text::guild_leader, .what = kind::text, .name = "guild_leader", .parent = "page_guild", .label = "会长"},
  {.slot = slot::text::guild_member_count, .what = kind::text, .name = "guild_member_count", .parent = "page_guild", .label = "成员数"},
  {.slot = slot::text::guild_grade, .what = kind::text, .name = "guild_grade", .parent = "page_guild", .label = "品级"},
  {.slot = slot::parent::guild_members, .what = kind::parent, .name = "guild_members", .parent = "page_guild", .label = "公会成员"},
  {.slot = slot::but::guild_member_entry, .what = kind::list_template, .name = "guild_member_entry", .parent = "templates", .label = "成员", .text = "解雇", .child_texts = 3},
};

// Two columns of 340 stand at 12 and 368, 16 apart, and end at 708. The lines step by 36 (8, 44,
// 80), the buttons end at 118 + 48 = 166, and the members start at 176. down_to takes a left, a
// top and a width but no height, its last number being only 8, so moving the list's top needs no
// new height. A member is 92 high: line2 ends at 60 + 26 = 86, and the action button is centred
// with 22 + 48 + 22. The texts end at 532, clear of the button at 556. Unlike the other entry
// templates this one has a .text, so its action gets a real box.
const place places[] = {
  // The guild page: its lines in two columns, its two actions, the members.
  {"guild_name", box(12, 8, 340, 32)},
  {"guild_level", box(368, 8, 340, 32)},
  {"guild_experience", box(12, 44, 340, 32)},
  {"guild_leader", box(368, 44, 340, 32)},
  {"guild_member_count", box(12, 80, 340, 32)},
  {"guild_grade", box(368, 80, 340, 32)},
  {"guild_summon", box(12, 118, 340, 48)},
  {"guild_promote", box(368, 118, 340, 48)},
  {"guild_members", down_to(12, 176, 696, 8), row_list(92)},
  {"guild_create_panel", middle(600, 380)},
  {"guild_found_words", box(24, 16, 552, 130)},
  {"guild_name_input", box(40, 150, 520, 56)},
  {"guild_create", box(180, 260, 240, 64)},
  {"guild_promote_panel", middle(600, 380)},
  {"guild_grade_cost", box(24, 60, 552, 120)},
  {"guild_promote_confirm", box(160, 240, 280, 64)},
  {"guild_member_entry/line0", box(12, 4, 520, 28)},
  {"guild_member_entry/line1", box(12, 32, 520, 26)},
  {"guild_member_entry/line2", box(12, 60, 520, 26)},
  {"guild_member_entry/action", box(556, 22, 128, 48)},
};
// clang-format on
}  // namespace

// The rows hang from three places outside this table: the two panels go through guild_controls to
// "features", the lines and the members list sit on "page_guild", and the member entry is under
// "templates". A box is therefore measured from a different corner depending on the row's parent,
// and moving a row to another parent means giving it a new place as well. The name field and the
// create button share slot::but::guild_create, the field through .enter, so a change of that slot
// has to be made in both rows.
table guild() { return {rows, places}; }

}  // namespace app::scene_rows
