// The guild as the player taps it: founding, summoning with its refusals and
// talent odds, dismissing, raising the grade, and the page with its member rows.
#include "content/guild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/equipment.h"
#include "content/tasks.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/experience.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "support/game_fixture.h"

// Drives the guild screen through a started game and looks at the outcome from several sides.
// Tests put gold, stones, members and tasks straight into the live save, then mostly tap buttons
// and compare toasts, labels, the live save and the stored one from read_save(). Tests of founding
// begin at the guild tab, while the others call found_guild, which skips the payment and draws the
// page. That drawing has to come before the row helpers are used, since they look into the rows of
// the page.
class guild : public game_fixture {
 protected:
  void SetUp() override { start(); }
  // Gives a reference into the live save, so the same call sets an amount and reads it after a
  // tap. Kind 0 is gold and kind 2 the building stones; an unknown kind throws.
  std::string& count(std::size_t kind) { return save().wupin.wp_sz.at(kind).count; }

  // Makes the task that the event code counts the current one, at no progress.
  void follow_task_of_event(const char* act_1) {
    const auto& tasks = globe::renwu_gouzao_sz;
    const auto t = std::find_if(tasks.begin(), tasks.end(), [&](const renwu_gouzao& r) { return r.act_1 == act_1; });
    // A failed ASSERT leaves only this helper: the calling test would run on with its old task.
    ASSERT_NE(t, tasks.end());
    save().renwu = {globe::intzstring(static_cast<int>(t - tasks.begin())), "0"};
  }
  // Level stays at 1, while the grade sets how many members fit: grade "2" has room for two.
  void found_guild(const char* grade, std::vector<gonghui_chengyuan> members = {}) {
    save().gonghui.level = "1";
    save().gonghui.name = "青云";
    save().gonghui.pz = grade;
    save().gonghui.chengyuan_sz = std::move(members);
    z().caidan_dis(menu_page::guild);
  }
  std::vector<std::string> row_texts(std::size_t i) {
    std::vector<std::string> out = texts_in(z().list_button_chengyuan.at(i));
    // Keeps name, talent and gain. A row with fewer texts is padded with empty ones, so a
    // comparison fails instead of reading past the end.
    out.resize(3);
    return out;
  }
  platform::button* dismiss_button(std::size_t i) {
    // The dismiss button is the second one found from the row's owner; a missing row or button
    // throws.
    return z().list_button_chengyuan.at(i)->owner().get_in_children<platform::button>().at(1);
  }
  // Counts visible rows, which can be fewer than the list holds, because rows of dismissed members
  // are hidden and kept.
  int shown_rows() { return shown_count(z().list_button_chengyuan); }
};

TEST_F(guild, founding_refusals_pay_nothing_but_still_count_for_the_task) {
  const struct {
    const char* stones;
    const char* name;
    const char* toast;
  } cases[] = {{"0", "青云", "建造石不够啊!"}, {"3", "", "公会名称不为空!"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    // Set anew for each case, so the stored progress of "1" below comes from this one refused tap
    // and not from the case before.
    follow_task_of_event("5");
    count(2) = c.stones;
    ASSERT_TRUE(B(slot::but::tab_guild)->tap());  // no guild yet: the founding panel
    ASSERT_TRUE(shown(B(slot::but::guild_create_panel)));
    z().arry_Input[slot::input::guild_name_input]->value = c.name;
    ASSERT_TRUE(B(slot::but::guild_create)->tap());
    EXPECT_EQ(last_toast(), c.toast);
    EXPECT_EQ(save().gonghui.level, "0");
    EXPECT_EQ(count(2), c.stones);
    EXPECT_TRUE(shown(B(slot::but::guild_create_panel)));
    EXPECT_EQ(read_save().renwu.sz, "1");
    B(slot::but::guild_create_panel)->tap();
  }
}

TEST_F(guild, founding_pays_a_stone_names_the_guild_and_draws_the_page) {
  count(2) = "2";
  save().juse.name = "道友";
  ASSERT_TRUE(B(slot::but::tab_guild)->tap());
  z().arry_Input[slot::input::guild_name_input]->value = "青云";
  ASSERT_TRUE(B(slot::but::guild_create)->tap());
  EXPECT_FALSE(shown(B(slot::but::guild_create_panel)));
  const dang stored = read_save();
  EXPECT_EQ(stored.gonghui.level, "1");
  EXPECT_EQ(stored.gonghui.name, "青云");
  EXPECT_EQ(stored.wupin.wp_sz.at(2).count, "1");
  EXPECT_EQ(text(slot::text::guild_name), "青云");
  EXPECT_EQ(text(slot::text::guild_level), "公会等级:1");
  EXPECT_EQ(text(slot::text::guild_experience), " 经验:0/" + std::string(globe::jy_gonghui[1]));
  EXPECT_EQ(text(slot::text::guild_leader), "会长:    道友");
  EXPECT_EQ(text(slot::text::guild_member_count), "成员:    0/1");
  EXPECT_EQ(text(slot::text::guild_grade), "品级:    1");
  EXPECT_EQ(text(slot::text::guild_grade_cost), "升级当前品级需要1枚建造石,升级后可以多雇佣一个成员.");
  EXPECT_EQ(shown_rows(), 0);
}

TEST_F(guild, a_summon_refused_for_gold_or_room_costs_nothing_and_still_counts_for_the_task) {
  // 999 is one short of the price of 1000. With 5000 the gold suffices, but the one member already
  // fills grade 1.
  const struct {
    const char* gold;
    const char* toast;
  } cases[] = {{"999", "金币不够啊!"}, {"5000", "当前成员满了,请升级品级!"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    found_guild("1", {{"甲", "0"}});
    follow_task_of_event("6");
    count(0) = c.gold;
    ASSERT_TRUE(B(slot::but::guild_summon)->tap());
    EXPECT_EQ(last_toast(), c.toast);
    EXPECT_EQ(count(0), c.gold);
    EXPECT_EQ(save().gonghui.chengyuan_sz.size(), 1u);
    EXPECT_EQ(read_save().renwu.sz, "1");
  }
}

TEST_F(guild, a_summon_pays_1000_gold_adds_a_member_and_recomputes_the_guild_rate) {
  found_guild("2", {{"甲", "4"}});
  globe::gh_jy();
  count(0) = "1500";
  ASSERT_TRUE(B(slot::but::guild_summon)->tap());
  EXPECT_EQ(last_toast(), "召唤成功!");
  const dang stored = read_save();
  ASSERT_EQ(stored.gonghui.chengyuan_sz.size(), 2u);
  EXPECT_EQ(stored.wupin.wp_sz.at(0).count, "500");
  EXPECT_EQ(text(slot::text::gold_count), globe::int_str("500"));  // the gold label
  const gonghui_chengyuan& m = stored.gonghui.chengyuan_sz[1];
  EXPECT_FALSE(m.name.empty());
  // The talent is random, so the expected rate and texts are built from the stored one. The bound
  // check comes before it is used as an index; a negative value would turn into a huge one and
  // fail too.
  const auto talent = static_cast<std::size_t>(globe::zint(m.pz));
  ASSERT_LT(talent, 5u);
  // The 1.0 is the share of 甲, whose talent is 4.
  EXPECT_FLOAT_EQ(globe::add_gh_jy, 1.0f + globe::zfloat(globe::chengyuan_gain[talent]));
  EXPECT_EQ(text(slot::text::guild_member_count), "成员:    2/2");
  EXPECT_EQ(row_texts(1), (std::vector<std::string>{m.name, "天赋:" + std::string(globe::wuqi_pz_name[talent]),
                                                    m.name + "每秒能为公会带来" +
                                                        std::string(globe::chengyuan_gain[talent]) + "点公会经验."}));
  EXPECT_EQ(shown_rows(), 2);
}

TEST_F(guild, talents_come_with_the_odds_of_four_overriding_rolls) {
  // 29.63 %, 36.21 %, 28.22 %, 4.95 % and 1 %, over many summons.
  constexpr int n = 2000;
  found_guild("1");
  // Exactly enough for n summons at 1000 gold each, so none is refused for gold.
  count(0) = std::to_string(1000 * n);
  std::array<int, 5> seen{};
  for (int i = 0; i < n; ++i) {
    z().zhaohuan_cy();
    auto& members = save().gonghui.chengyuan_sz;
    ASSERT_EQ(members.size(), 1u);
    ++seen.at(static_cast<std::size_t>(globe::zint(members[0].pz)));
    members.clear();  // room for the next one, without a guild of thousands to redraw
  }
  // These match rolls of 55, 30, 5 and 1 % for talents 1 to 4, where a later hit replaces an
  // earlier one. Talent 4 keeps its 0.01, talent 3 gets 0.99 * 0.05 = 0.0495, talent 2 gets 0.99 *
  // 0.95 * 0.30 = 0.2822, and talent 0 is left when all four miss.
  const std::array<double, 5> expected = {0.2963, 0.3621, 0.2822, 0.0495, 0.01};
  const std::array<double, 5> slack = {0.04, 0.04, 0.04, 0.02, 0.01};
  for (std::size_t t = 0; t < 5; ++t) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(seen[t] / static_cast<double>(n), expected[t], slack[t]);
  }
  // The slack for talent 4 is as wide as its odds, so a count of zero could pass the loop. About
  // 20 are expected here.
  EXPECT_GT(seen[4], 0);
}

TEST_F(guild, a_god_tier_member_stays_and_a_dismissal_moves_the_later_members_up) {
  found_guild("3", {{"甲", "1"}, {"乙", "2"}, {"丙", "4"}});
  globe::gh_jy();
  const int sounds = z().anniu->plays;
  ASSERT_TRUE(dismiss_button(2)->tap());
  EXPECT_EQ(last_toast(), "神品不能解雇！");
  EXPECT_EQ(save().gonghui.chengyuan_sz.size(), 3u);

  ASSERT_TRUE(dismiss_button(0)->tap());
  // The refused tap and the successful one each play the click.
  EXPECT_EQ(z().anniu->plays, sounds + 2);
  const dang stored = read_save();
  ASSERT_EQ(stored.gonghui.chengyuan_sz.size(), 2u);
  EXPECT_EQ(stored.gonghui.chengyuan_sz[0].name, "乙");
  EXPECT_EQ(stored.gonghui.chengyuan_sz[1].name, "丙");
  EXPECT_EQ(row_texts(0)[0], "乙");
  EXPECT_EQ(row_texts(1)[0], "丙");
  EXPECT_TRUE(shown(z().list_button_chengyuan[1]));
  EXPECT_FALSE(shown(z().list_button_chengyuan[2]));
  EXPECT_FALSE(dismiss_button(2)->tap());  // a hidden row takes no taps
  // What remains is 乙 with talent 2, worth 0.5, and 丙 with talent 4, worth 1.0.
  EXPECT_FLOAT_EQ(globe::add_gh_jy, 0.5f + 1.0f);
}

TEST_F(guild, a_larger_guild_gets_more_rows_which_stay_and_play_no_click) {
  std::vector<gonghui_chengyuan> members;
  // Talent 0 throughout, because a member of talent 4 could not be dismissed below.
  for (const char* name : {"甲", "乙", "丙", "丁", "戊"}) members.push_back({name, "0"});
  found_guild("5", members);
  ASSERT_EQ(z().list_button_chengyuan.size(), 5u);
  EXPECT_EQ(shown_rows(), 5);
  EXPECT_EQ(row_texts(4)[0], "戊");

  const int sounds = z().anniu->plays;
  ASSERT_TRUE(dismiss_button(4)->tap());
  // Unlike rows 0 and 2 in the test above, this row is silent, though its dismissal works the
  // same.
  EXPECT_EQ(z().anniu->plays, sounds);
  EXPECT_EQ(save().gonghui.chengyuan_sz.size(), 4u);
  ASSERT_TRUE(dismiss_button(3)->tap());
  EXPECT_EQ(z().list_button_chengyuan.size(), 5u);  // rows once made are reused
  EXPECT_EQ(shown_rows(), 3);
  EXPECT_EQ(save().gonghui.chengyuan_sz.back().name, "丙");
}

TEST_F(guild, raising_the_grade_costs_as_many_stones_as_the_grade) {
  found_guild("3");
  count(2) = "2";
  ASSERT_TRUE(B(slot::but::guild_promote)->tap());
  ASSERT_TRUE(B(slot::but::guild_promote_confirm)->tap());
  EXPECT_EQ(last_toast(), "建造石不够啊!");
  EXPECT_EQ(save().gonghui.pz, "3");
  EXPECT_EQ(count(2), "2");
  EXPECT_TRUE(shown(B(slot::but::guild_promote_panel)));

  count(2) = "4";
  // The refusal left the panel open, so confirming again needs no new tap on promote. Going from
  // grade 3 to 4 costs 3 of the 4 stones, and the label then asks 4 for the next step.
  ASSERT_TRUE(B(slot::but::guild_promote_confirm)->tap());
  EXPECT_EQ(last_toast(), "升级成功!");
  EXPECT_FALSE(shown(B(slot::but::guild_promote_panel)));
  const dang stored = read_save();
  EXPECT_EQ(stored.gonghui.pz, "4");
  EXPECT_EQ(stored.wupin.wp_sz.at(2).count, "1");
  EXPECT_EQ(text(slot::text::guild_grade), "品级:    4");
  EXPECT_EQ(text(slot::text::guild_grade_cost), "升级当前品级需要4枚建造石,升级后可以多雇佣一个成员.");
}
