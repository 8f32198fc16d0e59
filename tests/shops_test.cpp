// The shops, driven by taps as a player would: potions and elite time for
// gold, the resource shop for tokens (packs and the once-only privileges), and
// the mystic-stone shop. A refusal says why and changes nothing, not even the
// save file; a purchase is in the save at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/json.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/save_files.h"
#include "support/game_fixture.h"

namespace {

// Plays each purchase against a running game, then compares the toast, the item counts and the
// save file with what the case expects. Counts are decimal strings in the global save data; the
// constants here index that list, count() gives the string itself and held() its number. SetUp
// starts a game and opens the shop page before each test, and the cases inside one test share that
// game, so they set the amounts they rely on. The last test calls the purchase methods directly
// instead of tapping.
constexpr int gold = 0, potions = 1, building_stones = 2, crystal = 4, merit = 5, soul_stones = 6, energy = 7,
              mystic_stones = 8, tokens = 12;

// Returns a reference, so tests both read and set the amount through it. at() throws for a kind
// outside the list.
std::string& count(int kind) { return globe::cundang_data.wupin.wp_sz.at(static_cast<std::size_t>(kind)).count; }
// Parsed anew on each call, so it gives the amount as it stands after a tap.
std::int64_t held(int kind) { return globe::zlong(count(kind)); }

class shops : public game_fixture {
 protected:
  void SetUp() override {
    start();
    screen().caidan_dis(menu_page::shop);  // the shop page, where the shops' buttons sit
  }

  // The text of the newest toast.
  std::string last_toast() const {
    // Each later toast line replaces the one before, so the newest remains. The prefix "toast: "
    // is seven characters long, hence substr(7), and the result is empty when there was no toast.
    std::string last;
    for (const auto& [level, line] : log_lines())
      if (line.rfind("toast: ", 0) == 0) last = line.substr(7);
    return last;
  }
  // Taps the button; the toast it gave.
  std::string tap(platform::button* b) {
    // Clearing first keeps an earlier toast from passing for this one: a tap that gives none
    // returns an empty string.
    clear_log();
    EXPECT_TRUE(b->tap());
    return last_toast();
  }
  // Types into the field, then taps the button.
  std::string type_and_tap(slot::input_slot input, const std::string& typed, platform::button* b) {
    screen().arry_Input[input]->value = typed;
    return tap(b);
  }
  void open_resource_good(std::size_t i) {
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, not
    // the test that called it.
    ASSERT_TRUE(B2(slot::but2::tab_shop)->tap());  // the shop tab
    ASSERT_TRUE(
        screen().arry_image[slot::image::resource_goods]->owner().get_in_children<platform::button>().at(i)->tap());
  }
};

constexpr const char* bought = "购买成功,东西已放进包裹!";

TEST_F(shops, potions_cost_100_gold_each_up_to_five_digits) {
  struct case_t {
    const char* gold;
    const char* typed;
    std::string toast;
    std::int64_t potions_bought;
  };
  // clang-format off
  const case_t cases[] = {
      {"100000000", "", "数量不为空!", 0},
      {"100000000", "123456", "太多了!", 0},
      {"100000000", "0", "数量不对啊!", 0},
      {"100000000", "-5", "数量不对啊!", 0},
      {"100000000", "12a", "数量不对啊!", 0},
      {"9999899", "99999", "金币不够,买不了这么多血瓶!", 0},
      {"9999900", "99999", bought, 99999},
      {"250", "2", bought, 2},
  };
  // clang-format on
  ASSERT_TRUE(B(slot::but::potion_shop)->tap());  // the potion shop
  for (const case_t& c : cases) {
    SCOPED_TRACE(std::string(c.gold) + " \"" + c.typed + "\"");
    count(gold) = c.gold;
    count(potions) = "20";
    // Read after the counts were changed in memory only. A refusal that saved anyway would write
    // those counts and alter this text.
    const std::string stored = read_file("cundang.json");
    EXPECT_EQ(type_and_tap(slot::input::potion_count_input, c.typed, B(slot::but::potion_buy)), c.toast);
    EXPECT_EQ(held(potions), 20 + c.potions_bought);
    // Gold falls by 100 for each potion: 250 with two bought leaves 50. A refused case multiplies
    // by 0 and so expects the gold untouched.
    EXPECT_EQ(held(gold), globe::zint(c.gold) - 100 * c.potions_bought);
    if (c.potions_bought == 0) {
      EXPECT_EQ(read_file("cundang.json"), stored);
    } else {
      EXPECT_EQ(read_save().wupin.wp_sz[potions].count, count(potions));
      // The labels for gold and potions must follow the purchase without the page being opened
      // again.
      EXPECT_EQ(globe::jinbi_sl->value, globe::int_str(count(gold)));
      EXPECT_EQ(globe::xueping_sl->value, globe::int_str(count(potions)));
    }
  }
}

TEST_F(shops, elite_time_is_600_seconds_at_least_and_three_hours_a_day) {
  struct case_t {
    const char* typed;
    const char* gold;
    const char* jy_time;
    const char* gm_jy_time;
    std::string toast;
    bool bought;
  };
  const char* rich = "100000000";
  // clang-format off
  const case_t cases[] = {
      {"", rich, "0", "0", "输入的时间不为空!", false},
      {"100000", rich, "0", "0", "输入的时间太大了!", false},
      {"599", rich, "0", "0", "最少买600秒!", false},
      {"abc", rich, "0", "0", "最少买600秒!", false},
      {"600", rich, "1", "0", "精英时间还没结束,等等!", false},
      {"99999", rich, "5", "0", "精英时间还没结束,等等!", false},
      {"801", rich, "0", "10000", "一天最多3小时啊!", false},
      {"800", rich, "0", "10000", "购买成功!", true},
      {"600", "29999", "0", "0", "金币不够啊!", false},
      {"600", "30000", "0", "0", "购买成功!", true},
  };
  // clang-format on
  dang& d = globe::cundang_data;
  for (const case_t& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.typed + "\" bought today " + c.gm_jy_time);
    count(gold) = c.gold;
    d.jy_time = c.jy_time;
    d.gm_jy_time = c.gm_jy_time;
    const std::string stored = read_file("cundang.json");
    EXPECT_EQ(type_and_tap(slot::input::elite_seconds_input, c.typed, B2(slot::but2::elite_time_buy)), c.toast);
    if (!c.bought) {
      // Compared as strings, so a refusal may not even rewrite the same number in another form.
      EXPECT_EQ(count(gold), c.gold);
      EXPECT_EQ(d.jy_time, c.jy_time);
      EXPECT_EQ(d.gm_jy_time, c.gm_jy_time);
      EXPECT_EQ(read_file("cundang.json"), stored);
      continue;
    }
    const std::int64_t s = globe::zlong(c.typed);
    EXPECT_EQ(held(gold), globe::zlong(c.gold) - 50 * s);
    // The running time becomes the typed amount, while the day's total below is added to: 10000
    // and 800 give 10800.
    EXPECT_EQ(d.jy_time, c.typed);
    EXPECT_EQ(globe::zlong(d.gm_jy_time), globe::zlong(c.gm_jy_time) + s);
    EXPECT_EQ(read_save().jy_time, c.typed);
    EXPECT_EQ(globe::jinbi_sl->value, globe::int_str(count(gold)));
  }
}

TEST_F(shops, the_soul_stone_pack_shows_from_level_60_or_after_a_reincarnation) {
  const struct {
    const char* level;
    const char* lunhui_cs;
    // 59 and 60 are the two sides of the level limit, and the row with level 1 shows that one
    // reincarnation is enough at any level below it.
    bool soul_pack;
  } cases[] = {{"59", "0", false}, {"60", "0", true}, {"1", "1", true}, {"200", "0", true}};
  dang& d = globe::cundang_data;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.level) + "/" + c.lunhui_cs);
    d.juse.level = c.level;
    d.lunhui_cs = c.lunhui_cs;
    // The tab is tapped again for each case, after the level is set, so that the goods are shown
    // for the new values.
    ASSERT_TRUE(B2(slot::but2::tab_shop)->tap());
    const auto goods = screen().arry_image[slot::image::resource_goods]->owner().get_in_children<platform::button>();
    // There are eight buttons in every case: the pack is kept in the list when it is not on offer,
    // so reachable() is checked and not the size.
    ASSERT_EQ(goods.size(), 8u);
    EXPECT_EQ(screen().arry_image[slot::image::resource_goods]->owner().get<platform::canvas_group>()->alpha, 1);
    EXPECT_EQ(goods[7]->reachable(), c.soul_pack);
    // The good before it stays within reach, so the level rule hides the pack alone.
    EXPECT_TRUE(goods[6]->reachable());
  }
}

TEST_F(shops, a_good_shows_its_name_and_price_before_it_is_bought) {
  open_resource_good(3);
  // zhifu_int remembers the good on show, and shangdian_click() buys by it.
  EXPECT_EQ(screen().zhifu_int, 3);
  EXPECT_TRUE(shown(B2(slot::but2::resource_good_panel)));
  EXPECT_EQ(text(slot::text::resource_good_name), "金币礼包");
  EXPECT_EQ(text(slot::text::resource_good_description), "金币礼包可以获得280w金币\n\n需要50粉钻");
}

TEST_F(shops, resource_goods_pay_their_price_and_privileges_are_sold_once) {
  dang& d = globe::cundang_data;
  // Level 60 brings the soul stone pack within reach. hun_level[7] and gonghui.pz supply the 5 and
  // the 3 in the sum worked out beside good 7.
  d.juse.level = "60";
  d.juse.jy_dan = "100";
  d.hun_level[7] = "5";
  d.gonghui.pz = "3";
  struct case_t {
    std::size_t good;
    std::int64_t price;
    int kind;  // the item kind granted, -1 a privilege only
    std::int64_t amount;
    std::string* flag;  // set to "1" by the purchase; a second one is refused
    std::string owned;
  };
  // clang-format off
  const case_t cases[] = {
      {0, 6, crystal, 10000, &d.shouchong, "首充礼包已经领过了!"},
      {1, 40, -1, 0, &d.juse.tequan, "已经有免广告卡了!"},
      {2, 50, -1, 0, &d.yongjiuka, "已经有永久月卡了!"},
      {3, 50, gold, 3000000, nullptr, ""},
      {4, 100, crystal, 100000, nullptr, ""},
      {5, 100, merit, 2500, nullptr, ""},
      {6, 50, building_stones, 150, nullptr, ""},
      {7, 100, soul_stones, 10800000, nullptr, ""},  // 100 x (5 + 3 + 100) x 1000
  };
  // clang-format on
  for (const case_t& c : cases) {
    SCOPED_TRACE("good " + std::to_string(c.good));
    // The second round tells the two sorts of goods apart: one with a flag is refused, one without
    // is sold again at the same price.
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      // Filled up again in each round, so that a refusal in the second comes from owning the good
      // and not from a lack of tokens.
      count(tokens) = "1000";
      // Taken just before the purchase, because the first round's gain is still there in the
      // second. A privilege has kind -1 and no count to read.
      const std::int64_t before = c.kind >= 0 ? held(c.kind) : 0;
      open_resource_good(c.good);
      const bool refused = c.flag && round == 2;
      EXPECT_EQ(tap(B2(slot::but2::resource_good_buy)), refused ? c.owned : bought);
      EXPECT_EQ(held(tokens), refused ? 1000 : 1000 - c.price);
      if (c.kind >= 0) {
        EXPECT_EQ(held(c.kind), before + (refused ? 0 : c.amount));
      }
      if (c.flag) {
        EXPECT_EQ(*c.flag, "1");
      }
      // A purchase closes the panel, while a refusal leaves it open.
      EXPECT_EQ(shown(B2(slot::but2::resource_good_panel)), refused);
      if (!refused) {
        EXPECT_EQ(read_save().wupin.wp_sz[tokens].count, count(tokens));
      }
    }
  }
  // Read once more after all the goods, to see that the later purchases and their saves kept the
  // three privileges.
  EXPECT_EQ(read_save().shouchong, "1");
  EXPECT_EQ(read_save().yongjiuka, "1");
  EXPECT_EQ(read_save().juse.tequan, "1");
}

TEST_F(shops, too_few_tokens_come_before_owning_and_change_nothing) {
  dang& d = globe::cundang_data;
  // Both reasons to refuse hold here: the pack is already owned, and 5 tokens do not cover its
  // price of 6. The toast shows which is checked first.
  d.shouchong = "1";
  count(tokens) = "5";
  open_resource_good(0);
  const std::string stored = read_file("cundang.json");
  EXPECT_EQ(tap(B2(slot::but2::resource_good_buy)), "粉钻不够啊!");
  // One short of the 100 that good 4 costs.
  count(tokens) = "99";
  open_resource_good(4);
  EXPECT_EQ(tap(B2(slot::but2::resource_good_buy)), "粉钻不够啊!");
  EXPECT_EQ(held(tokens), 99);
  // The stored text dates from before good 4 was opened, so this also shows that putting a good on
  // show saves nothing.
  EXPECT_EQ(read_file("cundang.json"), stored);
  EXPECT_TRUE(shown(B2(slot::but2::resource_good_panel)));
}

TEST_F(shops, the_soul_stone_pack_describes_what_it_gives) {
  dang& d = globe::cundang_data;
  d.juse.level = "60";
  d.juse.jy_dan = "100";
  d.hun_level[7] = "5";
  d.gonghui.pz = "3";
  // Opened after the values are set, as the amount in the text is worked out from them: 100 x (5 +
  // 3 + 100) x 1000 = 10800000, the same number the purchase grants.
  open_resource_good(7);
  EXPECT_EQ(text(slot::text::resource_good_description),
            "魂石礼包可以获得10800000(离线地图*灵魂加成*100*1000)个魂石\n\n需要100粉钻");
}

TEST_F(shops, mystic_stones_buy_at_the_rate_of_the_good_on_show) {
  ASSERT_TRUE(B2(slot::but2::mystic_shop)->tap());  // the mystic-stone shop
  ASSERT_TRUE(screen().list_button_sd.at(3)->tap());
  EXPECT_EQ(screen().sd_int, 3);
  EXPECT_TRUE(shown(B2(slot::but2::mystic_good_detail)));
  EXPECT_EQ(text(slot::text::mystic_good_line), "1个玄石购买2个精力");
  // Tapping another row while the detail is open has to replace the line and its rate.
  ASSERT_TRUE(screen().list_button_sd.at(0)->tap());
  EXPECT_EQ(text(slot::text::mystic_good_line), "1个玄石购买1000个金币");

  struct case_t {
    std::size_t good;
    const char* stones;
    const char* typed;
    std::string toast;
    int kind;
    std::int64_t gained;
  };
  // clang-format off
  const case_t cases[] = {
      {0, "3", "3", "购买成功!", gold, 3000},
      {3, "3", "3", "购买成功!", energy, 6},
      {1, "10", "", "购买数量不为空!", crystal, 0},
      {1, "10", "123456789", "购买数量太长!", crystal, 0},
      {1, "10", "0", "购买的数量不对!", crystal, 0},
      {1, "10", "x", "购买的数量不对!", crystal, 0},
      {1, "10", "12345678", "玄石不够啊!", crystal, 0},
      {2, "3", "4", "玄石不够啊!", merit, 0},
      {1, "12345678", "12345678", "购买成功!", crystal, 1234567800},
  };
  // clang-format on
  for (const case_t& c : cases) {
    SCOPED_TRACE("good " + std::to_string(c.good) + " \"" + c.typed + "\"");
    count(mystic_stones) = c.stones;
    // Set to zero so that the amount held afterwards is the gain itself. No case buys mystic
    // stones, so this cannot undo the line before it.
    count(c.kind) = "0";
    ASSERT_TRUE(screen().list_button_sd.at(c.good)->tap());
    const std::string stored = read_file("cundang.json");
    EXPECT_EQ(type_and_tap(slot::input::mystic_stones_input, c.typed, B2(slot::but2::mystic_buy)), c.toast);
    EXPECT_EQ(held(c.kind), c.gained);
    // A gain of 0 marks a refused case: the stones and the file must be as they were.
    if (c.gained == 0) {
      EXPECT_EQ(count(mystic_stones), c.stones);
      EXPECT_EQ(read_file("cundang.json"), stored);
    } else {
      EXPECT_EQ(held(mystic_stones), globe::zlong(c.stones) - globe::zlong(c.typed));
      EXPECT_EQ(read_save().wupin.wp_sz[static_cast<std::size_t>(c.kind)].count, count(c.kind));
    }
  }
}

// A player with any privilege above "0" (a paying player holds "2") owns the
// ad-free card already: nothing is paid and the privilege stays.
TEST_F(shops, the_ad_free_card_is_owned_at_any_privilege_above_0) {
  for (const char* privilege : {"1", "2"}) {
    SCOPED_TRACE(privilege);
    globe::cundang_data.juse.tequan = privilege;
    // More than the card's price of 40, so owning it is the only ground for refusal.
    count(tokens) = "1000";
    open_resource_good(1);
    EXPECT_EQ(tap(B2(slot::but2::resource_good_buy)), "已经有免广告卡了!");
    EXPECT_EQ(held(tokens), 1000);
    // A purchase writes "1" here, so the "2" case would reveal a privilege overwritten by a lower
    // one.
    EXPECT_EQ(globe::cundang_data.juse.tequan, privilege);
  }
}

// Nothing is bought in part: a purchase or conversion whose gain would pass the
// 32-bit count is refused whole, before anything is paid or taken.
TEST_F(shops, what_would_pass_the_largest_count_is_refused_before_paying) {
  dang& d = globe::cundang_data;
  constexpr const char* cap_toast = "数量超出上限!";
  struct case_t {
    const char* what;
    std::function<void()> set;
    std::function<void(zhuye&)> act;
  };
  // Returns a function that sets up the case when it is called, after this one has returned; it
  // therefore holds the pointer by value. The pointer must outlive it, as the string literals
  // passed here do.
  const auto mystic_gold = [this](const char* held_gold) {
    return [this, held_gold] {
      count(gold) = held_gold, count(mystic_stones) = "1";
      screen().sd_int = 0, screen().arry_Input[slot::input::mystic_stones_input]->value = "1";
    };
  };
  // The largest count is 2147483647, and each case starts close enough for its gain to pass it:
  // 2147483000 + 1000 gold, 2147483600 + 99 potions, 2145000000 + 3000000 gold, 2147400000 +
  // 100000 crystal. The price is covered in these, so the limit is the only reason left to refuse.
  const case_t cases[] = {
      {"mystic stones for 1000 gold", mystic_gold("2147483000"), [](zhuye& z) { z.sd_goumai(); }},
      {"99 potions", [] { count(gold) = "100000", count(potions) = "2147483600"; },
       [](zhuye& z) { z.arry_Input[slot::input::potion_count_input]->value = "99", z.xueping_goumai(); }},
      {"the gold pack", [] { count(tokens) = "1000", count(gold) = "2145000000"; },
       [](zhuye& z) { z.zhifu_int = 3, z.shangdian_click(); }},
      {"the crystal pack", [] { count(tokens) = "1000", count(crystal) = "2147400000"; },
       [](zhuye& z) { z.zhifu_int = 4, z.shangdian_click(); }},
      {"a bulk sale",
       [&d] {
         // This leaves room for 147 more gold, so the single item set up below must sell for more
         // than that.
         count(gold) = "2147483500";
         d.zhuangbei.zb_sz.assign(1, zhuangbei{});
         d.zhuangbei.zb_sz[0].level = "30", d.zhuangbei.zb_sz[0].pz = "0", d.zhuangbei.zb_sz[0].sty = "0";
       },
       [](zhuye& z) { z.zhuangbei_cs(); }},
      {"a divine art decomposed",
       [&d] {
         // Already at the largest count, so a gain of even 1 is too much.
         count(merit) = "2147483647";
         d.shentong_sz.assign(1, shentong{});
       },
       [](zhuye& z) { z.gongfa_int = 0, z.fenjie_gf(); }},
      {"deep-water fish sold", [&d] { count(energy) = "2147483640", d.yu_sz.at(4).sz = "10"; },
       [](zhuye& z) { z.yu_int = 4, z.arry_Input[slot::input::fish_sale_amount]->value = "10", z.maiyu(); }},
      {"a crystal-mine sweep",
       [&d] { count(gold) = "50000", count(crystal) = "2147481000", d.jingkuang_cs = "10", d.max_sj_fuben = "15"; },
       [](zhuye& z) { z.jingkuang_saodang(); }},
  };
  for (const case_t& c : cases) {
    SCOPED_TRACE(c.what);
    c.set();
    // The prepared state is saved and one step is run before the copies are taken, so that neither
    // the setup nor that step is mistaken for a change made by the refused action.
    JsonSaveLoadModule::SaveData();
    step(1);
    // A full copy, not a reference, since d is the live data that the action could change.
    const dang before = d;
    const std::string stored = read_file("cundang.json");
    clear_log();
    c.act(screen());
    EXPECT_EQ(last_toast(), cap_toast);
    // Comparing the written JSON covers the whole save at once, so anything paid, taken or granted
    // in part shows up, whichever field it is in.
    EXPECT_EQ(platform::json::write(d), platform::json::write(before));
    EXPECT_EQ(read_file("cundang.json"), stored);
  }
  // Up to the largest count itself a purchase goes through.
  mystic_gold("2147482647")();
  // 2147482647 + 1000 is exactly 2147483647, so the limit is met but not passed: the gold arrives
  // and the one stone is spent.
  screen().sd_goumai();
  EXPECT_EQ(count(gold), "2147483647");
  EXPECT_EQ(count(mystic_stones), "0");
}

}  // namespace
