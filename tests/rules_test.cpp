// The player-state rules: experience and levels, item counts and battle
// drops, task and achievement progress, and the equipment generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/tasks.h"
#include "platform/json.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "state/equipment.h"
#include "state/experience.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/progress.h"
#include "state/save_files.h"
#include "support/game_fixture.h"

// A new game with the rules' controls bound to labels of a scene of its own.
class rules_base : public game_fixture {
 protected:
  // The rules draw through pointers held in globe, so every control they may touch is bound here
  // before a test calls them.
  void SetUp() override {
    start();
    // Seeded after start-up, so the random draws in the tests do not depend on how many start-up
    // made.
    platform::random::seed(7);
    for (int i = 0; i < 4; ++i)
      labels.push_back(&hud.root().add_child("hud" + std::to_string(i)).add<platform::text>());
    // In the tests below, label 0 takes the task details, label 1 the task line and label 2 the
    // count of item 4.
    globe::gl_text_sz = labels;
    globe::jinbi_sl = &hud.root().add_child("gold").add<platform::text>();
    globe::xueping_sl = &hud.root().add_child("potions").add<platform::text>();
    // Table-driven tests assign this copy back before each case, so that no case inherits the
    // changes of the one before. State kept in globe is outside it and has to be cleared
    // separately.
    fresh = save();
  }
  // Runs before the fixture's members are destroyed, while the labels that globe points to still
  // exist in hud.
  void TearDown() override { globe::reset_rules(); }
  int count(int kind) { return globe::zint(save().wupin.wp_sz[static_cast<std::size_t>(kind)].count); }
  bool save_file_exists() const { return has_file("cundang.json"); }
  // Flushes first: a write still pending could otherwise land after the removal and look like a
  // save made by the rule under test.
  void remove_save_file() const {
    JsonSaveLoadModule::flush();
    std::filesystem::remove(data_path("cundang.json"));
  }

  platform::scene hud;
  std::vector<platform::text*> labels;
  dang fresh;  // the new save as start-up left it
};

// These add nothing to the base; they only give each group of rules its own suite name, so it can
// be run by itself.
class rules_experience : public rules_base {};
class rules_items : public rules_base {};
class rules_progress : public rules_base {};
class rules_equipment : public rules_base {};

// ---- Experience and levels ----

TEST_F(rules_experience, bonuses_add_up_and_set_the_shown_percent) {
  // The setters are lambdas without captures, which convert to a plain function pointer. The field
  // percent is what globe::g_add_jy must hold after the call.
  struct bonus_case {
    const char* what;
    void (*set)(dang&);
    float gain, expected;
    int percent;
  };
  const bonus_case cases[] = {
      {"a new save", [](dang&) {}, 100, 100, 0},
      {"guild level 5 and ruins floor 10",
       [](dang& d) {
         // The shown percent does not cover the whole gain here: 100 becomes 165 while only 50 is
         // shown.
         d.gonghui.level = "5";
         d.gushen_cs = "10";
       },
       100, 165, 50},
      {"experience cards of two rarities; other kinds count nothing",
       [](dang& d) {
         // Each card adds its level in percent, not its number of copies: 3 + 4 = 7, so 1000
         // becomes 1070.
         d.wenyao[4].sz = "4";    // level 3
         d.wenyao[25].sz = "10";  // level 4
         d.wenyao[0].sz = "50";   // an attack card
       },
       1000, 1070, 7},
      {"soul hall, fish tank and the experience skill",
       [](dang& d) {
         d.hun_level[4] = "3";
         d.yu_level[6] = "2";
         d.jineng[8].sz = "5";
       },
       200, 230, 15},
      {"every third artifact level", [](dang& d) { d.juse.shenqi[0].sl = "6"; }, 100, 110, 10},
  };
  for (const bonus_case& c : cases) {
    save() = fresh;
    c.set(save());
    // This call also sets g_add_jy, so the percent can only be checked after it.
    EXPECT_FLOAT_EQ(globe::add_jy_float(c.gain), c.expected) << c.what;
    EXPECT_EQ(globe::g_add_jy, c.percent) << c.what;
  }
}

TEST_F(rules_experience, artifacts_add_five_percent_every_third_level) {
  // Only full groups of three levels count: 2 gives none, 3 gives one and 7 gives two, so 3 x 0.05
  // = 0.15.
  save().juse.shenqi[0].sl = "2";
  save().juse.shenqi[1].sl = "3";
  save().juse.shenqi[2].sl = "7";
  globe::shenqiaddJy();
  EXPECT_FLOAT_EQ(globe::shenqi_add_jy, 0.15f);
}

TEST_F(rules_experience, the_need_grows_from_the_fifth_reincarnation) {
  // From the fifth reincarnation on, each adds 20% of the base need. At level 9, with a base of
  // 1000, ten reincarnations give 1000 x (1 + 0.2 x 6) = 2200.
  const struct {
    const char* level;
    const char* lunhui_cs;
    float need;
  } cases[] = {
      {"9", "0", 1000},    {"9", "4", 1000},  {"9", "5", 1200},
      {"9", "6", 1400},    {"9", "10", 2200}, {"0", "0", 5},  // below the table: its first row
      {"300", "0", 4e11f},                                    // past the table: its last row
  };
  for (const auto& c : cases) {
    save().juse.level = c.level;
    save().lunhui_cs = c.lunhui_cs;
    EXPECT_FLOAT_EQ(globe::jy_need_return(), c.need) << c.level << " " << c.lunhui_cs;
  }
}

TEST_F(rules_experience, wenyao_card_levels) {
  // Level n lasts for n copies, so it begins at 1 + n(n - 1)/2 copies: level 4 at 7, level 5 at
  // 11. The last pair checks that the largest int still gives a correct level; 65536 begins at
  // 2147450881 copies and 65537 would need more than an int holds.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2},  {3, 2},  {4, 3},
                                       {6, 3}, {7, 4}, {10, 4}, {11, 5}, {2147483647, 65536}};
  for (const auto& [copies, level] : cases) EXPECT_EQ(globe::ret_wenyao_level(copies), level) << copies;
}

TEST_F(rules_experience, guild_experience_rate_sums_the_members) {
  // The second field is the member's talent. Talent 4 alone is worth 1 a second, as the battle
  // test below shows, so talents 0 and 2 add the other 0.6.
  save().gonghui.chengyuan_sz = {{"a", "0"}, {"b", "2"}, {"c", "4"}};
  globe::gh_jy();
  EXPECT_FLOAT_EQ(globe::add_gh_jy, 1.6f);
  save().gonghui.chengyuan_sz.clear();
  // The rate is summed afresh on each call, so an empty guild brings it back to 0 instead of
  // keeping 1.6.
  globe::gh_jy();
  EXPECT_EQ(globe::add_gh_jy, 0);
}

TEST_F(rules_experience, the_bar_and_the_stat_panel) {
  // Only the bar's own image is handed to globe, so jy_dis has to find the fill and the number
  // among the bar's children. The panel and its lines work the same way.
  platform::node& bar = hud.root().add_child("jy_bfb");
  globe::jy_bfb = &bar.add<platform::image>();
  platform::node& fill = bar.add_child("fill");
  fill.add<platform::image>();
  platform::text& number = bar.add_child("number").add<platform::text>();
  platform::node& panel = hud.root().add_child("shuxing_img");
  globe::shuxing_img = &panel.add<platform::image>();
  std::vector<platform::text*> lines;
  for (int i = 0; i < 6; ++i) lines.push_back(&panel.add_child("line" + std::to_string(i)).add<platform::text>());

  // Five reincarnations: the fraction uses the same raised need as the text.
  save().lunhui_cs = "5";
  save().juse.level = "9";
  save().juse.jy = "1199";
  // Level 9 needs 1000, raised by 20% at the fifth reincarnation to 1200, so 1199 leaves the bar
  // just short of full.
  globe::jy_dis();
  EXPECT_EQ(number.value, "1199/1200");
  EXPECT_FLOAT_EQ(fill.xform().local_scale.x, 1199.0f / 1200);
  EXPECT_EQ(fill.xform().local_scale.y, 1);
  EXPECT_EQ(lines[1]->value, "等级:9");
  // Compared with the fighter's values as they stand after the call, so this checks which line
  // shows which value, not how the values are worked out.
  EXPECT_EQ(lines[2]->value, "血量:" + globe::battler_p.maxhp);
  EXPECT_EQ(lines[3]->value, "攻击:" + globe::battler_p.atk);
  EXPECT_EQ(lines[4]->value, "防御:" + globe::battler_p.def);
  EXPECT_EQ(lines[5]->value, "速度:" + globe::battler_p.dsudu);

  // Offline gains may leave more than the need until the next won battle.
  save().juse.jy = "3000";
  globe::jy_dis();
  EXPECT_EQ(number.value, "3000/1200");
  // 3000/1200 would be 2.5, but the fill stops at 1 so that it cannot grow out of the bar; the
  // text keeps the true numbers.
  EXPECT_EQ(fill.xform().local_scale.x, 1);
}

// ---- Item counts and battle drops ----

TEST_F(rules_items, add_wupin_redraws_only_the_counter_of_its_kind) {
  // Item 0 draws the gold counter, 1 the potions and 4 the crystals, while item 6 has no counter.
  // With zs at 0 the count changes but nothing is drawn. Gold of 12345 is shown in units of ten
  // thousand as "1.23w", and 23 potions are the 20 of a new save plus 3.
  const struct {
    int kind;
    int amount, zs;
    const char* gold;
    const char* potions;
    const char* crystals;
  } cases[] = {
      {4, 500, 1, "", "", "500"}, {6, 5, 1, "", "", ""}, {0, 12345, 1, "1.23w", "", ""},
      {1, 3, 1, "", "23", ""},    {0, 7, 0, "", "", ""},
  };
  for (const auto& c : cases) {
    save() = fresh;
    // Emptied first, so that a counter with text in it afterwards must have been redrawn by this
    // call.
    for (platform::text* t : {globe::jinbi_sl, globe::xueping_sl, labels[2]}) t->value.clear();
    const int before = count(c.kind);
    globe::add_wupin(c.kind, c.amount, c.zs);
    EXPECT_EQ(count(c.kind), before + c.amount) << c.kind;
    EXPECT_EQ(globe::jinbi_sl->value, c.gold) << c.kind;
    EXPECT_EQ(globe::xueping_sl->value, c.potions) << c.kind;
    EXPECT_EQ(labels[2]->value, c.crystals) << c.kind;
  }
}

TEST_F(rules_items, counts_stop_at_the_ends_of_the_32_bit_range) {
  std::string& gold = save().wupin.wp_sz[0].count;
  gold = "2147483000";
  // 2147483000 + 1000 would be 2147484000, past the largest 32-bit value, so the count stays at
  // 2147483647.
  globe::add_wupin(0, 1000, 0);
  EXPECT_EQ(gold, "2147483647");
  // The amount alone does not fit in 32 bits, so it must reach the sum unshortened; cut to an int
  // first, it would add some other number.
  globe::add_wupin(0, 5000000000, 0);
  EXPECT_EQ(gold, "2147483647");
  // The surplus cut off above is not remembered: taking one away lowers the count from the limit
  // straight away.
  globe::add_wupin(0, -1, 0);
  EXPECT_EQ(gold, "2147483646");
  gold = "-2147483600";
  globe::add_wupin(0, -100, 0);
  EXPECT_EQ(gold, "-2147483648");
}

TEST_F(rules_items, the_bonus_roll_gives_at_most_two) {
  // The argument is a percentage: each full hundred is a sure point and the rest is the chance of
  // one more, so 150 gives 1 or 2. For 250 that would be 2 or 3, but the limit of two leaves only
  // 2.
  const std::pair<int, std::vector<int>> cases[] = {{0, {0}}, {100, {1}}, {150, {1, 2}}, {250, {2}}};
  for (const auto& [p, possible] : cases) {
    std::vector<int> seen;
    for (int i = 0; i < 300; ++i) {
      const int x = globe::bonus_roll(p);
      if (std::find(seen.begin(), seen.end(), x) == seen.end()) seen.push_back(x);
    }
    // Values are collected in the order they first turn up, which is random, so they are sorted
    // before the comparison.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, possible) << p;
  }
}

TEST_F(rules_items, a_battle_of_599_seconds_always_brings_a_potion) {
  for (int i = 0; i < 50; ++i) globe::battle_dl(599, 0, 1);
  // A new save starts with 20 potions, and each of the 50 battles must add exactly one.
  EXPECT_EQ(count(1), 20 + 50);
  EXPECT_EQ(globe::xueping_sl->value, "70");  // redrawn offline too
}

TEST_F(rules_items, merit_is_one_point_unless_the_soul_hall_adds) {
  // One point is certain. A hall level of 150 adds 1 or 2 on top, the same results as
  // bonus_roll(150), so a battle brings 2 or 3.
  const std::pair<const char*, std::vector<int>> cases[] = {{"0", {1}}, {"150", {2, 3}}};
  for (const auto& [hall, possible] : cases) {
    save().hun_level[6] = hall;
    std::vector<int> seen;
    for (int i = 0; i < 100; ++i) {
      // The save is not reset between battles, so each gain is measured as a difference.
      const int before = count(5);
      globe::battle_dl(399, 0, 1);
      const int gained = count(5) - before;
      if (std::find(seen.begin(), seen.end(), gained) == seen.end()) seen.push_back(gained);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, possible) << hall;
  }
}

TEST_F(rules_items, common_equipment_is_sold_from_level_20) {
  auto& bag = save().zhuangbei.zb_sz;
  save().juse.level = "19";
  for (int i = 0; i < 100; ++i) globe::battle_dl(299, 0, 1);
  // Every battle of 299 seconds drops one piece, and below level 20 all of them stay in the bag,
  // quality 0 included.
  EXPECT_EQ(bag.size(), 100u);
  EXPECT_TRUE(std::any_of(bag.begin(), bag.end(), [](const zhuangbei& z) { return z.pz == "0"; }));

  bag.clear();
  save().juse.level = "20";
  const int gold = count(0);
  for (int i = 0; i < 100; ++i) globe::battle_dl(299, 0, 1);
  EXPECT_TRUE(std::none_of(bag.begin(), bag.end(), [](const zhuangbei& z) { return z.pz == "0"; }));
  // Sold pieces leave no other trace in the bag, so their number is what is missing from 100
  // drops.
  const int sold = 100 - static_cast<int>(bag.size());
  EXPECT_GT(sold, 0);
  // Each battle pays one gold a second, 299 in all, and each sold piece adds 200.
  EXPECT_EQ(count(0) - gold, 100 * 299 + 200 * sold);
}

TEST_F(rules_items, a_drop_into_a_full_bag_says_the_bag_is_full) {
  // Blank pieces are enough here, because it is their number that fills the bag.
  save().zhuangbei.zb_sz.assign(globe::bag_capacity, zhuangbei{});
  // Below level 20 nothing is sold, so whatever quality is drawn, the piece has to go to the bag.
  save().juse.level = "10";
  globe::battle_dl(299, 1, 1);
  EXPECT_EQ(save().zhuangbei.zb_sz.size(), globe::bag_capacity);
  EXPECT_NE(globe::bat_xinxi_str.find("装备背包已满"), std::string::npos) << globe::bat_xinxi_str;
  // The message for a received piece must not appear next to the one about the full bag.
  EXPECT_EQ(globe::bat_xinxi_str.find("获得一个装备,"), std::string::npos) << globe::bat_xinxi_str;
}

TEST_F(rules_items, guild_experience_per_battle_second) {
  // Gain is seconds times the members' rate. Talent 4 gives 100 for 100 seconds, so 9900 becomes
  // 10000, which is exactly the need of level 1: the guild rises to level 2 and its experience
  // starts again at 0. A guild level of 0 means no guild.
  const struct {
    const char* level;
    const char* jy;
    const char* talent;
    int bat_cs;
    const char* level_after;
    const char* jy_after;
    const char* shown;  // nullptr: no guild, no text
  } cases[] = {
      {"1", "9900", "4", 100, "2", "0", "100"},               // the need of level 1 reached exactly
      {"1", "0", "1", 7, "1", "2.1", "2.1"},                  // 0.3 x 7 rounded to cents
      {"72", "65000000", "4", 100, "72", "65000100", "100"},  // the top level only gathers
      {"0", "0", "4", 100, "0", "0", nullptr},
  };
  for (const auto& c : cases) {
    save() = fresh;
    globe::bat_xinxi_str.clear();
    save().gonghui.level = c.level;
    save().gonghui.jy = c.jy;
    save().gonghui.chengyuan_sz = {{"m", c.talent}};
    // Works out the rate from the member just set; without this call the rate of the previous case
    // could still stand in globe.
    globe::gh_jy();
    globe::battle_dl(c.bat_cs, 1, 1);
    EXPECT_EQ(save().gonghui.level, c.level_after) << c.level;
    EXPECT_EQ(save().gonghui.jy, c.jy_after) << c.level;
    const std::string shown = c.shown ? std::string("获得公会经验:<color=#DED142>") + c.shown + "</color>" : "公会经验";
    // Text and guild must go together. Without a guild the search is for the bare label, so any
    // line about guild experience fails the case.
    EXPECT_EQ(globe::bat_xinxi_str.find(shown) != std::string::npos, c.shown != nullptr) << globe::bat_xinxi_str;
  }
}

TEST_F(rules_items, gold_by_privilege_and_permanent_card) {
  const struct {
    const char* tequan;
    const char* yongjiuka;
    // All cases last 30 seconds: one gold a second at first, two with the permanent card, and four
    // with the card and a tequan of 2.
    int gold;
  } cases[] = {{"0", "0", 30}, {"0", "1", 60}, {"2", "1", 120}};
  for (const auto& c : cases) {
    save() = fresh;
    save().juse.level = "10";  // below 20 no item is sold for gold
    save().juse.tequan = c.tequan;
    save().yongjiuka = c.yongjiuka;
    globe::battle_dl(30, 1, 1);
    EXPECT_EQ(count(0), c.gold) << c.tequan << c.yongjiuka;
  }
}

TEST_F(rules_items, soul_stones_fragments_and_coins_open_with_level_and_reincarnation) {
  // Soul stones open at level 60 and fragments at level 140, each tested on both sides of its
  // bound. A single reincarnation opens both, even at level 1.
  const struct {
    const char* level;
    const char* lunhui_cs;
    int souls, fragments;
  } cases[] = {
      {"59", "0", 0, 0}, {"60", "0", 30, 0}, {"139", "0", 30, 0}, {"140", "0", 30, 10}, {"1", "1", 30, 10},
  };
  for (const auto& c : cases) {
    save() = fresh;
    globe::bat_xinxi_str.clear();
    save().juse.level = c.level;
    save().lunhui_cs = c.lunhui_cs;
    save().gonghui.pz = "0";  // no extra soul roll
    // The third argument multiplies the soul stones but not the fragments: 10 seconds x 3 gives 30
    // stones, while the fragments stay at 10.
    globe::battle_dl(10, 1, 3);
    EXPECT_EQ(count(6), c.souls) << c.level << " " << c.lunhui_cs;
    EXPECT_EQ(count(9), c.fragments) << c.level << " " << c.lunhui_cs;
    const bool shown = globe::bat_xinxi_str.find("获得金币:<color=#DED142>10获得魂石:30</color>") != std::string::npos;
    EXPECT_EQ(shown, c.souls > 0) << globe::bat_xinxi_str;
  }
  // From the second reincarnation a draw in [0, 400) of at most the battle
  // seconds brings a wenyao coin.
  for (const auto& [lunhui, coins] : {std::pair{"1", 0}, std::pair{"2", 20}}) {
    save() = fresh;
    save().lunhui_cs = lunhui;
    // The highest draw is 399, so a battle of 399 seconds wins every time, and 20 battles bring
    // exactly 20 coins once the drop is open.
    for (int i = 0; i < 20; ++i) globe::battle_dl(399, 0, 1);
    EXPECT_EQ(count(11), coins) << lunhui;
  }
}

TEST_F(rules_items, offline_battles_leave_the_reward_text_and_the_save_file_alone) {
  // This level and the guild open the soul stones and guild experience, so there are rewards that
  // could have written text.
  save().juse.level = "60";
  save().gonghui.level = "1";
  remove_save_file();
  globe::bat_xinxi_str = "你获得经验:5,";
  for (int i = 0; i < 20; ++i) globe::battle_dl(599, 0, 5);
  EXPECT_EQ(globe::bat_xinxi_str, "你获得经验:5,");
  EXPECT_FALSE(save_file_exists());
  // Shows that the silent battles did hand out rewards, so the unchanged text and the absent file
  // mean something.
  EXPECT_GT(count(6), 0);

  // The same battle with the second argument at 1 extends the text and writes the save, so that
  // flag makes the difference.
  globe::battle_dl(599, 1, 5);
  EXPECT_TRUE(save_file_exists());
  EXPECT_NE(globe::bat_xinxi_str, "你获得经验:5,");
}

// ---- Task and achievement progress ----

namespace {
// Gives the index of the first match, which is also the task id that the save stores. A table
// without such a task throws, so the test stops with a message instead of indexing with a bad id.
int task_where(const std::function<bool(const renwu_gouzao&)>& wanted) {
  const auto& tasks = globe::renwu_gouzao_sz;
  const auto it = std::find_if(tasks.begin(), tasks.end(), wanted);
  if (it == tasks.end()) throw std::runtime_error("no such task");
  return static_cast<int>(it - tasks.begin());
}
}  // namespace

TEST_F(rules_progress, a_task_advances_only_on_its_event_and_stage) {
  const int id = task_where([](const renwu_gouzao& t) { return t.act_1 == "0" && t.act_2 == "5"; });
  // The save keeps the task id first and the progress second, both as text.
  save().renwu = {globe::intzstring(id), "0"};
  remove_save_file();
  // First the right event at the wrong stage, then the wrong event at the right stage; neither may
  // count or cause a save.
  globe::renwu_act(0, 6);
  globe::renwu_act(2, 5);
  EXPECT_EQ(save().renwu.sz, "0");
  EXPECT_FALSE(save_file_exists());
  globe::renwu_act(0, 5);
  EXPECT_EQ(save().renwu.sz, "1");
  EXPECT_TRUE(save_file_exists());
  const renwu_gouzao& t = globe::renwu_gouzao_sz[static_cast<std::size_t>(id)];
  // This colour marks a task still open; a complete one changes to the colour in the next test.
  EXPECT_EQ(labels[1]->value, "<color=#8CB8CC>主线任务:" + t.miaoshu + "(1/" + t.nsz + ")</color>");
}

TEST_F(rules_progress, a_complete_task_waits_for_its_claim) {
  const int id = task_where([](const renwu_gouzao& t) { return t.nsz == "20" && t.act_1 != "-1"; });
  const renwu_gouzao& t = globe::renwu_gouzao_sz[static_cast<std::size_t>(id)];
  // One step short of the need of 20, so the next matching event completes the task.
  save().renwu = {globe::intzstring(id), "19"};
  globe::renwu_act(globe::zint(t.act_1), globe::zint(t.act_2));
  EXPECT_EQ(save().renwu.sz, "20");
  EXPECT_EQ(labels[1]->value, "<color=#CF4052>主线任务:" + t.miaoshu + "(20/20)</color>");
  EXPECT_EQ(labels[0]->value, "当前任务:" + t.miaoshu + "\n\n任务进度:20/20\n\n任务奖励:" + t.g_miaoshu);

  remove_save_file();
  // A further matching event neither counts past the need nor writes the file; the task does not
  // move on by itself.
  globe::renwu_act(globe::zint(t.act_1), globe::zint(t.act_2));
  EXPECT_EQ(save().renwu.sz, "20");
  EXPECT_FALSE(save_file_exists());
}

TEST_F(rules_progress, achievements_count_the_stage_of_the_current_tier) {
  // A cell is five times the group plus the place, so 11 is group 2, place 1. Cells 210 and 211
  // belong to no group, and the ones after them shift by two: 213 - 2 = 211 = 42 x 5 + 1. Only the
  // place equal to the current tier counts.
  const struct {
    const char* what;
    int cell, group;
    // The first string is the tier and the second its count. With 15 + 10 = 25 the first tier's
    // threshold is reached, so the pair becomes {"1", "0"}.
    std::vector<std::string> before;
    int zaixian, szs;
    std::vector<std::string> after;
  } cases[] = {
      {"another place of the group", 12, 2, {"1", "0"}, 1, 5, {"1", "0"}},
      {"the place of the tier", 11, 2, {"1", "0"}, 1, 5, {"1", "5"}},
      {"offline", 11, 2, {"1", "0"}, 0, 5, {"1", "5"}},
      {"past the gap: cell 213 is group 42, place 1", 213, 42, {"1", "0"}, 1, 5, {"1", "5"}},
      {"cell 210 counts for nothing", 210, 42, {"0", "0"}, 1, 5, {"0", "0"}},
      {"cell 211 counts for nothing", 211, 42, {"1", "0"}, 1, 5, {"1", "0"}},
      {"a threshold opens the next tier, the surplus dropped", 0, 0, {"0", "15"}, 1, 10, {"1", "0"}},
      {"tier 3 done opens the last tier", 3, 0, {"3", "490"}, 1, 10, {"4", "0"}},
      {"the last tier keeps counting", 4, 0, {"4", "1000"}, 1, 7, {"4", "1007"}},
      {"the count stops at the 32-bit end", 4, 0, {"4", "2147483640"}, 1, 100, {"4", "2147483647"}},
  };
  for (const auto& c : cases) {
    save() = fresh;
    // The message list is kept in globe, not in the save, so restoring the save does not empty it.
    globe::list_xinxi_sz.clear();
    auto& progress = save().chengjiu.chengjiu_sz[static_cast<std::size_t>(c.group)].chengjiusz;
    progress = c.before;
    globe::chengjiu_jisuan(c.cell, c.zaixian, c.szs);
    EXPECT_EQ(progress, c.after) << c.what;
    // A message is due only when something was counted online. It shows the count after the step,
    // so opening a new tier reports 0.
    const bool counted = c.after != c.before;
    const std::vector<std::string> logged =
        counted && c.zaixian == 1 ? std::vector<std::string>{"<color=#CF5BB0>恭喜你！成就+" + std::to_string(c.szs) +
                                                             ",当前成就数量:" + c.after[1] + ".</color>"}
                                  : std::vector<std::string>{};
    EXPECT_EQ(globe::list_xinxi_sz, logged) << c.what;
  }
  // A cell past the last group changes nothing.
  save() = fresh;
  globe::chengjiu_jisuan(400, 1, 5);
  // Comparing all achievements as JSON text reveals a change in any group, not just in one picked
  // beforehand.
  EXPECT_EQ(platform::json::write(save().chengjiu), platform::json::write(fresh.chengjiu));
}

// ---- Equipment generator ----

TEST_F(rules_equipment, stats_follow_the_level_tier_and_the_quality) {
  // Defence and speed are 5 x (2 x tier + 1) x (quality + 1), where the tier is the level divided
  // by ten and rounded down; attack is 3 times that and life 13 times. Level 29 with quality 1
  // gives 5 x 5 x 2 = 50, then 150 and 650.
  const struct {
    int level, quality;
    const char *atk, *hp, *def_and_speed;
  } cases[] = {
      {0, 0, "15", "65", "5"},     {20, 1, "150", "650", "50"},       {29, 1, "150", "650", "50"},
      {30, 0, "105", "455", "35"}, {210, 4, "3225", "13975", "1075"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(globe::add_zhuangbei(c.level, "2", globe::intzstring(c.quality)));
    // New pieces go to the end of the bag, and the earlier cases' pieces are still in front.
    const zhuangbei& z = save().zhuangbei.zb_sz.back();
    EXPECT_EQ(z.atk, c.atk) << c.level;
    EXPECT_EQ(z.hp, c.hp) << c.level;
    EXPECT_EQ(z.def, c.def_and_speed) << c.level;
    EXPECT_EQ(z.sudu, c.def_and_speed) << c.level;
    EXPECT_EQ(z.level, globe::intzstring(c.level));
    EXPECT_EQ(z.pz, globe::intzstring(c.quality));
    EXPECT_EQ(z.sty, "2");
    EXPECT_EQ(z.shiyong, "0");
    EXPECT_EQ(z.qianghua, "0");
    EXPECT_EQ(z.suo, "0");
    EXPECT_EQ(z.lh_level, "0");
  }
}

TEST_F(rules_equipment, effects_thin_out_along_the_chain) {
  constexpr int items = 12000;
  int with[5] = {0, 0, 0, 0, 0};
  bool kinds[4] = {false, false, false, false};
  auto& bag = save().zhuangbei.zb_sz;
  for (int i = 0; i < items; ++i) {
    // Without this the bag would fill up, later pieces would be turned away, and back() would keep
    // returning the same old one.
    bag.clear();
    globe::add_zhuangbei(50, "0", "1");
    const auto& effects = bag.back().texiao;
    // Must stop the test here, because five effects would index past the end of the counters.
    ASSERT_LE(effects.size(), 4u);
    ++with[effects.size()];
    for (const texiao& t : effects) kinds[globe::zint(t.sz)] = true;
  }
  // The chances of a first, second, third and fourth effect are 1/2, 1/3, 1/4 and 1/5, each
  // needing the one before. Exactly one effect is 1/2 x 2/3 = 1/3, and all four are 1/120.
  const double expected[5] = {1.0 / 2, 1.0 / 3, 1.0 / 8, 1.0 / 30, 1.0 / 120};
  for (int n = 0; n < 5; ++n) {
    const double p = expected[n];
    // The margin is four standard deviations of the measured share: for 1/2 over 12000 pieces
    // about 0.018, and less for the rarer counts.
    EXPECT_NEAR(static_cast<double>(with[n]) / items, p, 4 * std::sqrt(p * (1 - p) / items)) << n << " effects";
  }
  EXPECT_TRUE(kinds[0] && kinds[1] && kinds[2] && kinds[3]);
}

TEST_F(rules_equipment, a_full_bag_takes_nothing) {
  auto& bag = save().zhuangbei.zb_sz;
  bag.assign(globe::bag_capacity, zhuangbei{});
  EXPECT_FALSE(globe::add_zhuangbei(10, "1", "3"));
  EXPECT_EQ(bag.size(), globe::bag_capacity);
  // The blank pieces have no level, so an empty one at the end shows that the refused piece did
  // not overwrite the last place.
  EXPECT_TRUE(bag.back().level.empty());
}
