// Reincarnation and its skills, the forge of set pieces and the immortal
// swords, tapped through a whole game.
#include "content/reincarnation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/items.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/equipment.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "support/game_fixture.h"

// Each test starts a new game, edits the live save through save(), taps the real controls, and
// then compares what is on screen with what read_save() finds in the stored file.
class reincarnation : public game_fixture {
 protected:
  void SetUp() override {
    start();
    z().CanvasGroup_dis(B2(slot::but2::tab_reincarnation), 1);  // the tab shows to players who may reincarnate
  }
  // Gives a reference into the live save, so an assignment changes the game's count at once but
  // writes no file.
  std::string& count(int kind) { return save().wupin.wp_sz.at(static_cast<std::size_t>(kind)).count; }
  // Sets the live save only. Skills past the end of the list drop to "0", so skills({}) clears
  // them all.
  void skills(std::vector<const char*> levels) {
    for (std::size_t i = 0; i < save().jineng.size(); ++i) save().jineng[i].sz = i < levels.size() ? levels[i] : "0";
  }
  std::string skill_line(std::size_t i) {
    return z().list_button_jn.at(i)->owner().get_in_children<platform::text>().at(0)->value;
  }
  // Opens the reincarnation page, then the detail of skill k through its button.
  void open_skill(std::size_t k) {
    // A failed ASSERT here leaves this helper but not the test that called it, so the lines after
    // the call still run.
    ASSERT_TRUE(B2(slot::but2::tab_reincarnation)->tap());
    ASSERT_TRUE(z().list_button_jn.at(k)->tap());
  }
  // A refusal shows its toast and leaves the save file as it was.
  void expect_refused(platform::button* b, const std::string& toast) {
    // The file is compared as raw text, so a change to any field counts, not just the one the test
    // is about.
    const std::string stored = read_file("cundang.json");
    ASSERT_TRUE(b->tap());
    EXPECT_EQ(last_toast(), toast);
    EXPECT_EQ(read_file("cundang.json"), stored);
  }
};

TEST_F(reincarnation, needs_level_201_and_then_starts_over_at_level_1) {
  // One level short of the bound; the second half of the test sits exactly on it.
  save().juse.level = "200";
  save().juse.jy = "12345";
  screen().caidan_dis(menu_page::reincarnation);
  expect_refused(B2(slot::but2::reincarnate), "轮回需要201级啊!");
  EXPECT_EQ(save().lunhui_cs, "0");

  save().juse.level = "201";
  ASSERT_TRUE(B2(slot::but2::reincarnate)->tap());
  EXPECT_EQ(last_toast(), "轮回成功!");
  // Read back from the file, so this also proves that the reincarnation was saved.
  const dang stored = read_save();
  EXPECT_EQ(stored.juse.level, "1");
  EXPECT_EQ(stored.lunhui_cs, "1");
  EXPECT_EQ(stored.juse.jy, "12345");  // the experience stays
}

TEST_F(reincarnation, the_page_shows_the_count_the_points_and_every_skill) {
  save().lunhui_cs = "2";
  // Each reincarnation is worth 10 points: 2 x 10 = 20, and 12 + 8 = 20 are spent, which leaves
  // the 0 shown and makes learning fail below.
  skills({"12", "0", "0", "0", "0", "0", "0", "0", "8"});
  ASSERT_TRUE(B2(slot::but2::tab_reincarnation)->tap());
  EXPECT_EQ(text(slot::text::reincarnation_count), "轮回次数:2");
  EXPECT_EQ(text(slot::text::skill_points), "当前轮回技能点:0");
  EXPECT_EQ(skill_line(0), "强攻Lv:12");
  EXPECT_EQ(skill_line(8), "经验Lv:8");
  EXPECT_EQ(skill_line(9), "破甲Lv:0");
  ASSERT_TRUE(z().list_button_jn[0]->tap());
  expect_refused(B2(slot::but2::skill_learn), "抱歉没有技能点!");
}

TEST_F(reincarnation, the_skill_detail_shows_level_times_percent) {
  // Effect is level times the skill's step: 3 x 0.5 gives "1.5%" for skill 4, and 5 x 2 gives
  // "10%" for skill 0, written without decimals.
  skills({"5", "0", "0", "0", "3"});
  open_skill(4);  // 0.5 % a level
  EXPECT_EQ(z().jineng_int, 4);
  EXPECT_EQ(text(slot::text::skill_name), "叠击 Lv:3");
  EXPECT_EQ(text(slot::text::skill_effect), std::string(globe::jineng_miaoshu[4]) + "1.5%");
  EXPECT_TRUE(shown(B2(slot::but2::skill_panel)));
  // The panel is itself a button, and tapping it closes it.
  ASSERT_TRUE(B2(slot::but2::skill_panel)->tap());
  EXPECT_FALSE(shown(B2(slot::but2::skill_panel)));
  open_skill(0);  // 2 % a level
  EXPECT_EQ(text(slot::text::skill_effect), std::string(globe::jineng_miaoshu[0]) + "10%");
}

TEST_F(reincarnation, learning_spends_a_point_up_to_each_skills_cap) {
  // 20 reincarnations give 200 points, more than any case needs, so a refusal can only come from
  // the cap.
  save().lunhui_cs = "20";
  // Skills 4 to 6 stop at 40 and skill 7 at 20, and a level already above the cap, such as 45, is
  // refused as well. Skills 0 and 8 still rise at 40 and 60.
  const struct {
    std::size_t skill;
    const char* level;
    const char* toast;  // nullptr: learned
  } cases[] = {
      {4, "40", "当前技能最高40级!"},
      {5, "40", "当前技能最高40级!"},
      {6, "45", "当前技能最高40级!"},
      {7, "20", "当前技能最高20级!"},
      {4, "39", nullptr},
      {7, "19", nullptr},
      {0, "40", nullptr},
      {8, "60", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << " at " << c.level);
    // With the other skills at "0", the points spent equal this one level: learning from 39 to 40
    // leaves 200 - 40 = 160.
    skills({});
    save().jineng[c.skill].sz = c.level;
    open_skill(c.skill);
    if (c.toast) {
      expect_refused(B2(slot::but2::skill_learn), c.toast);
      continue;
    }
    ASSERT_TRUE(B2(slot::but2::skill_learn)->tap());
    EXPECT_EQ(last_toast(), "加点成功!");
    const std::string learned = globe::intzstring(globe::zint(c.level) + 1);
    EXPECT_EQ(read_save().jineng[c.skill].sz, learned);
    EXPECT_EQ(skill_line(c.skill), std::string(globe::jineng_name[c.skill]) + "Lv:" + learned);
    EXPECT_EQ(text(slot::text::skill_points), "当前轮回技能点:" + globe::intzstring(200 - globe::zint(learned)));
  }
}

TEST_F(reincarnation, a_reset_gives_every_point_back_for_free) {
  save().lunhui_cs = "3";
  skills({"10", "5", "0", "0", "0", "0", "0", "0", "15"});
  // An arbitrary amount of item 0 that must come out unchanged, which shows the reset takes none
  // of it.
  count(0) = "777";
  ASSERT_TRUE(B2(slot::but2::tab_reincarnation)->tap());
  ASSERT_TRUE(B2(slot::but2::skill_reset)->tap());
  EXPECT_EQ(last_toast(), "重置成功!");
  // All 3 x 10 points were spent before (10 + 5 + 15 = 30), so every one of them has to come back.
  EXPECT_EQ(text(slot::text::skill_points), "当前轮回技能点:30");
  EXPECT_EQ(skill_line(0), "强攻Lv:0");
  const dang stored = read_save();
  for (const ssz& s : stored.jineng) EXPECT_EQ(s.sz, "0");
  EXPECT_EQ(stored.wupin.wp_sz[0].count, "777");
}

TEST_F(reincarnation, the_forge_turns_500_fragments_into_a_set_piece) {
  save().zhuangbei.zb_sz.clear();
  // With the other counts at zero the fragments come first in the item list, so button 0 is
  // theirs.
  for (wupin& w : save().wupin.wp_sz) w.count = "0";
  // One fragment short of the price.
  count(globe::wupin_id::lunhui_suipian) = "499";
  ASSERT_TRUE(B(slot::but::tab_items)->tap());  // the item bag, then the fragments' detail with the forge button
  ASSERT_TRUE(z().list_button_wupin.at(0)->tap());
  ASSERT_EQ(z().list_int_wupin.at(0), globe::wupin_id::lunhui_suipian);
  ASSERT_TRUE(shown(B2(slot::but2::forge_set)));
  expect_refused(B2(slot::but2::forge_set), "轮回碎片不够哦!");
  EXPECT_TRUE(save().zhuangbei.zb_sz.empty());

  count(globe::wupin_id::lunhui_suipian) = "1200";
  ASSERT_TRUE(B2(slot::but2::forge_set)->tap());
  EXPECT_EQ(last_toast(), "锻造成功!");
  EXPECT_FALSE(shown(B(slot::but::item_detail)));
  const dang stored = read_save();
  EXPECT_EQ(stored.wupin.wp_sz[globe::wupin_id::lunhui_suipian].count, "700");
  ASSERT_EQ(stored.zhuangbei.zb_sz.size(), 1u);
  const zhuangbei& piece = stored.zhuangbei.zb_sz[0];
  EXPECT_EQ(piece.level, "210");
  EXPECT_EQ(piece.pz, "2");
  EXPECT_EQ(piece.lh_level, "0");
  // The slot is drawn at random, so only its range can be checked here; the next test checks that
  // each slot turns up.
  EXPECT_GE(globe::zint(piece.sty), 0);
  EXPECT_LE(globe::zint(piece.sty), 3);

  // A full bag would swallow the fragments for nothing: refused instead.
  save().zhuangbei.zb_sz.assign(globe::bag_capacity, piece);
  ASSERT_TRUE(z().list_button_wupin.at(0)->tap());  // the forge sits in the detail, which the forging closed
  expect_refused(B2(slot::but2::forge_set), "背包已满,先卖掉一些装备吧!");
  // 700 fragments would pay for another piece, so the full bag alone caused the refusal.
  EXPECT_EQ(count(globe::wupin_id::lunhui_suipian), "700");
}

TEST_F(reincarnation, the_forge_draws_every_slot) {
  count(globe::wupin_id::lunhui_suipian) = "100000";
  save().zhuangbei.zb_sz.clear();
  std::vector<int> slots(4, 0);
  // Calls the forge directly, without the item page. The final count proves that all 100 calls
  // paid: 100000 - 100 x 500 = 50000.
  for (int i = 0; i < 100; ++i) z().duanzao();
  for (const zhuangbei& piece : save().zhuangbei.zb_sz) ++slots.at(static_cast<std::size_t>(globe::zint(piece.sty)));
  // If the four slots are equally likely, 100 draws miss a given one with a chance of 0.75^100,
  // about 3 in 10^13.
  for (std::size_t s = 0; s < 4; ++s) EXPECT_GT(slots[s], 0) << "slot " << s;
  EXPECT_EQ(count(globe::wupin_id::lunhui_suipian), "50000");
}

TEST_F(reincarnation, the_sword_page_shows_each_swords_name_and_level) {
  save().xianjian = {"0", "3", "0", "0", "50"};
  ASSERT_TRUE(B2(slot::but2::tab_swords)->tap());
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    platform::node& b = B2(slot::but2::swords.at(i))->owner();
    // Sprite names count from 1, while levels, names and buttons count from 0: sword 0 shows
    // "jian1".
    EXPECT_EQ(b.get_in_children<platform::image>().at(1)->sprite, "jian" + std::to_string(i + 1));
    EXPECT_EQ(b.get_in_children<platform::text>().at(0)->value, globe::xianjian_name[i]);
    EXPECT_EQ(b.get_in_children<platform::text>().at(1)->value, "Lv " + save().xianjian[i]);
  }
}

TEST_F(reincarnation, a_sword_level_costs_5000_fragments_more_each_time) {
  // Raising from level n costs 5000 x (n + 1): 5000 from level 0, and 250000 from level 49, which
  // leaves 10000 of 260000. At level 50 no amount helps.
  const struct {
    const char* level;
    const char* fragments;
    const char* toast;  // nullptr: raised
    const char* left;   // fragments after
  } cases[] = {
      {"0", "5000", nullptr, "0"},
      {"49", "260000", nullptr, "10000"},
      {"0", "4999", "碎片不够啊!", "4999"},
      {"49", "249999", "碎片不够啊!", "249999"},
      {"50", "99999999", "目前50级最高!", "99999999"},
  };
  ASSERT_TRUE(B2(slot::but2::tab_swords)->tap());
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " with " << c.fragments);
    save().xianjian[3] = c.level;
    count(globe::wupin_id::xianjian_suipian) = c.fragments;
    // Tapped again for each case, because a successful upgrade closes the detail while a refusal
    // leaves it open.
    ASSERT_TRUE(B2(slot::but2::sword_3)->tap());  // sword 3's detail
    ASSERT_TRUE(shown(B2(slot::but2::sword_panel)));
    if (c.toast) {
      expect_refused(B2(slot::but2::sword_upgrade), c.toast);
      EXPECT_TRUE(shown(B2(slot::but2::sword_panel)));
    } else {
      // Toasts are counted because last_toast() could still return one from an earlier tap.
      const std::size_t toasts = shown_toasts().size();
      ASSERT_TRUE(B2(slot::but2::sword_upgrade)->tap());
      EXPECT_EQ(shown_toasts().size(), toasts);  // no success toast
      EXPECT_FALSE(shown(B2(slot::but2::sword_panel)));
      const std::string raised = globe::intzstring(globe::zint(c.level) + 1);
      const dang stored = read_save();
      EXPECT_EQ(stored.xianjian[3], raised);
      EXPECT_EQ(stored.wupin.wp_sz[globe::wupin_id::xianjian_suipian].count, c.left);
      EXPECT_EQ(B2(slot::but2::sword_3)->owner().get_in_children<platform::text>().at(1)->value, "Lv " + raised);
    }
    EXPECT_EQ(count(globe::wupin_id::xianjian_suipian), c.left);
  }
}
