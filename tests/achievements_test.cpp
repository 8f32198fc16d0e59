// The achievement list and its detail as the player opens them, and the claim
// of the current main-line task's reward.
#include "content/achievements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/map.h"
#include "content/table_reset.h"
#include "content/tasks.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/progress.h"
#include "support/game_fixture.h"

// Drives the achievement tab and the task claim button through the running game and checks what is
// drawn, toasted and saved. A test writes progress straight into the save record, taps, and reads
// the texts found under the tapped widgets. Names and targets are looked up in the content tables,
// while reward amounts are spelled out in the tests. Progress and cell have to be set before the
// tap that fills the list. The task tests build on the same fixture and read the save back to see
// what a claim stored.
class achievements : public game_fixture {
 protected:
  void SetUp() override { start(); }
  // The first value is the index of the tier being worked on, the second the count gathered for
  // it: {"1", "7"} reads as 7 out of need(g, 1).
  void set_group(std::size_t g, const char* tier, const std::string& count) {
    save().chengjiu.chengjiu_sz.at(g).chengjiusz = {tier, count};
  }
  static std::string need(std::size_t g, std::size_t t) { return std::string(globe::chengjiu_need_sz[g][t]); }
  static const std::string& monster(std::size_t cell) { return globe::ditu_gouzao_sz.at(cell).gw_name; }
  // Text 0 of a row is its title and text 1 its progress; at() throws if the row holds fewer.
  platform::text* row_text(std::size_t j, std::size_t k) {
    return z().list_button_chengjiu.at(j)->owner().get_in_children<platform::text>().at(k);
  }
  // Opens the achievement tab standing on the cell, then the detail of row j.
  void open_detail(const char* cell, std::size_t j) {
    save().juse.ditu_in = cell;
    ASSERT_TRUE(B(slot::but::tab_achievements)->tap());
    // The row's second button opens the detail. A failed ASSERT only leaves this helper, so the
    // calling test goes on after it.
    ASSERT_TRUE(z().list_button_chengjiu.at(j)->owner().get_in_children<platform::button>().at(1)->tap());
  }
  // The first text under the panel is not a tier line, hence i + 1.
  std::string tier_line(std::size_t i) {
    return z()
        .arry_image[slot::image::achievement_detail_tiers]
        ->owner()
        .get_in_children<platform::text>()
        .at(i + 1)
        ->value;
  }
  int shown_rows() { return shown_count(z().list_button_chengjiu); }
};

// Cell 211 still opens groups 0 to 41, cell 212 opens groups 42 to 68. A title names the monster
// of the current tier: group 41 at tier 0 gives cell 5 x 41 = 205, and group 68 gives 212 + 5 x 26
// = 342.
TEST_F(achievements, the_current_cell_picks_the_page) {
  set_group(0, "1", "7");
  set_group(42, "2", "3");
  save().juse.ditu_in = "211";
  ASSERT_TRUE(B(slot::but::tab_achievements)->tap());
  EXPECT_EQ(shown_rows(), 42);
  EXPECT_EQ(row_text(0, 0)->value, "击杀" + monster(1) + "精英" + need(0, 1) + "攻次");
  EXPECT_EQ(row_text(0, 1)->value, "进度7/" + need(0, 1));
  EXPECT_EQ(row_text(41, 0)->value, "击杀" + monster(205) + "精英" + need(41, 0) + "攻次");

  save().juse.ditu_in = "212";
  ASSERT_TRUE(B(slot::but::tab_achievements)->tap());
  EXPECT_EQ(shown_rows(), 27);
  // Both pages use the same row objects, so rows 27 to 41 must be hidden again after the longer
  // page.
  for (std::size_t j = 0; j < 42; ++j) EXPECT_EQ(shown(z().list_button_chengjiu[j]), j < 27) << j;
  EXPECT_EQ(row_text(0, 0)->value, "击杀" + monster(214) + "精英" + need(42, 2) + "攻次");
  EXPECT_EQ(row_text(0, 1)->value, "进度3/" + need(42, 2));
  EXPECT_EQ(row_text(26, 0)->value, "击杀" + monster(342) + "精英" + need(68, 0) + "攻次");
}

// The colour needs both the last tier, index 4, and its full count. In the {"3", top} case the
// count would do for the last tier, but the group stands one tier lower and stays white.
TEST_F(achievements, only_a_finished_last_tier_is_drawn_in_the_completed_colour) {
  const platform::color completed{0.05490196f, 0.69411767f, 0.8862745f, 1};
  const platform::color white{1, 1, 1, 1};
  const auto top = globe::zint(need(3, 4));
  const struct {
    const char* tier;
    int count;
    bool done;
  } cases[] = {{"4", top, true}, {"4", top + 5, true}, {"4", top - 1, false}, {"3", top, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tier) + "/" + std::to_string(c.count));
    set_group(3, c.tier, std::to_string(c.count));
    save().juse.ditu_in = "0";
    ASSERT_TRUE(B(slot::but::tab_achievements)->tap());
    for (std::size_t k = 0; k < 2; ++k) EXPECT_EQ(row_text(3, k)->tint, c.done ? completed : white);
  }
}

// Group 0 stands on tier 2, so tiers 0 and 1 are marked done and tiers 2 to 4 are not. Cell 3 only
// picks the page; the header names the monster of tier 2.
TEST_F(achievements, the_detail_shows_the_target_and_every_tier_with_its_reward) {
  set_group(0, "2", "5");
  save().jy_time = "321";
  const int sounds = z().anniu->plays;
  open_detail("3", 0);
  // One sound for the tab and one for the detail button.
  EXPECT_EQ(z().anniu->plays, sounds + 2);
  EXPECT_TRUE(shown(B(slot::but::achievement_detail)));
  const auto header = z().arry_image[slot::image::achievement_detail_header]->owner().get_in_children<platform::text>();
  EXPECT_EQ(header.at(1)->value, "击杀" + monster(2) + "*精英" + need(0, 2) + "攻次");
  EXPECT_EQ(header.at(3)->value, "击杀5/" + need(0, 2));
  const char* rewards[] = {"获得攻击:+45", "获得血量:+390", "获得防御:+45", "获得速度:+60", "获得回春:+5%"};
  const char* marks[] = {"(完成)", "(完成)", "(未完成)", "(未完成)", "(未完成)"};
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(tier_line(i), "<color=#FFB700>击杀" + monster(i) + rewards[i] + marks[i] + "</color>") << i;
  EXPECT_EQ(text(slot::text::elite_time_left), "精英模式时间:321");
  ASSERT_TRUE(B(slot::but::achievement_detail)->tap());
  EXPECT_FALSE(shown(B(slot::but::achievement_detail)));
}

// Up to group 7, group g gives 45 + 225g attack and 390 + 975g health: group 5 gives 45 + 1125 =
// 1170 and 390 + 4875 = 5265. Group 41 repeats group 7. The last tier turns from healing to
// experience at group 6.
TEST_F(achievements, rewards_grow_with_the_group_up_to_group_7_and_the_second_page_gives_reincarnation_stats) {
  const struct {
    const char* cell;
    std::size_t row, group;
    const char* tier0;
    const char* tier1;
    const char* tier4;
  } cases[] = {
      {"0", 5, 5, "获得攻击:+1170", "获得血量:+5265", "获得回春:+5%"},
      {"0", 6, 6, "获得攻击:+1395", "获得血量:+6240", "获得经验加成:+5%"},
      {"0", 7, 7, "获得攻击:+1620", "获得血量:+7215", "获得经验加成:+5%"},
      {"0", 41, 41, "获得攻击:+1620", "获得血量:+7215", "获得经验加成:+5%"},
      {"300", 0, 42, "获得轮回之血:+180", "获得轮回之力:+60", "获得经验加成:+5%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    open_detail(c.cell, c.row);
    // A group spans five cells and the second page starts at cell 212: group 7 begins at 35, group
    // 42 at 212.
    const std::size_t first = c.group < 42 ? 5 * c.group : 212 + 5 * (c.group - 42);
    EXPECT_EQ(tier_line(0), "<color=#FFB700>击杀" + monster(first) + c.tier0 + "(未完成)</color>");
    EXPECT_EQ(tier_line(1), "<color=#FFB700>击杀" + monster(first + 1) + c.tier1 + "(未完成)</color>");
    EXPECT_EQ(tier_line(4), "<color=#FFB700>击杀" + monster(first + 4) + c.tier4 + "(未完成)</color>");
    B(slot::but::achievement_detail)->tap();
  }
  // On the second page tiers 2 and 3 repeat the rewards of tiers 0 and 1.
  open_detail("300", 0);
  EXPECT_NE(tier_line(2).find("获得轮回之血:+180"), std::string::npos);
  EXPECT_NE(tier_line(3).find("获得轮回之力:+60"), std::string::npos);
}

// The tier index stays 4 when the last count is met. The searched text includes the opening
// bracket, so it cannot match inside the unfinished mark.
TEST_F(achievements, a_finished_last_tier_marks_every_tier_done) {
  set_group(9, "4", need(9, 4));
  open_detail("0", 9);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NE(tier_line(i).find("(完成)"), std::string::npos) << i;
}

class task_claim : public achievements {
 protected:
  // Gives the table's size when nothing matches, and task() then throws on that index.
  int task_where(bool (*wanted)(const renwu_gouzao&)) {
    const auto& tasks = globe::renwu_gouzao_sz;
    return static_cast<int>(std::find_if(tasks.begin(), tasks.end(), wanted) - tasks.begin());
  }
  const renwu_gouzao& task(int id) { return globe::renwu_gouzao_sz.at(static_cast<std::size_t>(id)); }
};

TEST_F(task_claim, a_task_one_short_is_refused_and_a_claim_moves_on_at_zero) {
  const int id = task_where([](const renwu_gouzao& t) { return t.g_sty == "wp" && t.g_wid_wz == "0"; });
  const std::string gold = save().wupin.wp_sz.at(0).count;
  // One below the task's goal, the highest count that must still be refused.
  save().renwu = {globe::intzstring(id), globe::intzstring(globe::zint(task(id).nsz) - 1)};
  ASSERT_TRUE(B(slot::but::task_claim)->tap());
  EXPECT_EQ(last_toast(), "抱歉!任务还没完成呢");
  EXPECT_EQ(save().renwu.id, globe::intzstring(id));
  EXPECT_EQ(save().wupin.wp_sz.at(0).count, gold);

  save().renwu.sz = task(id).nsz;
  const std::size_t toasts = shown_toasts().size();
  ASSERT_TRUE(B(slot::but::task_claim)->tap());
  EXPECT_EQ(shown_toasts().size(), toasts);  // no toast on success
  const dang stored = read_save();
  EXPECT_EQ(stored.renwu.id, globe::intzstring(id + 1));
  EXPECT_EQ(stored.renwu.sz, "0");
  EXPECT_EQ(stored.wupin.wp_sz.at(0).count, globe::longzstring(globe::zlong(gold) + globe::zint(task(id).g_sz_pz)));
  EXPECT_NE(globe::gl_text_sz.at(1)->value.find(task(id + 1).miaoshu), std::string::npos);  // the task line
}

// A slot or quality of "-1" is rolled at the claim, so only its range can be checked: 0 to 3 for
// the slot, 0 to 2 for the quality.
TEST_F(task_claim, an_equipment_reward_is_made_at_the_players_level_with_chance_where_the_task_leaves_it) {
  save().juse.level = "37";
  const struct {
    const char* slot;
    const char* quality;
  } cases[] = {{"2", "1"}, {"-1", "-1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    renwu_gouzao& first = globe::task_for_test(0);
    first.g_sty = "wq";
    first.g_wid_wz = c.slot;
    first.g_sz_pz = c.quality;
    save().renwu = {"0", task(0).nsz};
    // Emptied for each case, so the single item found afterwards is the reward.
    save().zhuangbei.zb_sz.clear();
    ASSERT_TRUE(B(slot::but::task_claim)->tap());
    const dang stored = read_save();
    ASSERT_EQ(stored.zhuangbei.zb_sz.size(), 1u);
    const zhuangbei& item = stored.zhuangbei.zb_sz[0];
    EXPECT_EQ(item.level, "37");
    if (std::string(c.slot) == "-1") {
      EXPECT_GE(globe::zint(item.sty), 0);
      EXPECT_LE(globe::zint(item.sty), 3);
      EXPECT_GE(globe::zint(item.pz), 0);
      EXPECT_LE(globe::zint(item.pz), 2);
    } else {
      EXPECT_EQ(item.sty, c.slot);
      EXPECT_EQ(item.pz, c.quality);
    }
    EXPECT_EQ(stored.renwu.id, "1");
  }
}

TEST_F(task_claim, the_last_task_is_never_claimable) {
  const int last = static_cast<int>(globe::renwu_gouzao_sz.size()) - 1;
  EXPECT_EQ(task(last).miaoshu, "任务暂时结束,等等吧.");
  save().renwu = {globe::intzstring(last), "0"};
  // Calls with each value from 0 to 7 must not bring the closing entry to its goal.
  for (int e = 0; e <= 7; ++e) globe::renwu_act(e, -1);
  ASSERT_TRUE(B(slot::but::task_claim)->tap());
  EXPECT_EQ(last_toast(), "抱歉!任务还没完成呢");
  EXPECT_EQ(save().renwu.id, globe::intzstring(last));
}
