// The fishing pond and the fish tanks as the player taps them: the level gate,
// the cast that sinks with the main loop, the reel-in with its refusals and
// catch odds, the rod experience, fish sales and the fish-tank upgrades.
#include "content/fishing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "screen/globe_screen.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "support/game_fixture.h"

namespace {

// What one reel-in put in the catch list.
struct catch_list {
  // Misses are kept along with the fish, so the size is the number of rolls.
  std::vector<std::string> entries;  // fish names and "空军", in order
  std::vector<std::size_t> breaks;   // number of entries before each line break
};

// Reads a run of bracketed names with line breaks between them: "[a][b]\n[c]" gives the entries a,
// b, c and one break at 2. Text of another shape is reported and ends the parse, so the caller
// then sees too few entries.
catch_list parse_catches(const std::string& text) {
  catch_list out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\n') {
      out.breaks.push_back(out.entries.size());
      ++i;
      continue;
    }
    EXPECT_EQ(text[i], '[') << text;
    const std::size_t end = text.find(']', i);
    // The check above only records a failure, so the loop needs its own way out. A bracket that is
    // never closed stops it as well, since `end` could not be used for the next position.
    if (text[i] != '[' || end == std::string::npos) break;
    out.entries.push_back(text.substr(i + 1, end - i - 1));
    i = end + 1;
  }
  return out;
}

}  // namespace

class fishing : public game_fixture {
 protected:
  // Level 80 is just enough for the pond, and 1000 energy is the most one reel-in accepts, so
  // tests start with neither in their way unless they lower them.
  void SetUp() override {
    start();
    save().juse.level = "80";
    energy("1000");
  }
  // Energy is item kind 7 in the bag of goods, stored as a string. The setter writes the live save
  // only, and the getter beside it returns a copy.
  void energy(const char* n) { save().wupin.wp_sz.at(7).count = n; }
  std::string energy() { return save().wupin.wp_sz.at(7).count; }
  // Kinds 0 to 3 are the shallow-water fish and 4 to 7 the deep-water ones. The order is that of
  // `globe::yu_name`.
  std::string& fish(std::size_t k) { return save().yu_sz.at(k).sz; }
  void no_fish() {
    for (auto& f : save().yu_sz) f.sz = "0";
  }
  // `to` is not included: (0, 4) sums the shallow kinds, (4, 8) the deep ones and (0, 8) the whole
  // tank.
  int total_fish(std::size_t from, std::size_t to) {
    int sum = 0;
    for (std::size_t k = from; k < to; ++k) sum += std::stoi(fish(k));
    return sum;
  }
  // Opens the pond, casts, lets the line out to step n and reels in with the typed energy.
  void reel_in_at(int n, const std::string& typed) {
    // One button casts and reels in, so it is tapped twice. The step is written in between to
    // avoid running the main loop, and it must come after the cast, which sets it to 1. The energy
    // is typed after opening, because opening can fill in an amount itself.
    ASSERT_TRUE(B2(slot::but2::fish_pond_open)->tap());
    ASSERT_TRUE(B2(slot::but2::fishing_cast)->tap());
    z().diaoyu_int = n;
    z().arry_Input[slot::input::fishing_energy_input]->value = typed;
    ASSERT_TRUE(B2(slot::but2::fishing_cast)->tap());
  }
};

TEST_F(fishing, the_pond_opens_from_level_80_or_after_any_reincarnation) {
  // Level 79 and 80 mark the edge. The last row shows that one reincarnation opens the pond even
  // at level 1.
  const struct {
    const char* level;
    const char* lunhui_cs;
    bool opens;
  } cases[] = {{"79", "0", false}, {"80", "0", true}, {"1", "1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level + std::string(" ") + c.lunhui_cs);
    // Hidden by hand before each case, or a panel left open by one case could pass for one opened
    // by the next.
    z().CanvasGroup_dis(B2(slot::but2::fish_pond_panel), 0);
    save().juse.level = c.level;
    save().lunhui_cs = c.lunhui_cs;
    const std::size_t toasts = shown_toasts().size();
    ASSERT_TRUE(B2(slot::but2::fish_pond_open)->tap());
    EXPECT_EQ(shown(B2(slot::but2::fish_pond_panel)), c.opens);
    if (c.opens) {
      EXPECT_EQ(shown_toasts().size(), toasts);
    } else {
      EXPECT_EQ(last_toast(), "80级才能进入渔场!");
    }
  }
}

TEST_F(fishing, the_pond_shows_the_rod_the_energy_and_a_still_line) {
  save().yugan_jy = "3";
  energy("25");
  // A leftover step, to show that opening the pond brings the line back to 0.
  z().diaoyu_int = 40;
  ASSERT_TRUE(B2(slot::but2::fish_pond_open)->tap());
  EXPECT_EQ(text(slot::text::fishing_line_length), "0米");
  // The stored rod level counts from 0 and is shown one higher: "0" reads as 1 and "9" as 10, the
  // last one. The second number is the experience needed for the next level.
  EXPECT_EQ(text(slot::text::fishing_rod), "鱼竿 Lv:1 3/10");
  EXPECT_EQ(text(slot::text::fishing_energy), "精力:25");
  EXPECT_EQ(z().arry_Input[slot::input::fishing_energy_input]->value, "10");
  EXPECT_EQ(text_in(B2(slot::but2::fishing_cast)), "开始钓鱼");
  EXPECT_EQ(z().diaoyu_int, 0);
  EXPECT_FLOAT_EQ(z().arry_image[slot::image::fishing_float]->owner().xform().local_position.y, 268);
  EXPECT_FLOAT_EQ(z().arry_image[slot::image::fishing_catch_bar]->owner().xform().local_scale.y, 1);
  EXPECT_FLOAT_EQ(z().arry_image[slot::image::fishing_deep_bar]->owner().xform().local_scale.y, 0);

  // A typed amount stays; the last rod level shows no experience.
  z().arry_Input[slot::input::fishing_energy_input]->value = "20";
  save().yugan_level = "8";
  save().yugan_jy = "7";
  ASSERT_TRUE(B2(slot::but2::fish_pond_open)->tap());
  EXPECT_EQ(text(slot::text::fishing_rod), "鱼竿 Lv:9 7/500000");
  EXPECT_EQ(z().arry_Input[slot::input::fishing_energy_input]->value, "20");
  save().yugan_level = "9";
  ASSERT_TRUE(B2(slot::but2::fish_pond_open)->tap());
  EXPECT_EQ(text(slot::text::fishing_rod), "鱼竿 Lv:10");
}

TEST_F(fishing, a_cast_sinks_with_the_main_loop_and_the_reel_in_rolls_once_per_energy) {
  no_fish();
  energy("25");
  ASSERT_TRUE(B2(slot::but2::fish_pond_open)->tap());
  ASSERT_TRUE(B2(slot::but2::fishing_cast)->tap());
  EXPECT_EQ(text_in(B2(slot::but2::fishing_cast)), "收竿");
  EXPECT_EQ(z().diaoyu_int, 1);
  EXPECT_EQ(energy(), "25");  // the cast itself is free
  // Each pass of the main loop lets the line out by one. The cast already stands at 1, so 20
  // passes make 21.
  step(20);
  EXPECT_EQ(z().diaoyu_int, 21);

  ASSERT_TRUE(B2(slot::but2::fishing_cast)->tap());
  // The amount in the input is the 10 that opening filled in, and it sets both the price and the
  // number of rolls.
  EXPECT_EQ(energy(), "15");
  const catch_list got = parse_catches(text(slot::text::fishing_catches));
  ASSERT_EQ(got.entries.size(), 10u);
  EXPECT_EQ(got.breaks, std::vector<std::size_t>{5});
  int caught = 0;
  for (const std::string& e : got.entries) {
    if (e == "空军") continue;
    ++caught;
    // A line out for 21 steps reaches no deep water.
    EXPECT_NE(std::find(globe::yu_name.begin(), globe::yu_name.begin() + 4, e), globe::yu_name.begin() + 4) << e;
  }
  // The list and the tank must agree: each name shown is one fish added, and a miss adds none.
  EXPECT_EQ(total_fish(0, 4), caught);
  EXPECT_EQ(total_fish(4, 8), 0);
  EXPECT_TRUE(shown(B2(slot::but2::fishing_catch_panel)));
  EXPECT_EQ(z().diaoyu_int, 0);
  EXPECT_EQ(text_in(B2(slot::but2::fishing_cast)), "开始钓鱼");
  EXPECT_EQ(text(slot::text::fishing_energy), "精力:15");
  // Ten energy give five experience, whatever was caught.
  EXPECT_EQ(save().yugan_jy, "5");

  const dang stored = read_save();
  EXPECT_EQ(stored.wupin.wp_sz.at(7).count, "15");
  for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(stored.yu_sz.at(k).sz, fish(k));
}

TEST_F(fishing, a_line_left_out_300_steps_is_lost_and_the_next_tap_casts_again) {
  ASSERT_TRUE(B2(slot::but2::fish_pond_open)->tap());
  ASSERT_TRUE(B2(slot::but2::fishing_cast)->tap());
  // 1 + 298 = 299 is the last step with the line still out. One more reaches 300 and drops it back
  // to 0, without energy being spent.
  step(298);
  EXPECT_EQ(z().diaoyu_int, 299);
  step();
  EXPECT_EQ(z().diaoyu_int, 0);
  ASSERT_TRUE(B2(slot::but2::fishing_cast)->tap());
  // 1 proves the tap cast afresh; a reel-in would have ended at 0.
  EXPECT_EQ(z().diaoyu_int, 1);
  EXPECT_EQ(energy(), "1000");
}

TEST_F(fishing, a_refused_reel_in_spends_nothing_and_ends_the_cast) {
  // The stored rod level limits the amount: up to 4 only 10 is accepted, from 5 on 10 to 1000.
  // "12345" is also above 1000 but gets the message about length, and the last two rows are valid
  // amounts that the player is one energy short of.
  const struct {
    const char* typed;
    const char* rod_level;
    const char* energy;
    const char* toast;
  } cases[] = {
      {"", "0", "1000", "消耗精力填写不为空!"},  {"12345", "5", "1000", "消耗精力填写太长!"},
      {"9", "5", "1000", "消耗精力值不低于10!"}, {"1001", "5", "1000", "消耗精力值太大!"},
      {"11", "4", "1000", "消耗精力值请填10!"},  {"1000", "0", "1000", "消耗精力值请填10!"},
      {"10", "0", "9", "精力不够啊!"},           {"500", "5", "499", "精力不够啊!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed + std::string(" at rod level ") + c.rod_level);
    // Tank and experience are cleared for each case, so the zeros below show that the refused
    // reel-in added nothing.
    no_fish();
    save().yugan_level = c.rod_level;
    save().yugan_jy = "0";
    energy(c.energy);
    reel_in_at(100, c.typed);
    EXPECT_EQ(last_toast(), c.toast);
    EXPECT_EQ(energy(), c.energy);
    EXPECT_EQ(total_fish(0, 8), 0);
    EXPECT_EQ(save().yugan_jy, "0");
    EXPECT_EQ(z().diaoyu_int, 0);
    EXPECT_EQ(text_in(B2(slot::but2::fishing_cast)), "开始钓鱼");
  }

  // Text that is no number: no message, and the line stays out.
  const std::size_t toasts = shown_toasts().size();
  // Runs with what the last case left behind, rod level 5 and 499 energy, which is why 499 is
  // expected below. Reordering the cases changes that number.
  reel_in_at(100, "1a");
  EXPECT_EQ(shown_toasts().size(), toasts);
  EXPECT_EQ(z().diaoyu_int, 100);
  EXPECT_EQ(energy(), "499");
}

TEST_F(fishing, the_catch_odds_follow_the_line_and_the_rod) {
  // The bounds are wide because the rolls are random. At step 299 about 497 of 1000 miss (149 /
  // 300), and of some 503 catches about 3 are shallow (1 / 150), against limits of 400 to 600 and
  // 20.
  const struct {
    const char* name;
    const char* rod_level;
    int n;
    const char* typed;
    int min_misses, max_misses;
    int max_shallow;  // of the fish caught
    int min_each_shallow;
  } cases[] = {
      // The rod holds every fish for 30 steps a level; no deep water before step 150.
      {"rod 5 at step 150", "5", 150, "1000", 0, 0, 1000, 150},
      {"rod 1 at step 30", "1", 30, "10", 0, 0, 10, 0},
      // 149 of 300 rolls miss and 149 of 150 catches are deep-water fish.
      {"rod 5 at step 299", "5", 299, "1000", 400, 600, 20, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The totals below are those of the tank, so fish from the case before must go.
    no_fish();
    save().yugan_level = c.rod_level;
    // The first and last case spend all of it, so it is filled up again each time.
    energy("1000");
    reel_in_at(c.n, c.typed);
    const catch_list got = parse_catches(text(slot::text::fishing_catches));
    const int rolls = std::stoi(c.typed);
    ASSERT_EQ(static_cast<int>(got.entries.size()), rolls);
    const auto misses = static_cast<int>(std::count(got.entries.begin(), got.entries.end(), "空军"));
    EXPECT_GE(misses, c.min_misses);
    EXPECT_LE(misses, c.max_misses);
    EXPECT_EQ(total_fish(0, 8), rolls - misses);
    EXPECT_LE(total_fish(0, 4), c.max_shallow);
    // At step 150 and beyond the deep kinds are bounded only through `max_shallow`.
    if (c.n < 150) {
      EXPECT_EQ(total_fish(4, 8), 0);
    }
    for (std::size_t k = 0; k < 4; ++k) EXPECT_GE(std::stoi(fish(k)), c.min_each_shallow) << k;
    EXPECT_EQ(got.breaks, std::vector<std::size_t>{5});  // after the fifth roll only
  }
}

TEST_F(fishing, every_two_energy_is_one_rod_experience_and_one_reel_in_passes_one_threshold) {
  // Passing a threshold subtracts it and keeps the rest: 9 + 5 = 14 against 10 gives level 1 with
  // 4. An odd amount rounds down, so 11 energy give 5. At "9", the last level, experience no
  // longer grows.
  const struct {
    const char* level;
    const char* jy;
    const char* typed;
    const char* level_after;
    const char* jy_after;
  } cases[] = {
      {"0", "0", "10", "0", "5"}, {"0", "5", "10", "1", "0"},        {"0", "9", "10", "1", "4"},
      {"5", "0", "11", "5", "5"}, {"5", "9999", "1000", "6", "499"}, {"8", "499995", "10", "9", "0"},
      {"9", "0", "10", "9", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level + std::string("/") + c.jy + " + " + c.typed);
    save().yugan_level = c.level;
    save().yugan_jy = c.jy;
    energy("1000");
    // Step 10 is arbitrary here, as experience depends on the energy and not on the line.
    reel_in_at(10, c.typed);
    EXPECT_EQ(save().yugan_level, c.level_after);
    EXPECT_EQ(save().yugan_jy, c.jy_after);
  }
}

TEST_F(fishing, fish_sell_back_for_energy) {
  // Two shallow fish make one energy and the odd one is still taken: 3 sold give 1 and leave 2 of
  // 5. A deep-water fish is worth one each. A single shallow fish would bring nothing and is
  // refused.
  const struct {
    std::size_t kind;
    const char* typed;
    const char* toast;  // nullptr: no message
    int energy_gain;
    const char* left;
  } cases[] = {
      {0, "3", "出售成功!", 1, "2"},
      {3, "5", "出售成功!", 2, "0"},
      {4, "1", "出售成功!", 1, "4"},
      {7, "5", "出售成功!", 5, "0"},
      {0, "1", "浅水鱼不能卖一条!", 0, "5"},
      {2, "", "出售数量不为空!", 0, "5"},
      {2, "123456", "出售数量太长!", 0, "5"},
      {2, "0", "鱼的数量不对!", 0, "5"},
      {2, "-3", "鱼的数量不对!", 0, "5"},
      {5, "6", "鱼的数量不够啊!", 0, "5"},
      {5, "x", nullptr, 0, "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " x " + c.typed);
    for (auto& f : save().yu_sz) f.sz = "5";
    energy("10");
    // A refused sale leaves this panel open, so it is closed by hand before the next case.
    // Otherwise the check that tapping a fish opens it would prove nothing.
    z().CanvasGroup_dis(B2(slot::but2::fish_sale_panel), 0);
    ASSERT_TRUE(B2(slot::but2::fish_tank_open)->tap());
    ASSERT_TRUE(globe::list_button_yugang.at(c.kind)->tap());
    ASSERT_TRUE(shown(B2(slot::but2::fish_sale_panel)));
    z().arry_Input[slot::input::fish_sale_amount]->value = c.typed;
    const std::size_t toasts = shown_toasts().size();
    ASSERT_TRUE(B2(slot::but2::fish_sell)->tap());
    if (c.toast) {
      EXPECT_EQ(last_toast(), c.toast);
    } else {
      EXPECT_EQ(shown_toasts().size(), toasts);
    }
    EXPECT_EQ(energy(), std::to_string(10 + c.energy_gain));
    EXPECT_EQ(fish(c.kind), c.left);
    // Each successful row gains at least one energy, so the gain can stand for success.
    const bool sold = c.energy_gain > 0;
    EXPECT_EQ(shown(B2(slot::but2::fish_sale_panel)), !sold);
    if (sold) {
      const auto row = globe::list_button_yugang.at(c.kind)->owner().get_in_children<platform::text>();
      // The row in the tank is redrawn by the sale itself, without opening the tank again.
      EXPECT_EQ(row.at(1)->value, std::string("X") + c.left);
      EXPECT_EQ(read_save().yu_sz.at(c.kind).sz, c.left);
      EXPECT_EQ(text(slot::text::fishing_energy), "精力:" + energy());
    }
  }
}

TEST_F(fishing, the_fish_tank_panel_lists_the_fish_and_the_bonus_on_show) {
  for (std::size_t k = 0; k < 8; ++k) fish(k) = std::to_string(k * 2);
  // One level for each of the seven bonuses, stored as shown, without the extra one that the rod
  // display adds.
  save().yu_level = {"0", "1", "0", "0", "2", "0", "3"};
  ASSERT_TRUE(B2(slot::but2::fish_tank_open)->tap());
  EXPECT_TRUE(shown(B2(slot::but2::fish_tank_panel)));
  for (std::size_t k = 0; k < 8; ++k) {
    const auto row = globe::list_button_yugang.at(k)->owner().get_in_children<platform::text>();
    EXPECT_EQ(row.at(0)->value, std::string(globe::yu_name[k]));
    EXPECT_EQ(row.at(1)->value, "X" + std::to_string(k * 2));
  }
  EXPECT_EQ(text(slot::text::fish_bonus_detail), "强攻:+0%\n\n升级强攻需要:鲫鱼X1,鲤鱼X1,白条鱼X1.");

  const auto bonuses = z().arry_image[slot::image::fish_bonuses]->owner().get_in_children<platform::button>();
  ASSERT_EQ(bonuses.size(), 7u);
  ASSERT_TRUE(bonuses[4]->tap());
  EXPECT_EQ(z().yugang_int, 4);
  // The percentage a level differs by bonus: here 2 levels make 10%, while the experience bonus
  // below gets 3% from 3. The price is the level plus one of each fish.
  EXPECT_EQ(text(slot::text::fish_bonus_detail), "抗爆:+10%\n\n升级抗爆需要:鲫鱼X3,鲤鱼X3,草鱼X3.");
  ASSERT_TRUE(bonuses[6]->tap());
  EXPECT_EQ(text(slot::text::fish_bonus_detail), "经验:+3%\n\n升级经验需要:草鱼X4,鲤鱼X4,石斑鱼X4.");
  const std::array<std::string, 7> captions = {"强攻 Lv:0", "强血 Lv:1", "强防 Lv:0", "强速 Lv:0",
                                               "抗爆 Lv:2", "暴伤 Lv:0", "经验 Lv:3"};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(text_in(bonuses[i]), captions[i]);
}

TEST_F(fishing, raising_a_bonus_costs_level_plus_one_of_each_of_its_three_fish) {
  no_fish();
  // Exactly the price of the first bonus at level 0, one each of kinds 0, 1 and 5. Opening the
  // tank shows that bonus, so the upgrade button acts on it.
  fish(0) = "1";
  fish(1) = "1";
  fish(5) = "1";
  ASSERT_TRUE(B2(slot::but2::fish_tank_open)->tap());
  ASSERT_TRUE(B2(slot::but2::fish_tank_upgrade)->tap());
  EXPECT_EQ(save().yu_level.at(0), "1");
  EXPECT_EQ(total_fish(0, 8), 0);
  EXPECT_EQ(text(slot::text::fish_bonus_detail), "强攻:+1%\n\n升级强攻需要:鲫鱼X2,鲤鱼X2,白条鱼X2.");
  EXPECT_EQ(read_save().yu_level.at(0), "1");

  // The first of the three kinds that falls short is named; nothing is paid.
  fish(0) = "2";
  fish(1) = "1";
  fish(5) = "0";
  ASSERT_TRUE(B2(slot::but2::fish_tank_upgrade)->tap());
  EXPECT_EQ(last_toast(), "鲤鱼不够啊!");
  EXPECT_EQ(save().yu_level.at(0), "1");
  EXPECT_EQ(fish(0), "2");
  EXPECT_EQ(fish(1), "1");
}
