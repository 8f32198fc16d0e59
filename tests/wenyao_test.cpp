// The wenyao panel tapped through a whole game: the reincarnation gate, the
// ten-card draw with its coin check, odds and draw level, and the card detail.
#include "content/wenyao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "support/game_fixture.h"

// Drives the panel by taps alone and compares what the screen shows with what the save holds. Each
// test writes coins, experience, level or copies straight into the save as decimal strings, taps a
// button, then reads back the save, the texts and the tints. The panel has to be opened first,
// since a button inside a closed panel refuses its tap. The helpers below hide the positions of
// the coin item, the level text and the bar.
class wenyao : public game_fixture {
 protected:
  void SetUp() override {
    start();
    B(slot::but::first_start)->tap();  // the first-start panel
  }
  // A reference into the live save, so tests use it both to set the purse and to read what a draw
  // left.
  static std::string& coins() { return save().wupin.wp_sz.at(11).count; }
  // A failed ASSERT here leaves only this helper; the calling test still runs on.
  void open_panel() {
    save().lunhui_cs = "2";
    ASSERT_TRUE(B2(slot::but2::wenyao_open)->tap());
    ASSERT_TRUE(shown(B2(slot::but2::wenyao_panel)));
  }
  // Keeps the save's order, so a position in the result is the card's index. A count that is not a
  // number makes stoi throw.
  std::vector<int> copies() {
    std::vector<int> out;
    for (const ssz& card : save().wenyao) out.push_back(std::stoi(card.sz));
    return out;
  }
  std::string level_line() {
    return z().arry_image[slot::image::wenyao_level]->owner().get_in_children<platform::text>().at(0)->value;
  }
  // The bar's horizontal scale is the share of experience gained: 10 of 50 gives 0.2.
  float bar_scale() {
    return z()
        .arry_image[slot::image::wenyao_level]
        ->owner()
        .get_in_children<platform::image>()
        .at(1)
        ->owner()
        .xform()
        .local_scale.x;
  }
};

TEST_F(wenyao, the_panel_opens_after_two_reincarnations) {
  save().lunhui_cs = "1";
  const int sounds = z().anniu->plays;
  ASSERT_TRUE(B2(slot::but2::wenyao_open)->tap());
  EXPECT_EQ(z().anniu->plays, sounds + 1);
  EXPECT_EQ(last_toast(), "需要2次轮回!");
  EXPECT_FALSE(shown(B2(slot::but2::wenyao_panel)));
  EXPECT_FALSE(B2(slot::but2::wenyao_ten)->tap());  // the draw sits in the closed panel

  // Set while the panel is still closed, so the texts below prove that opening it reads the save.
  coins() = "123";
  save().wenyao[9].sz = "4";
  open_panel();
  EXPECT_EQ(level_line(), "连抽等级:0 经验:0/50");
  EXPECT_EQ(text(slot::text::wenyao_coins), "文耀币:123");
  EXPECT_EQ(z().list_button_wenyao[9]->owner().get_in_children<platform::text>().at(1)->value, "X4");
}

TEST_F(wenyao, a_ten_draw_costs_eighty_coins) {
  open_panel();
  // One coin short of the price; the refusal must change neither copies nor experience.
  coins() = "79";
  const std::vector<int> before = copies();
  ASSERT_TRUE(B2(slot::but2::wenyao_ten)->tap());
  EXPECT_EQ(last_toast(), "文耀币不够啊！");
  EXPECT_EQ(copies(), before);
  EXPECT_EQ(save().wenyao_jy, "0");
  EXPECT_FALSE(shown(B2(slot::but2::wenyao_results)));

  coins() = "80";
  ASSERT_TRUE(B2(slot::but2::wenyao_ten)->tap());
  EXPECT_EQ(coins(), "0");
  EXPECT_TRUE(shown(B2(slot::but2::wenyao_results)));
  // Level 0 draws rarity 0 only: cards 0..6, tinted grey.
  const std::vector<int> after = copies();
  int drawn = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    // Sums whole counts without subtracting earlier ones, which relies on a new game holding no
    // cards.
    drawn += after[i];
    if (i >= 7) {
      EXPECT_EQ(after[i], 0) << i;
    }
  }
  EXPECT_EQ(drawn, 10);
  const auto tints = B2(slot::but2::wenyao_results)->owner().get_in_children<platform::image>();
  // The ten result tints start at image 1. Green alone suffices, as it differs between all four
  // rarity colours.
  for (std::size_t b = 1; b <= 10; ++b) EXPECT_FLOAT_EQ(tints.at(b)->tint.g * 255, 178) << b;
  const dang stored = read_save();
  EXPECT_EQ(stored.wenyao_jy, "10");
  EXPECT_EQ(stored.wupin.wp_sz.at(11).count, "0");
  EXPECT_EQ(level_line(), "连抽等级:0 经验:10/50");
  EXPECT_FLOAT_EQ(bar_scale(), 0.2f);
  EXPECT_EQ(text(slot::text::wenyao_coins), "文耀币:0");
}

TEST_F(wenyao, the_draw_level_rises_once_its_experience_is_reached) {
  open_panel();
  coins() = "160";
  // 45 + 10 = 55 passes the 50 needed at level 0, and the remaining 5 carries over to level 1.
  save().wenyao_jy = "45";
  ASSERT_TRUE(B2(slot::but2::wenyao_ten)->tap());
  EXPECT_EQ(save().wenyao_level, "1");
  EXPECT_EQ(save().wenyao_jy, "5");
  EXPECT_EQ(level_line(), "连抽等级:1 经验:5/500");
  EXPECT_FLOAT_EQ(bar_scale(), 0.01f);
  ASSERT_TRUE(B2(slot::but2::wenyao_ten)->tap());
  EXPECT_EQ(save().wenyao_level, "1");
  EXPECT_EQ(save().wenyao_jy, "15");
}

TEST_F(wenyao, each_drawn_card_lands_at_its_kind_plus_seven_times_its_rarity) {
  open_panel();
  save().wenyao_level = "17";  // odds 30, 30, 25, 15
  const platform::color colours[] = {{178, 178, 178, 1}, {141, 181, 124, 1}, {123, 180, 175, 1}, {178, 123, 180, 1}};
  std::vector<int> seen_rarity(4, 0);
  for (int draw = 0; draw < 10; ++draw) {
    // Refilled every round because one draw spends it all.
    coins() = "80";
    const std::vector<int> before = copies();
    ASSERT_TRUE(B2(slot::but2::wenyao_ten)->tap());
    // What the result panel shows, as card indices.
    std::map<std::size_t, int> shown_cards;
    const auto names = B2(slot::but2::wenyao_results)->owner().get_in_children<platform::text>();
    const auto tints = B2(slot::but2::wenyao_results)->owner().get_in_children<platform::image>();
    for (std::size_t b = 0; b < 10; ++b) {
      // Both start out of range, so a name or tint that matches nothing fails the assertions below
      // instead of counting as a card.
      std::size_t kind = 7, rarity = 4;
      for (std::size_t k = 0; k < 7; ++k)
        if (names.at(b)->value == globe::wy_name[k]) kind = k;
      for (std::size_t r = 0; r < 4; ++r) {
        const platform::color& t = tints.at(b + 1)->tint;
        if (std::abs(t.r * 255 - colours[r].r) < 0.01f && std::abs(t.g * 255 - colours[r].g) < 0.01f &&
            std::abs(t.b * 255 - colours[r].b) < 0.01f)
          rarity = r;
      }
      ASSERT_LT(kind, 7u);
      ASSERT_LT(rarity, 4u);
      ++seen_rarity[rarity];
      // Kind 4 at rarity 1 is card 4 + 7 * 1 = 11; a card drawn twice counts twice.
      ++shown_cards[kind + 7 * rarity];
    }
    const std::vector<int> after = copies();
    // Indexing the map yields 0 for a card not shown, so cards outside the result must gain
    // nothing.
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i] - before[i], shown_cards[i]) << i;
  }
  for (std::size_t r = 0; r < 4; ++r) EXPECT_GT(seen_rarity[r], 0) << r;  // a hundred draws meet every rarity
}

TEST_F(wenyao, the_card_detail_shows_its_level_from_the_copies_held) {
  open_panel();
  save().wenyao[3].sz = "3";
  save().wenyao[11].sz = "1";
  ASSERT_TRUE(z().list_button_wenyao[3]->tap());
  // Looks the text up anew on each call, since every tap on a card rewrites it.
  const auto detail = [&] {
    return B2(slot::but2::wenyao_detail)->owner().get_in_children<platform::text>().at(1)->value;
  };
  EXPECT_TRUE(shown(B2(slot::but2::wenyao_detail)));
  EXPECT_EQ(detail(), "强速:+2");
  // Three copies show +2 and a fourth lifts it to +3; the card is tapped again before the text is
  // read.
  save().wenyao[3].sz = "4";
  ASSERT_TRUE(z().list_button_wenyao[3]->tap());
  EXPECT_EQ(detail(), "强速:+3");
  ASSERT_TRUE(z().list_button_wenyao[11]->tap());
  EXPECT_EQ(detail(), "经验:+1");
}
