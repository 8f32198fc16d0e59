// The guild page: its lines, founding and promoting the guild, the members.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "guild_controls", "features", "公会"},
  {"arry_but", slot::but::guild_create_panel, kind::button, "guild_create_panel", "guild_controls", "创建公会面板", false, ""},
  {"", 0, kind::text, "guild_found_words", "guild_create_panel", "创建公会说明", true,
   "创建公会\n\n给你的公会起个名字,再点创建公会。\n点击空白处关闭。"},
  {"arry_Input", slot::input::guild_name_input, kind::input, "guild_name_input", "guild_create_panel", "公会名称"},
  {"arry_but", slot::but::guild_create, kind::button, "guild_create", "guild_create_panel", "创建公会", true, "创建公会"},
  {"arry_but", slot::but::guild_summon, kind::button, "guild_summon", "page_guild", "召唤成员", true, "召唤成员"},
  {"arry_but", slot::but::guild_promote, kind::button, "guild_promote", "page_guild", "公会升阶", true, "公会升阶"},
  {"arry_but", slot::but::guild_promote_panel, kind::button, "guild_promote_panel", "guild_controls", "公会升阶面板", false, ""},
  {"arry_text", slot::text::guild_grade_cost, kind::text, "guild_grade_cost", "guild_promote_panel", "升阶花费"},
  {"arry_but", slot::but::guild_promote_confirm, kind::button, "guild_promote_confirm", "guild_promote_panel", "提升公会品阶", true, "提升公会品阶"},
  {"arry_text", slot::text::guild_name, kind::text, "guild_name", "page_guild", "公会名称"},
  {"arry_text", slot::text::guild_level, kind::text, "guild_level", "page_guild", "公会等级"},
  {"arry_text", slot::text::guild_experience, kind::text, "guild_experience", "page_guild", "公会经验"},
  {"arry_text", slot::text::guild_leader, kind::text, "guild_leader", "page_guild", "会长"},
  {"arry_text", slot::text::guild_member_count, kind::text, "guild_member_count", "page_guild", "成员数"},
  {"arry_text", slot::text::guild_grade, kind::text, "guild_grade", "page_guild", "品级"},
  {"funqin_sz", slot::parent::guild_members, kind::parent, "guild_members", "page_guild", "公会成员"},
  {"arry_but", slot::but::guild_member_entry, kind::list_template, "guild_member_entry", "templates", "成员", true, "解雇", 3},
};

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

table guild() { return {rows, places}; }

}  // namespace app::scene_rows
