// Divine arts: the tier rules of the set bonus, and the page tapped through a
// whole game: drawing blank tiles, synthesis, wearing, decomposing, star-ups
// and tile rerolls, and the set bonus start-up hands to the player's stats.
#include "state/divine_arts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "content/divine_arts.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "support/game_fixture.h"

// The tier is the number of thresholds reached, and the need is the next threshold. The cases fit
// thresholds 1, 3, 6, 10 and so on up to 66 at tier 11, then steps of 11: 88 is 66 + 2 * 11, so
// tier 13 with 99 next. A negative count behaves like 0.
TEST(divine_art_rules, tier_and_next_tier_of_a_tile_count) {
  struct tier_case {
    int count, tier, need;
  };
  const tier_case cases[] = {{-3, 0, 1},   {0, 0, 1},    {1, 1, 3},      {2, 1, 3},     {3, 2, 6},    {5, 2, 6},
                             {6, 3, 10},   {10, 4, 15},  {14, 4, 15},    {55, 10, 66},  {65, 10, 66}, {66, 11, 77},
                             {88, 13, 99}, {98, 13, 99}, {176, 21, 187}, {186, 21, 187}};
  for (const auto& c : cases) {
    EXPECT_EQ(globe::shentong_ret(c.count), c.tier) << c.count;
    EXPECT_EQ(globe::shentong_ret_need(c.count), c.need) << c.count;
  }
}

// An art is worth 4 merit plus (n + 1)(n + 2) for each star level n gained. Level 1 adds 2 * 3 = 6
// for 10, and level 3 reaches 42. The amounts match the blanks put in: four for synthesis, then
// six for the first star-up.
TEST(divine_art_rules, merit_value_of_an_art_by_star_level) {
  EXPECT_EQ(globe::art_merit_value(0), 4);
  EXPECT_EQ(globe::art_merit_value(1), 10);
  EXPECT_EQ(globe::art_merit_value(3), 42);  // 4 + 6 + 12 + 20
}

class divine_arts : public game_fixture {
 protected:
  // A fatal failure in here keeps the test body from running, so no test goes on without the page
  // open.
  void SetUp() override {
    start();
    B(slot::but::first_start)->tap();                   // the first-start panel
    ASSERT_TRUE(B(slot::but::tab_divine_arts)->tap());  // the divine-arts page
  }
  // Merit is the count of item entry 5, held as text. The reference lets a test set it by plain
  // assignment, and at() throws if the entry is absent.
  static std::string& merit() { return save().wupin.wp_sz.at(5).count; }
  // Builds an art whose tiles are tile kinds written as digits. The arts passed in by these tests
  // keep the number of tiles at level + 2, as synthesis (two tiles at level 0) and each star-up
  // (one more) do.
  static shentong art(const std::string& style, const std::vector<std::string>& tiles, const char* level = "0",
                      const char* worn = "0") {
    shentong a{.shiyong = worn, .style = style, .level = level, .texiao = {}};
    for (const std::string& t : tiles) a.texiao.push_back(c_texiao{t});
    return a;
  }
  // Synthesis button of a tile kind: the page's buttons, the help panel first.
  platform::button* synthesis(std::size_t kind) {
    return z().arry_image[slot::image::page_divine_arts]->owner().get_in_children<platform::button>().at(kind + 1);
  }
  std::string page_text(std::size_t k) { return text_in(z().arry_image[slot::image::page_divine_arts], k); }
  std::string bonus_line(std::size_t k) { return text_in(z().arry_image[slot::image::set_bonus], k); }
  std::string row_text(std::size_t row, std::size_t k) { return text_in(z().list_button_shentong.at(row), k); }
  // Opens the detail of art i from its list row.
  void open(std::size_t i) {
    // Tests write arts straight into the save, so the list is refreshed before its row is tapped.
    // A failed ASSERT in this helper leaves only the helper; the calling test carries on.
    z().shentong_dis();
    ASSERT_TRUE(z().list_button_shentong.at(i)->tap());
    ASSERT_TRUE(shown(B(slot::but::divine_art_panel)));
  }
};

TEST_F(divine_arts, the_five_tile_draw_costs_ten_merit) {
  // One point short: the refusal must leave the merit, the six blank counts and the results panel
  // as they were.
  merit() = "9";
  ASSERT_TRUE(B(slot::but::draw_five)->tap());
  EXPECT_EQ(last_toast(), "功德不足10点,无法五连抽!");
  EXPECT_EQ(save().baiban_sz, std::vector<std::string>(6, "0"));
  EXPECT_FALSE(shown(B(slot::but::draw_results)));

  // Exactly ten is enough and leaves 0.
  merit() = "10";
  ASSERT_TRUE(B(slot::but::draw_five)->tap());
  EXPECT_EQ(merit(), "0");
  // The draw is random, so no fixed tiles are expected. The names on the results panel are tallied
  // by kind, and the tally must agree with the save in memory, the stored save and the page. If
  // kind 3 came up twice, each of them must say 2.
  std::vector<int> drawn(6, 0);
  const auto results = B(slot::but::draw_results)->owner().get_in_children<platform::text>();
  for (std::size_t b = 0; b < 5; ++b)
    for (std::size_t k = 0; k < 6; ++k)
      if (results.at(b)->value == globe::gongfa_name[k]) ++drawn[k];
  const dang stored = read_save();
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(save().baiban_sz[k], std::to_string(drawn[k])) << k;
    EXPECT_EQ(stored.baiban_sz[k], save().baiban_sz[k]) << k;
    // The page's texts come in pairs with the count second, so the count of kind 2 is text 5.
    EXPECT_EQ(page_text(2 * k + 1), "X" + save().baiban_sz[k]) << k;
  }
  EXPECT_EQ(stored.wupin.wp_sz.at(5).count, "0");
  EXPECT_TRUE(shown(B(slot::but::draw_results)));
}

TEST_F(divine_arts, synthesis_checks_in_order_then_makes_a_two_tile_art) {
  struct refusal {
    const char* what;
    std::vector<shentong> arts;
    std::size_t kind;
    const char* blanks;
    const char* toast;
  };
  // The first case fails on two grounds, owned and no blanks, and its toast shows that ownership
  // is checked before blanks. The second has enough blanks and no art of that style, so only the
  // limit of forty can refuse it. The third is one blank short.
  const std::vector<refusal> refusals = {
      {"owned, no blanks", {art("2", {"2", "0"})}, 2, "0", "已经拥有这个神通拉!"},
      {"forty arts", std::vector<shentong>(40, art("0", {"0", "0"})), 1, "4", "神通太多啦!"},
      {"three blanks", {}, 3, "3", "此白板不够4个!"},
  };
  // Taken before the refusals, so the comparison at the end covers refused and successful taps
  // alike.
  const int sounds = z().anniu->plays;
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.what);
    save().shentong_sz = c.arts;
    save().baiban_sz.at(c.kind) = c.blanks;
    ASSERT_TRUE(synthesis(c.kind)->tap());
    EXPECT_EQ(last_toast(), c.toast);
    EXPECT_EQ(save().shentong_sz.size(), c.arts.size());
    EXPECT_EQ(save().baiban_sz.at(c.kind), c.blanks);
    step(130);  // let the toast go
  }

  // The last refusal case leaves no arts, but clearing states the precondition: no art of style 4
  // may be owned. Synthesis then takes four of the five blanks.
  save().shentong_sz.clear();
  save().baiban_sz.at(4) = "5";
  ASSERT_TRUE(synthesis(4)->tap());
  ASSERT_EQ(save().shentong_sz.size(), 1u);
  const shentong& made = save().shentong_sz[0];
  EXPECT_EQ(made.style, "4");
  EXPECT_EQ(made.shiyong, "0");
  EXPECT_EQ(made.level, "0");
  ASSERT_EQ(made.texiao.size(), 2u);
  EXPECT_EQ(made.texiao[0].tx, "4");
  EXPECT_EQ(save().baiban_sz.at(4), "1");
  EXPECT_EQ(read_save().shentong_sz.size(), 1u);
  EXPECT_EQ(row_text(0, 0), "神");
  // The row shows level + 1 stars, so a new art at level 0 has one. The text after it is empty
  // because the art is not worn.
  EXPECT_EQ(row_text(0, 1), "<color=#FFB700>★</color>");
  EXPECT_EQ(row_text(0, 2), "");
  EXPECT_EQ(z().anniu->plays, sounds);  // synthesis plays no click
  // Success raises no toast of its own; the refusals' toasts were stepped away above.
  EXPECT_TRUE(shown_toasts().empty());
}

TEST_F(divine_arts, the_detail_lists_the_tiles_and_what_the_art_is_worth) {
  // Level 3 gives 4 + 6 + 12 + 20 = 42 merit, and the next star costs (3 + 2) * (3 + 3) = 30
  // blanks. Tiles are listed four to a line, so the fifth starts a second line.
  save().shentong_sz = {art("1", {"0", "1", "2", "3", "4"}, "3")};
  open(0);
  EXPECT_EQ(
      text(slot::text::divine_art_detail),
      "神通:\n[怒]  [霸]  [龙]  [狂]\n[神]  \n\n<color=#FFB700>分解可以获得42功德.\n升星需要30个同字白板.</color>");
  EXPECT_EQ(row_text(0, 1), "<color=#FFB700>★★★★</color>");
  // A row past the last art does nothing.
  ASSERT_TRUE(B(slot::but::divine_art_panel)->tap());
  // The tap itself reaches the button and returns true. What must not happen is the panel opening
  // or gongfa_int moving from 0 to 1.
  ASSERT_TRUE(z().list_button_shentong.at(1)->tap());
  EXPECT_FALSE(shown(B(slot::but::divine_art_panel)));
  EXPECT_EQ(z().gongfa_int, 0);
}

TEST_F(divine_arts, worn_tiles_make_the_set_bonus) {
  save().shentong_sz = {art("0", {"0", "0"}), art("1", {"0", "0", "1"}, "1"), art("0", {"5", "5"})};
  open(0);
  ASSERT_TRUE(B(slot::but::divine_art_equip)->tap());
  EXPECT_FALSE(shown(B(slot::but::divine_art_panel)));
  // Two worn tiles of kind 0 reach threshold 1 but not 3, hence +1% and 2/3.
  EXPECT_EQ(bonus_line(0), "强击:+1%(怒:2/3)");
  open(1);
  ASSERT_TRUE(B(slot::but::divine_art_equip)->tap());
  // The second art brings two more tiles of kind 0, although its own style is 1: the bonus counts
  // tiles, not styles. Four tiles pass threshold 3, and the percentage in these cases equals the
  // threshold passed.
  EXPECT_EQ(bonus_line(0), "强击:+3%(怒:4/6)");
  EXPECT_EQ(bonus_line(1), "强血:+1%(霸:1/3)");
  EXPECT_EQ(bonus_line(5), "毒术:+0%(魔:0/1)");
  EXPECT_EQ(globe::gongfa_act, (std::array<int, 6>{3, 1, 0, 0, 0, 0}));
  EXPECT_EQ(row_text(1, 2), "穿");
  EXPECT_EQ(read_save().shentong_sz[1].shiyong, "1");

  // Wearing another art of the same style takes the first one off.
  open(2);
  ASSERT_TRUE(B(slot::but::divine_art_equip)->tap());
  EXPECT_EQ(save().shentong_sz[0].shiyong, "0");
  EXPECT_EQ(row_text(0, 2), "");
  // Art 0 is off, so kind 0 falls back to the two tiles of art 1, and kind 5 gains the two tiles
  // of art 2.
  EXPECT_EQ(globe::gongfa_act, (std::array<int, 6>{1, 1, 0, 0, 0, 1}));

  // Taking one off lowers the bonus at once.
  open(1);
  // The same button takes a worn art off, leaving only the two tiles of art 2.
  ASSERT_TRUE(B(slot::but::divine_art_equip)->tap());
  EXPECT_EQ(globe::gongfa_act, (std::array<int, 6>{0, 0, 0, 0, 0, 1}));
}

TEST_F(divine_arts, all_six_arts_may_be_worn) {
  // Six different styles, so no art pushes another off. Together they carry 6 * 2 = 12 tiles of
  // kind 3, which pass threshold 10 and aim for 15.
  for (int k = 0; k < 6; ++k) save().shentong_sz.push_back(art(std::to_string(k), {"3", "3"}));
  for (std::size_t i = 0; i < 6; ++i) {
    open(i);
    ASSERT_TRUE(B(slot::but::divine_art_equip)->tap());
  }
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(row_text(i, 2), "穿") << i;
  EXPECT_EQ(bonus_line(3), "强速:+10%(狂:12/15)");
  EXPECT_EQ(globe::gongfa_act[3], 10);
}

TEST_F(divine_arts, decompose_gives_the_merit_back_unless_worn) {
  merit() = "0";
  save().shentong_sz = {art("0", {"0", "0"}, "0", "1"), art("1", {"1", "1", "2", "3"}, "2")};
  open(0);
  ASSERT_TRUE(B(slot::but::divine_art_break_down)->tap());
  EXPECT_EQ(last_toast(), "穿戴神通不能分解!");
  EXPECT_EQ(save().shentong_sz.size(), 2u);
  EXPECT_EQ(merit(), "0");

  open(1);
  ASSERT_TRUE(B(slot::but::divine_art_break_down)->tap());
  // Level 2 is worth 4 + 6 + 12 = 22.
  EXPECT_EQ(merit(), "22");
  EXPECT_FALSE(shown(B(slot::but::divine_art_panel)));
  ASSERT_EQ(read_save().shentong_sz.size(), 1u);
  EXPECT_EQ(row_text(1, 0), "");

  // The worn flag is cleared directly in the save, since only an unworn art can be decomposed.
  // This also removes the last art, so the list may become empty.
  save().shentong_sz[0].shiyong = "0";
  open(0);
  ASSERT_TRUE(B(slot::but::divine_art_break_down)->tap());
  EXPECT_EQ(merit(), "26");  // star level 0 gives 4
  EXPECT_TRUE(save().shentong_sz.empty());
}

TEST_F(divine_arts, a_star_up_takes_blanks_of_the_arts_own_kind_and_adds_a_tile) {
  save().shentong_sz = {art("2", {"2", "0"}), art("3", std::vector<std::string>(31, "3"), "29")};
  // Only kind 2 is scarce. The first art needs 2 * 3 = 6 blanks of its own kind, so 5 must be
  // refused however many others there are.
  save().baiban_sz = {"99", "99", "5", "99", "99", "99"};
  open(1);
  ASSERT_TRUE(B(slot::but::divine_art_star_up)->tap());
  // At level 29 the star limit answers, not the shortage of blanks.
  EXPECT_EQ(last_toast(), "暂时不能升星啦!");
  EXPECT_EQ(save().shentong_sz[1].level, "29");
  step(130);

  open(0);
  ASSERT_TRUE(B(slot::but::divine_art_star_up)->tap());
  EXPECT_EQ(last_toast(), "对应字的白板不够哇!");
  EXPECT_EQ(save().baiban_sz[2], "5");
  step(130);

  // The refusal left the panel open, so the button can be tapped again without reopening the art.
  // Of 7 blanks, 6 are spent and 1 is left.
  save().baiban_sz[2] = "7";
  ASSERT_TRUE(B(slot::but::divine_art_star_up)->tap());
  EXPECT_EQ(last_toast(), "升星成功!");
  const dang stored = read_save();
  EXPECT_EQ(stored.shentong_sz[0].level, "1");
  EXPECT_EQ(stored.shentong_sz[0].texiao.size(), 3u);
  EXPECT_EQ(stored.baiban_sz[2], "1");
  EXPECT_FALSE(shown(B(slot::but::divine_art_panel)));
  EXPECT_EQ(row_text(0, 1), "<color=#FFB700>★★</color>");
}

TEST_F(divine_arts, a_reroll_is_paid_before_the_position_is_read) {
  struct reroll_case {
    const char* merit;
    const char* typed;
    const char* toast;
    const char* merit_after;
  };
  // A reroll costs 20. With 19 nothing is taken, but from 20 on the merit is gone even when the
  // position turns out to be empty, too long or not a number: 25 becomes 5 for "123456". The art
  // has positions 0 and 1, so 2 is the first one past the end.
  const reroll_case cases[] = {
      {"19", "0", "功德不够啊！", "19"},          {"20", "", "输入框不能空!", "0"},
      {"25", "123456", "输入的数字太大了!", "5"}, {"20", "2", "不存在这个位置的神通!", "0"},
      {"20", "-1", "不存在这个位置的神通!", "0"}, {"20", "a", "不存在这个位置的神通!", "0"},
  };
  save().shentong_sz = {art("5", {"5", "5"})};
  open(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    merit() = c.merit;
    z().arry_Input[slot::input::reroll_position]->value = c.typed;
    ASSERT_TRUE(B(slot::but::merit_reroll)->tap());
    EXPECT_EQ(last_toast(), c.toast);
    EXPECT_EQ(merit(), c.merit_after);
    EXPECT_EQ(save().shentong_sz[0].texiao[0].tx, "5");
    step(130);
  }

  // Position 0 rerolls the first tile only; the seeded draws change it within a few tries.
  merit() = "200";
  z().arry_Input[slot::input::reroll_position]->value = "0";
  bool changed = false;
  for (int i = 0; i < 10 && !changed; ++i) {
    ASSERT_TRUE(B(slot::but::merit_reroll)->tap());
    EXPECT_EQ(last_toast(), "洗练成功！");
    EXPECT_EQ(save().shentong_sz[0].texiao[1].tx, "5");
    changed = save().shentong_sz[0].texiao[0].tx != "5";
  }
  ASSERT_TRUE(changed);
  EXPECT_TRUE(shown(B(slot::but::divine_art_panel)));
  const std::string first = save().shentong_sz[0].texiao[0].tx;
  const std::string name(globe::gongfa_name.at(static_cast<std::size_t>(std::stoi(first))));
  // rfind with position 0 tests for a prefix: the open panel must already list the new tile first.
  EXPECT_EQ(text(slot::text::divine_art_detail).rfind("神通:\n[" + name + "]", 0), 0u);
  EXPECT_EQ(read_save().shentong_sz[0].texiao[0].tx, first);
}

// A fixture without a SetUp of its own, because the test has to place the art in the save between
// two starts.
class divine_arts_start : public game_fixture {};

TEST_F(divine_arts_start, start_up_computes_the_set_bonus_before_the_players_stats) {
  start();
  globe::cundang_data.shentong_sz = {
      shentong{.shiyong = "1", .style = "4", .level = "1", .texiao = {{"4"}, {"4"}, {"4"}}}};
  stop();
  start();
  // Three worn tiles of kind 4 reach threshold 3, so +3%. The same 3 must appear in the player's
  // liuxue, which it could not do if the stats were computed before the bonus.
  EXPECT_EQ(globe::gongfa_act, (std::array<int, 6>{0, 0, 0, 0, 3, 0}));
  EXPECT_EQ(screen().arry_image[slot::image::set_bonus]->owner().get_in_children<platform::text>().at(4)->value,
            "流血:+3%(神:3/6)");
  EXPECT_EQ(globe::battler_p.liuxue, "3");
}
