// The pet chest: quality and kind draws, chest experience and levels, the
// pending pet kept or discarded, the level refresh and the pet panels, tapped
// through a whole game; the chest rules alone where a table shows them best.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/pet_chest.h"
#include "state/save_files.h"
#include "support/game_fixture.h"

// A roll equal to the running weight still belongs to that quality. At level 0, quality 0 weighs
// 800 and takes rolls 0 to 800; 801 is the first roll of quality 1. The cases sit on both sides of
// such borders, so a change from "reaches" to "passes" shows up here.
TEST(pet_chest_rules, quality_is_the_first_whose_running_weight_reaches_the_roll) {
  const struct {
    int level, r, quality;
  } cases[] = {
      {0, 0, 0},
      {0, 800, 0},
      {0, 801, 1},
      {0, 999, 1},
      // Level 26 gives quality 0 no weight, yet a roll of 0 still draws it.
      {26, 0, 0},
      {26, 1, 1},
      {26, 50, 1},
      {26, 51, 2},
      {26, 650, 7},
      {26, 651, 8},
      {26, 999, 8},
      {41, 0, 0},
      {41, 1, 7},
      {41, 150, 7},
      {41, 151, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " roll " << c.r);
    EXPECT_EQ(globe::pet_quality(c.level, c.r), c.quality);
  }
}

// Whether a draw was doubled can be read only from its experience: quality + 1 normally, 2 *
// (quality + 1) when doubled. A quality 3 draw gives 4 or 8.
TEST(pet_chest_rules, double_experience_follows_the_chance) {
  // The chance is a roll of 1..100 at most yisheng: at 0 never, from 100 on
  // always, and at 50 one draw in two. So many draws at 50 put the share
  // within 0.25 points of a half, four standard deviations either side; a
  // roll one off (0..99, 1..99, below instead of at most) moves it half a
  // point or more, as far again past the bound.
  platform::random::seed(7);
  const struct {
    // The spread behind the bounds: one standard deviation of the share is 0.5 / sqrt(640000) =
    // 0.000625, and four of them make 0.0025. Fewer draws would need wider bounds, which would let
    // a roll that is one off pass. At 0, 100 and 250 the bounds are exact, so a single wrong draw
    // fails.
    int yisheng, draws;
    double low, high;  // the share of doubled draws
  } cases[] = {{0, 2000, 0, 0}, {100, 2000, 1, 1}, {250, 2000, 1, 1}, {50, 640000, 0.4975, 0.5025}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yisheng);
    int doubled = 0;
    for (int i = 0; i < c.draws; ++i) {
      const globe::pet_draw d = globe::draw_pet_quality(20, c.yisheng);
      ASSERT_TRUE(d.experience == d.quality + 1 || d.experience == 2 * (d.quality + 1)) << d.experience;
      doubled += d.experience == 2 * (d.quality + 1) ? 1 : 0;
    }
    // The cast comes before the division; two ints would give a share of 0 or 1 only.
    const double share = static_cast<double>(doubled) / c.draws;
    EXPECT_GE(share, c.low);
    EXPECT_LE(share, c.high);
  }
}

// Reaching the need is enough to rise, and the rest carries over: level 0 needs 10, so 8 + 2 gives
// level 1 with 0 left and 8 + 5 leaves 3. At level 41 the sum 2099999990 + 18 is cut to
// 2100000000.
TEST(pet_chest_rules, chest_experience_rises_one_level_at_most) {
  const struct {
    const char *level, *jy;
    int gained;
    const char *new_level, *new_jy;
  } cases[] = {
      {"0", "8", 1, "0", "9"},
      {"0", "8", 2, "1", "0"},
      {"0", "8", 5, "1", "3"},
      {"0", "0", 180, "1", "170"},  // more than level 1's need too, still one level
      {"40", "499999990", 18, "41", "8"},
      // The last level has no next: experience gathers up to its need and stops there.
      {"41", "2099999990", 18, "41", "2100000000"},
      {"41", "5", 18, "41", "23"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << "/" << c.jy << " + " << c.gained);
    dang d;
    d.dan_level = c.level;
    d.chongwu_jy = c.jy;
    globe::add_chest_experience(d, c.gained);
    EXPECT_EQ(d.dan_level, c.new_level);
    EXPECT_EQ(d.chongwu_jy, c.new_jy);
  }
}

// Without a reincarnation the pet takes the player's level. After some, the expected values add
// 210 for the first life, 210/4, 210/5 and so on for later finished lives, and the present level
// over the next divisor, each cut to a whole number. Level 100 after 2 gives 210 + 52 + 100/5 =
// 282; level 200 after 1 gives 210 + 200/4 = 260.
TEST(pet_chest_rules, refreshed_level_by_reincarnations) {
  const struct {
    const char* level;
    int lunhui;
    const char* pet_level;
  } cases[] = {
      {"150", 0, "150"}, {"200", 1, "260"}, {"100", 2, "282"}, {"100", 3, "320"},  // 210 + 52 + 42 + 16
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " after " << c.lunhui);
    EXPECT_EQ(globe::refreshed_pet_level(c.level, c.lunhui), c.pet_level);
  }
}

// Runs the whole game for each test. The tests write the save in memory and then tap buttons, so a
// text, total or file that depends on a written value is stale until something redraws, recounts
// or saves it.
class pets : public game_fixture {
 protected:
  // Level 37 comes back as the level of a drawn pet. With no crystals at the start, a draw that
  // costs something has to be paid for by the test itself.
  void SetUp() override {
    start();
    save().juse.level = "37";
    set_crystals("0");
  }
  static void set_crystals(const char* n) { save().wupin.wp_sz.at(4).count = n; }
  static std::string crystals() { return save().wupin.wp_sz.at(4).count; }
  // Image 3 among the card's children is the pet's picture, named "cw" plus the kind. The position
  // counts, so a change in the order of the card's children breaks this.
  static std::string picture(const platform::button* b) {
    return b->owner().get_in_children<platform::image>().at(3)->sprite;
  }
  // Takes quality, kind, level and effects as the save keeps them, numbers as text; fields left
  // out keep their defaults.
  static chongwu pet(const char* pz, const char* sty, const char* level, std::vector<c_texiao> effects = {}) {
    return chongwu{.pz = pz, .sty = sty, .level = level, .texiao = std::move(effects)};
  }
  // The pet tab draws the pet page, then the egg button opens the chest.
  void open_chest() {
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_TRUE(B(slot::but::tab_pets)->tap());
    ASSERT_TRUE(B(slot::but::pet_chest_open)->tap());
    ASSERT_TRUE(shown(B2(slot::but2::pet_chest_panel)));
  }
  // In a list slot image 3 is the lock, and its visibility is what counts, unlike on a card, where
  // the same position holds the picture.
  bool locked(std::size_t slot) {
    return shown(z().list_button_chongwu.at(slot)->owner().get_in_children<platform::image>().at(3)->owner());
  }
};

// The counts are one short of the prices: 99 against 100 for one draw, 999 against 1000 for ten.
TEST_F(pets, too_few_crystals_refuse_both_draws_and_change_nothing) {
  const struct {
    slot::but2_slot button;
    const char* crystals;
  } cases[] = {{slot::but2::pet_chest_one, "99"}, {slot::but2::pet_chest_ten, "999"}, {slot::but2::pet_chest_one, "0"}};
  open_chest();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "B2[" << c.button.number << "] with " << c.crystals);
    set_crystals(c.crystals);
    // Saved before the tap so that the file already holds this case's crystal count and can be
    // compared as a whole afterwards.
    JsonSaveLoadModule::SaveData();
    const std::string stored = read_file("cundang.json");
    const auto before = shown_toasts().size();
    ASSERT_TRUE(B2(c.button)->tap());
    const auto toasts = shown_toasts();
    ASSERT_EQ(toasts.size(), before + 1);
    EXPECT_EQ(toasts.back(), "水晶不足!");
    EXPECT_EQ(crystals(), c.crystals);
    EXPECT_EQ(save().chongwu_xz, "0");
    EXPECT_EQ(save().chongwu_jy, "0");
    EXPECT_FALSE(shown(B(slot::but::pet_choice)));
    EXPECT_EQ(read_file("cundang.json"), stored);
  }
}

TEST_F(pets, a_single_draw_makes_a_pending_pet_the_player_keeps) {
  set_crystals("250");
  open_chest();
  ASSERT_TRUE(B2(slot::but2::pet_chest_one)->tap());

  EXPECT_EQ(crystals(), "150");
  EXPECT_EQ(text(slot::text::crystal_count), "150");  // the crystal counter is redrawn
  // A copy, so that the later checks can tell whether the pending pet was drawn anew.
  const chongwu drawn = save().ls_chongwu;
  EXPECT_EQ(save().chongwu_xz, "1");
  EXPECT_EQ(drawn.sty, "0");  // chest level 0 holds kind 0 only
  EXPECT_EQ(drawn.level, "37");
  const int q = globe::zint(drawn.pz);
  ASSERT_TRUE(q == 0 || q == 1);
  EXPECT_LE(drawn.texiao.size(), 2u);
  EXPECT_EQ(save().chongwu_jy, globe::intzstring(q + 1));  // no double-experience effect owned
  // The draw is in the file at once, so a pending pet survives a restart; a discard is written
  // later.
  const dang stored = read_save();
  EXPECT_EQ(stored.chongwu_xz, "1");
  EXPECT_EQ(stored.ls_chongwu.pz, drawn.pz);

  // The comparison: the drawn pet alone, there is no owned pet of its kind.
  ASSERT_TRUE(shown(B(slot::but::pet_choice)));
  EXPECT_FALSE(shown(B(slot::but::pet_owned_card)));
  EXPECT_EQ(picture(B(slot::but::pet_pending_card)), "cw0");
  const auto card = texts_in(B(slot::but::pet_pending_card));
  EXPECT_EQ(card[0], "攻击:+666");  // 37 x 18
  EXPECT_EQ(card[3], q == 0 ? "[普通]" : "[稀有]");
  EXPECT_EQ(text(slot::text::pet_chest_experience), " 经验:" + save().chongwu_jy + "/10");

  // While it waits, another single draw only shows it again, free.
  ASSERT_TRUE(B(slot::but::pet_choice)->tap());
  ASSERT_FALSE(shown(B(slot::but::pet_choice)));
  ASSERT_TRUE(B2(slot::but2::pet_chest_one)->tap());
  EXPECT_TRUE(shown(B(slot::but::pet_choice)));
  EXPECT_EQ(crystals(), "150");
  EXPECT_EQ(save().ls_chongwu.pz, drawn.pz);
  EXPECT_EQ(save().ls_chongwu.texiao.size(), drawn.texiao.size());

  ASSERT_TRUE(locked(0));
  ASSERT_TRUE(B(slot::but::pet_accept)->tap());
  ASSERT_EQ(save().chongwu_sz.size(), 1u);
  EXPECT_EQ(save().chongwu_sz[0].pz, drawn.pz);
  EXPECT_EQ(save().chongwu_xz, "0");
  EXPECT_FALSE(shown(B(slot::but::pet_choice)));
  EXPECT_FALSE(locked(0));
  EXPECT_TRUE(locked(1));
  // The totals count the kept pet at once: 666 attack plus its attack effects.
  int atk_pct = 0;
  // Each attack effect, kind "0", adds quality + 1 percent, and the bonus is cut to a whole
  // number. One such effect at quality 1 gives 666 * 2 / 100 = 13, a total of 679.
  for (const c_texiao& e : drawn.texiao) atk_pct += e.tx == "0" ? q + 1 : 0;
  EXPECT_EQ(globe::chongwu_sx.atk, globe::intzstring(666 + 666 * atk_pct / 100));
  EXPECT_EQ(read_save().chongwu_sz.size(), 1u);
  EXPECT_EQ(read_save().chongwu_xz, "0");
}

TEST_F(pets, kinds_are_drawn_evenly_from_those_the_chest_level_holds) {
  save().dan_level = "3";  // 100 draws of quality 0..2 stay below level 3's need of 500
  // Exactly 100 draws at 100 crystals each, which is why the count ends at 0.
  set_crystals("10000");
  open_chest();
  std::vector<int> seen(4, 0);
  for (int i = 0; i < 100; ++i) {
    ASSERT_TRUE(B2(slot::but2::pet_chest_one)->tap());
    const int k = globe::zint(save().ls_chongwu.sty);
    ASSERT_TRUE(k >= 0 && k <= 3) << k;
    ++seen[static_cast<std::size_t>(k)];
    // Without the discard the next tap would show the waiting pet again instead of drawing, and
    // the crystals would not run out.
    ASSERT_TRUE(B(slot::but::pet_give_up)->tap());  // discard
  }
  EXPECT_EQ(save().dan_level, "3");
  EXPECT_EQ(crystals(), "0");
  // An even draw gives each of the four kinds about 25 of 100, with a standard deviation near 4.3,
  // so 10 lies more than three deviations below.
  for (const int n : seen) EXPECT_GT(n, 10);
  EXPECT_TRUE(save().chongwu_sz.empty());
}

TEST_F(pets, the_comparison_shows_the_owned_pet_of_the_drawn_kind_and_keeping_replaces_it) {
  save().chongwu_sz = {pet("0", "0", "10"), pet("2", "1", "100", {{"1"}}), pet("0", "2", "10")};
  save().ls_chongwu = pet("3", "1", "50", {{"0"}, {"5"}});
  // The flag makes the tap below show this pet instead of drawing one, which also works with the
  // fixture's 0 crystals.
  save().chongwu_xz = "1";
  open_chest();
  ASSERT_TRUE(B2(slot::but2::pet_chest_one)->tap());

  ASSERT_TRUE(shown(B(slot::but::pet_choice)));
  ASSERT_TRUE(shown(B(slot::but::pet_owned_card)));
  EXPECT_EQ(picture(B(slot::but::pet_pending_card)), "cw1");
  // Kind 1 gives 80 health per level, so 50 levels make 4000 and the owned pet's 100 make 8000. An
  // effect is worth quality + 1 percent: 4 at quality 3, 3 at quality 2. A missing second effect
  // leaves its line empty.
  EXPECT_EQ(texts_in(B(slot::but::pet_pending_card)),
            (std::vector<std::string>{"血量:+4000", "灵击:+4%", "暴击:+4%", "[传说]"}));
  EXPECT_EQ(picture(B(slot::but::pet_owned_card)), "cw1");
  EXPECT_EQ(texts_in(B(slot::but::pet_owned_card)), (std::vector<std::string>{"血量:+8000", "灵血:+3%", "", "[史诗]"}));

  ASSERT_TRUE(B(slot::but::pet_accept)->tap());
  // Still three pets: the kept one takes the place of the old pet of its kind instead of joining
  // the end.
  ASSERT_EQ(save().chongwu_sz.size(), 3u);
  EXPECT_EQ(save().chongwu_sz[1].pz, "3");
  EXPECT_EQ(save().chongwu_sz[1].level, "50");
  // The kept pet is a copy: the next draw's pending pet does not reach it.
  save().ls_chongwu.texiao.clear();
  save().ls_chongwu.pz = "8";
  EXPECT_EQ(save().chongwu_sz[1].texiao.size(), 2u);
  EXPECT_EQ(save().chongwu_sz[1].pz, "3");
  // Recounted from the new pet, 50 x 80; the replaced pet's 3% health effect is gone with it.
  EXPECT_EQ(globe::chongwu_sx.hp, "4000");
  EXPECT_EQ(globe::chongwu_sx.cri, "4");
}

// A pet's place in the list stands for its kind. Kind 3 with one pet owned goes to place 1, its
// sty is rewritten to "1", and its health is 10 x 80 = 800.
TEST_F(pets, a_kept_kind_past_the_owned_ones_takes_the_next_place_as_its_kind) {
  save().chongwu_sz = {pet("0", "0", "10")};
  save().ls_chongwu = pet("0", "3", "10");
  save().chongwu_xz = "1";
  open_chest();
  ASSERT_TRUE(B2(slot::but2::pet_chest_one)->tap());
  EXPECT_FALSE(shown(B(slot::but::pet_owned_card)));  // no owned pet of kind 3
  ASSERT_TRUE(B(slot::but::pet_accept)->tap());
  ASSERT_EQ(save().chongwu_sz.size(), 2u);
  EXPECT_EQ(save().chongwu_sz[1].sty, "1");
  EXPECT_EQ(globe::chongwu_sx.hp, "800");  // counted as kind 1, at place 1
}

TEST_F(pets, without_a_pending_pet_keep_and_comparison_do_nothing) {
  save().chongwu_sz = {pet("0", "0", "10")};
  // The flag chongwu_xz, not the contents of ls_chongwu, decides whether a pet is pending; here it
  // is still "0".
  save().ls_chongwu = pet("5", "0", "99");  // left from an earlier draw, already discarded
  const std::string totals = globe::chongwu_sx.atk;
  // Called directly, because the buttons for these steps sit on a panel that stays hidden without
  // a pending pet.
  z().chongwu_Xz_dis();
  EXPECT_FALSE(shown(B(slot::but::pet_choice)));
  z().chongwu_xz();
  ASSERT_EQ(save().chongwu_sz.size(), 1u);
  EXPECT_EQ(save().chongwu_sz[0].pz, "0");
  EXPECT_EQ(globe::chongwu_sx.atk, totals);
}

TEST_F(pets, discarding_leaves_the_saving_to_the_next_second) {
  set_crystals("100");
  open_chest();
  ASSERT_TRUE(B2(slot::but2::pet_chest_one)->tap());
  ASSERT_TRUE(B(slot::but::pet_give_up)->tap());
  EXPECT_EQ(save().chongwu_xz, "0");
  EXPECT_FALSE(shown(B(slot::but::pet_choice)));
  EXPECT_TRUE(save().chongwu_sz.empty());
  // The file still holds the flag that the draw saved; only memory has changed so far.
  EXPECT_EQ(read_save().chongwu_xz, "1");
  step(60);
  EXPECT_EQ(read_save().chongwu_xz, "0");
}

TEST_F(pets, ten_draws_give_chest_experience_only) {
  save().chongwu_jy = "9";
  save().chongwu_xz = "1";  // a pending pet does not block them
  save().ls_chongwu = pet("4", "0", "20");
  set_crystals("1500");
  open_chest();
  ASSERT_TRUE(B2(slot::but2::pet_chest_ten)->tap());

  EXPECT_EQ(crystals(), "500");
  // Ten draws at level 0 give 1 or 2 each, so level 0's need of 10 is passed once.
  const int left = globe::zint(save().chongwu_jy);
  EXPECT_EQ(save().dan_level, "1");
  EXPECT_GE(left, 9);
  EXPECT_LE(left, 19);
  EXPECT_EQ(shown_toasts().back(), "获得器灵经验:+" + globe::intzstring(left + 10 - 9));
  EXPECT_EQ(save().chongwu_xz, "1");
  EXPECT_EQ(save().ls_chongwu.pz, "4");
  EXPECT_TRUE(save().chongwu_sz.empty());
  EXPECT_FALSE(shown(B(slot::but::pet_choice)));
  EXPECT_EQ(read_save().dan_level, "1");
  // Shown levels count from 1, stored ones from 0.
  EXPECT_EQ(text(slot::text::pet_chest_level), "宝箱等级:2");
}

TEST_F(pets, the_chest_panel_and_the_pet_list) {
  save().dan_level = "5";
  save().chongwu_jy = "700";
  save().chongwu_sz = {pet("0", "0", "1"), pet("0", "1", "1")};
  set_crystals("123456");
  open_chest();
  EXPECT_EQ(text(slot::text::pet_chest_level), "宝箱等级:6");
  EXPECT_EQ(text(slot::text::pet_chest_experience), " 经验:700/1500");
  EXPECT_FLOAT_EQ(z().arry_image[slot::image::pet_chest_bar]->owner().xform().local_scale.x, 700.0f / 1500.0f);
  // The price of one draw, then the crystals owned in units of ten thousand, cut and not rounded:
  // 12.3456 shows as 12.34.
  EXPECT_EQ(texts_in(B(slot::but::pet_chest_open)).at(0), "100/12.34w");
  EXPECT_EQ(text(slot::text::pet_odds_now), "当前等级:6");
  EXPECT_EQ(text(slot::text::pet_odds_next), "下一等级:7");
  EXPECT_FALSE(locked(0));
  EXPECT_FALSE(locked(1));
  for (std::size_t i = 2; i < z().list_button_chongwu.size(); ++i) EXPECT_TRUE(locked(i)) << i;

  // The level refresh shows from chest level 19 on.
  EXPECT_FALSE(shown(B2(slot::but2::pet_level_refresh)));
  // A hidden button refuses the tap, so the refresh cannot be reached below its level.
  EXPECT_FALSE(B2(slot::but2::pet_level_refresh)->tap());
  for (const auto& [level, refresh] : {std::pair{"18", false}, {"19", true}, {"41", true}}) {
    save().dan_level = level;
    // The level was written straight into the save, so the page has to be redrawn before the
    // button follows it.
    z().chongwu_dis();
    EXPECT_EQ(shown(B2(slot::but2::pet_level_refresh)), refresh) << level;
  }
}

TEST_F(pets, a_slot_shows_its_owned_pet_and_an_empty_slot_nothing) {
  // Six pets fill places 0 to 5 so that the pet under test stands at place 6, matching its kind.
  save().chongwu_sz = {pet("0", "0", "1"),
                       pet("0", "1", "1"),
                       pet("0", "2", "1"),
                       pet("0", "3", "1"),
                       pet("0", "4", "1"),
                       pet("0", "5", "1"),
                       pet("6", "6", "100", {{"2"}, {"6"}})};
  ASSERT_TRUE(B(slot::but::tab_pets)->tap());
  const int sounds = z().anniu->plays;
  ASSERT_TRUE(z().list_button_chongwu.at(6)->tap());
  EXPECT_EQ(z().anniu->plays, sounds + 1);
  ASSERT_TRUE(shown(B(slot::but::pet_detail)));
  EXPECT_EQ(picture(B(slot::but::pet_detail_card)), "cw6");
  EXPECT_EQ(texts_in(B(slot::but::pet_detail_card)),
            (std::vector<std::string>{"防御:+900", "灵防:+7%", "暴伤:+7%", "[完美]"}));
  ASSERT_TRUE(B(slot::but::pet_detail)->tap());
  ASSERT_FALSE(shown(B(slot::but::pet_detail)));
  ASSERT_TRUE(z().list_button_chongwu.at(7)->tap());
  EXPECT_FALSE(shown(B(slot::but::pet_detail)));
  // The empty slot did not touch the card either: it still holds the pet shown before.
  EXPECT_EQ(picture(B(slot::but::pet_detail_card)), "cw6");
}

TEST_F(pets, the_level_refresh_sets_every_pet_and_leaves_the_totals) {
  save().dan_level = "20";
  save().lunhui_cs = "1";
  save().juse.level = "200";
  save().chongwu_sz = {pet("0", "0", "5"), pet("0", "1", "7")};
  // The pets were written straight into the save, so the totals are counted here first; otherwise
  // the comparison at the end would not be about these pets.
  z().chongwu_shuxing_dis();
  const std::string atk = globe::chongwu_sx.atk;
  open_chest();
  ASSERT_TRUE(B2(slot::but2::pet_level_refresh)->tap());
  for (const chongwu& p : save().chongwu_sz) EXPECT_EQ(p.level, "260");
  EXPECT_EQ(shown_toasts().back(), "更新成功!");
  EXPECT_EQ(read_save().chongwu_sz.at(1).level, "260");
  EXPECT_EQ(log_count(platform::log::level::info, "refreshed: 260"), 1);
  // The totals still stem from the old levels right after the refresh.
  EXPECT_EQ(globe::chongwu_sx.atk, atk);

  // A pet drawn after a reincarnation comes at level 210.
  set_crystals("100");
  ASSERT_TRUE(B2(slot::but2::pet_chest_one)->tap());
  // The draw does not use the refresh's sum: with the same player it gives 210 where the refresh
  // gave 260.
  EXPECT_EQ(save().ls_chongwu.level, "210");
}

// A percentage is the weight over 10: 800 shows as 80%. At level 41, where experience no longer
// raises the chest, the next column still has odds of its own, 10% and 90%.
TEST_F(pets, the_odds_panel_shows_this_and_the_next_chest_level) {
  const struct {
    const char* level;
    std::size_t quality;
    const char *now, *next;
  } cases[] = {
      {"0", 0, "80%", "60%"},  {"0", 1, "20%", "40%"},  {"0", 8, "0%", "0%"},
      {"41", 7, "15%", "10%"}, {"41", 8, "85%", "90%"}, {"41", 0, "0%", "0%"},
  };
  open_chest();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " quality " << c.quality);
    save().dan_level = c.level;
    ASSERT_TRUE(B(slot::but::pet_odds)->tap());
    ASSERT_TRUE(shown(B(slot::but::pet_odds_panel)));
    // Child text 1 of a row is the present level's chance, 2 the next level's.
    const auto row = z().arry_text[slot::text::pet_odds.at(c.quality)]->owner().get_in_children<platform::text>();
    EXPECT_EQ(row.at(1)->value, c.now);
    EXPECT_EQ(row.at(2)->value, c.next);
    // Closed in each round, so that the next tap has to open the panel again and fill it for the
    // new level.
    ASSERT_TRUE(B(slot::but::pet_odds_panel)->tap());
    EXPECT_FALSE(shown(B(slot::but::pet_odds_panel)));
  }
}
