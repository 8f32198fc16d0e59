// The soul hall and the crystal-mine page as the player taps them: the level
// gate, the bonus detail and upgrade, the mine floor, the sweep offer and the
// sweep with its refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/progression.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "support/game_fixture.h"

class soul_hall_mine : public game_fixture {
 protected:
  void SetUp() override { start(); }
  // Returns a reference into the save, so the tests set a count by assigning to it. Counts are
  // decimal strings; the tests use kind 0 for gold, 4 for crystal and 6 for soul stones.
  std::string& count(std::size_t kind) { return save().wupin.wp_sz.at(kind).count; }
  // The place of a button in this list is its bonus number: the detail test taps buttons[5] and
  // expects hundian_int to be 5.
  std::vector<platform::button*> bonus_buttons() {
    return z().arry_image[slot::image::soul_bonuses]->owner().get_in_children<platform::button>();
  }
};

TEST_F(soul_hall_mine, the_soul_hall_opens_from_level_60_or_after_any_reincarnation) {
  // Level 59 and 60 stand on either side of the gate; the last row is far below it and gets in
  // through lunhui_cs alone.
  const struct {
    const char* level;
    const char* lunhui_cs;
    bool opens;
  } cases[] = {{"59", "0", false}, {"60", "0", true}, {"1", "2", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level + std::string(" ") + c.lunhui_cs);
    // An earlier row may have left the panel open, and the last row would then pass without its
    // tap doing anything.
    z().CanvasGroup_dis(B(slot::but::soul_hall_panel), 0);
    save().juse.level = c.level;
    save().lunhui_cs = c.lunhui_cs;
    const std::size_t toasts = shown_toasts().size();
    ASSERT_TRUE(B(slot::but::soul_hall_open)->tap());
    EXPECT_EQ(shown(B(slot::but::soul_hall_panel)), c.opens);
    if (c.opens) {
      EXPECT_EQ(shown_toasts().size(), toasts);
    } else {
      EXPECT_EQ(last_toast(), "60级才能进入武魂殿!");
    }
  }
}

TEST_F(soul_hall_mine, the_detail_shows_level_times_step_and_only_the_soul_bonus_adds_the_guild_grade) {
  save().juse.level = "60";
  // Indexed by bonus, so 0, 5 and 7 have level 2. With guild grade 3 the details come out as 2 x 1
  // = 2% for the first, 2 x 5 = 10% for gold and 2 x 2 + 3 = 7% for souls.
  save().hun_level = {"2", "0", "0", "0", "0", "2", "0", "2"};
  save().gonghui.pz = "3";
  count(6) = "1234";
  ASSERT_TRUE(B(slot::but::soul_hall_open)->tap());
  EXPECT_EQ(text(slot::text::soul_stones), "魂:1234");
  EXPECT_EQ(text(slot::text::soul_bonus_detail),
            "强击:+2%\n强击是角色总攻击的百分比加成,提升武魂殿强击的等级可以提升强击的加成.");
  // The cost sits at index 5 x (level + 1): level 2 reads entry 15, level 0 entry 5 and level 39
  // entry 200.
  EXPECT_EQ(text(slot::text::soul_bonus_cost), "升级需要魂魄:" + globe::jy_need[15]);

  const struct {
    std::size_t bonus;
    const char* detail;
  } cases[] = {
      {5, "金币:+10%\n金币加成指的是角色打怪获得金币的加成."},
      {7, "灵魂:+7%\n灵魂加成指的是角色打怪获得魂石的加成(公会品级也会增加灵魂掉率)."},
      {1, "强血:+0%\n强血是角色总血量的百分比加成,提升武魂殿强血的等级可以提升强血的加成."},
  };
  const auto buttons = bonus_buttons();
  ASSERT_EQ(buttons.size(), 8u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bonus);
    ASSERT_TRUE(buttons[c.bonus]->tap());
    EXPECT_EQ(z().hundian_int, static_cast<int>(c.bonus));
    EXPECT_EQ(text(slot::text::soul_bonus_detail), c.detail);
  }
  // Depends on the order of the rows: the last one tapped is bonus 1, which is still at level 0.
  EXPECT_EQ(text(slot::text::soul_bonus_cost), "升级需要魂魄:" + globe::jy_need[5]);
  const char* const captions[] = {"强击Lv:2", "强血Lv:0", "强防Lv:0", "强速Lv:0",
                                  "经验Lv:0", "金币Lv:2", "功德Lv:0", "灵魂Lv:2"};
  for (std::size_t i = 0; i < 8; ++i)
    EXPECT_EQ(buttons[i]->owner().get_in_children<platform::text>().at(0)->value, captions[i]);
}

TEST_F(soul_hall_mine, an_upgrade_pays_the_table_cost_and_level_39_is_the_last) {
  save().juse.level = "60";
  const std::int64_t cost = globe::zlong(globe::jy_need[5]);
  // One stone short of the price, so the refusal is tested right at its edge and must leave both
  // level and count alone.
  count(6) = globe::longzstring(cost - 1);
  ASSERT_TRUE(B(slot::but::soul_hall_open)->tap());
  ASSERT_TRUE(B(slot::but::soul_upgrade)->tap());
  EXPECT_EQ(last_toast(), "魂石不够啊!");
  EXPECT_EQ(save().hun_level.at(0), "0");
  EXPECT_EQ(count(6), globe::longzstring(cost - 1));

  count(6) = globe::longzstring(cost);
  ASSERT_TRUE(B(slot::but::soul_upgrade)->tap());
  EXPECT_EQ(count(6), "0");
  EXPECT_EQ(save().hun_level.at(0), "1");
  // Compares only the start of the text. Both lengths are in bytes, so the cut falls cleanly
  // behind the percent sign despite the multi-byte characters.
  EXPECT_EQ(text(slot::text::soul_bonus_detail).substr(0, std::string("强击:+1%").size()), "强击:+1%");
  EXPECT_EQ(text(slot::text::soul_bonus_cost), "升级需要魂魄:" + globe::jy_need[10]);
  // Reads the stored save back, since the checks above see only the one in memory.
  const dang stored = read_save();
  EXPECT_EQ(stored.hun_level.at(0), "1");
  EXPECT_EQ(stored.wupin.wp_sz.at(6).count, "0");

  // Leaving level 39 costs more than any count can hold.
  save().hun_level.at(0) = "39";
  count(6) = "2147483647";
  ASSERT_TRUE(B(slot::but::soul_hall_open)->tap());
  EXPECT_EQ(text(slot::text::soul_bonus_cost), "升级需要魂魄:" + globe::jy_need[200]);
  ASSERT_TRUE(B(slot::but::soul_upgrade)->tap());
  EXPECT_EQ(last_toast(), "魂石不够啊!");
  EXPECT_EQ(save().hun_level.at(0), "39");
  EXPECT_EQ(count(6), "2147483647");
}

TEST_F(soul_hall_mine, a_new_save_shows_floor_1_and_has_nothing_to_sweep) {
  ASSERT_TRUE(B(slot::but::tab_mine)->tap());  // the mine tab of the bottom menu
  EXPECT_EQ(text(slot::text::mine_floor), "晶矿第1层");
  EXPECT_EQ(text(slot::text::mine_fight_floor), "晶矿第1层");
  // The best floor is 0 and the current one 1, a difference of -1, yet the offer shows 0 floors
  // and 0 gold.
  EXPECT_EQ(text(slot::text::mine_sweep_offer), "当前精矿通关最大层数为0层,可以扫荡0层,花费0金币.");
  ASSERT_TRUE(B(slot::but::mine_sweep)->tap());
  EXPECT_EQ(last_toast(), "层数差距太小不能扫荡!");
  EXPECT_EQ(save().jingkuang_cs, "1");
}

TEST_F(soul_hall_mine, the_sweep_pays_each_floor_it_closes_for_10000_gold_a_floor) {
  // A difference of 5 floors is swept and 6 is refused, even with plenty of gold. From 10 to 15
  // costs 5 x 10000 gold and pays 50 x (11 + 12 + 13 + 14 + 15) = 3250 crystals, on top of the 100
  // already held; from 1 to 2 pays 50 x 2 = 100.
  const struct {
    const char* floor;
    const char* best;
    const char* gold;
    const char* offer;
    const char* toast;
    const char* gold_after;
    const char* crystal_after;
    const char* floor_after;
  } cases[] = {
      {"10", "15", "50000", "当前精矿通关最大层数为15层,可以扫荡5层,花费50000金币.", "扫荡成功!获得水晶:3250", "0",
       "3350", "15"},
      {"1", "2", "10000", "当前精矿通关最大层数为2层,可以扫荡1层,花费10000金币.", "扫荡成功!获得水晶:100", "0", "200",
       "2"},
      {"10", "15", "49999", "当前精矿通关最大层数为15层,可以扫荡5层,花费50000金币.", "金币不够啊!", "49999", "100",
       "10"},
      {"10", "16", "1000000", "当前精矿通关最大层数为16层,可以扫荡6层,花费60000金币.", "层数差距太大不能扫荡!",
       "1000000", "100", "10"},
      {"16", "15", "1000000", "当前精矿通关最大层数为15层,可以扫荡0层,花费0金币.", "层数差距太小不能扫荡!", "1000000",
       "100", "16"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.floor + std::string(" of ") + c.best);
    // Each row sets all four values anew, because a successful sweep before it has changed floor,
    // gold and crystals.
    save().jingkuang_cs = c.floor;
    save().max_sj_fuben = c.best;
    count(0) = c.gold;
    count(4) = "100";
    ASSERT_TRUE(B(slot::but::tab_mine)->tap());
    EXPECT_EQ(text(slot::text::mine_floor), "晶矿第" + std::string(c.floor) + "层");
    EXPECT_EQ(text(slot::text::mine_sweep_offer), c.offer);
    ASSERT_TRUE(B(slot::but::mine_sweep)->tap());
    EXPECT_EQ(last_toast(), c.toast);
    EXPECT_EQ(count(0), c.gold_after);
    EXPECT_EQ(count(4), c.crystal_after);
    EXPECT_EQ(save().jingkuang_cs, c.floor_after);
    EXPECT_EQ(save().max_sj_fuben, c.best);
    // One side is made a std::string so that the texts are compared and not two pointers. Rows
    // that were refused keep their floor and skip this part.
    if (std::string(c.floor_after) != c.floor) {
      // Both counters on the screen follow, and the save keeps the sweep.
      EXPECT_EQ(text(slot::text::gold_count), globe::int_str(c.gold_after));
      EXPECT_EQ(text(slot::text::crystal_count), globe::int_str(c.crystal_after));
      EXPECT_EQ(read_save().jingkuang_cs, c.floor_after);
      // The page keeps its texts until it opens again.
      EXPECT_EQ(text(slot::text::mine_floor), "晶矿第" + std::string(c.floor) + "层");
    }
  }
}
