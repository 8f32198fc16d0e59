// The player's combat stats, the pet totals and the stat block's JSON form.
#include "state/player_stats.h"

#include <gtest/gtest.h>

#include "platform/json.h"
#include "state/globe_state.h"
#include "state/pet_totals.h"
#include "support/game_fixture.h"

class player_stats : public game_fixture {
 protected:
  void SetUp() override { start(); }
  shuxing_obj stats() {
    globe::chongwu_sx = globe::sum_pets(globe::cundang_data).totals;
    shuxing_obj b;
    globe::chushihua_player(b);
    return b;
  }
};

TEST_F(player_stats, a_new_save) {
  const shuxing_obj b = stats();
  EXPECT_EQ(b.name, "编号9527");
  EXPECT_EQ(b.atk, "18");
  EXPECT_EQ(b.maxhp, "80");
  EXPECT_EQ(b.def, "6");
  EXPECT_EQ(b.sudu, "6");
  EXPECT_EQ(b.dsudu, "6");
  EXPECT_EQ(b.hp, "80");
  EXPECT_EQ(b.con_hp, "80");
  EXPECT_EQ(b.crish, "0");
  EXPECT_EQ(b.huichun, "0");
  EXPECT_EQ(b.lh_hp, "0");
  EXPECT_EQ(b.lh_atk, "0");
  EXPECT_EQ(globe::battler_p.atk, "18");  // start-up builds the player's block
}

TEST_F(player_stats, worn_equipment_raises_its_slot_and_its_effects) {
  zhuangbei item;
  item.level = "25", item.pz = "2", item.atk = "225", item.hp = "975", item.def = "75", item.sudu = "75";
  item.shiyong = "1", item.sty = "0", item.qianghua = "3";
  item.texiao = {{"0"}, {"0"}};
  save().zhuangbei.zb_sz.push_back(item);
  item.shiyong = "0";  // an item in the bag adds nothing
  save().zhuangbei.zb_sz.push_back(item);
  const shuxing_obj b = stats();
  EXPECT_EQ(b.atk, "603");     // 18 + (225 + 225) * 130 / 100
  EXPECT_EQ(b.maxhp, "1055");  // 80 + 975
  EXPECT_EQ(b.def, "81");
  EXPECT_EQ(b.sudu, "81");
  EXPECT_EQ(b.huichun, "5");  // enhanced three times
}

TEST_F(player_stats, achievements_battlefield_and_reincarnation) {
  save().chengjiu.chengjiu_sz[7].chengjiusz = {"1", "0"};
  save().lh_zc = {"13", "9"};
  save().lunhui_cs = "1";
  const shuxing_obj b = stats();
  EXPECT_EQ(b.atk, "4638");     // 18 + 1620 + 3000
  EXPECT_EQ(b.maxhp, "12080");  // 80 + 12000
  EXPECT_EQ(b.def, "1006");
  EXPECT_EQ(b.sudu, "1006");
  EXPECT_EQ(b.lh_hp, "1806");  // 1200 + 603 + 3
  EXPECT_EQ(b.lh_atk, "602");  // 201 + 1 + 400
  // A completed final tier of groups 6..41 gives experience, not stats.
  save().chengjiu.chengjiu_sz[6].chengjiusz = {"5", "0"};
  stats();
  EXPECT_FLOAT_EQ(globe::chengjiu_add_jy, 0.05f);
}

TEST_F(player_stats, percentages_growth_and_health_carried_over) {
  save().hun_level[0] = "10";
  save().jineng[0].sz = "5";  // 2 % a level
  save().wenyao[0].sz = "3";  // card level 2
  save().jineng[4].sz = "3";
  save().juse.hp = "50";
  shuxing_obj b = stats();
  EXPECT_EQ(b.atk, "21");  // 18 * 1.22, truncated
  EXPECT_FLOAT_EQ(b.add_shuxing_bfb[0], 22);
  EXPECT_FLOAT_EQ(b.dshuxing[0], 0.015f);
  EXPECT_EQ(b.hp, "50");
  save().juse.hp = "99999";
  b = stats();
  EXPECT_EQ(b.hp, b.maxhp);
}

TEST_F(player_stats, pet_totals) {
  EXPECT_EQ(globe::sum_pets(save()).totals.atk, "0");
  for (int k = 0; k < 7; ++k) save().chongwu_sz.push_back({"0", std::to_string(k), k == 1 || k == 6 ? "100" : "0", {}});
  save().chongwu_sz[0].pz = "4";
  save().chongwu_sz[0].texiao = {{"4"}, {"4"}, {"4"}, {"5"}, {"5"}, {"5"}};
  const auto sums = globe::sum_pets(save());
  EXPECT_EQ(sums.totals.def, "900");     // kind 6 at level 100: 1.5 * 100 * 6
  EXPECT_EQ(sums.totals.hp, "8000");     // kind 1 at level 100
  EXPECT_EQ(sums.totals.yisheng, "15");  // not capped
  EXPECT_EQ(sums.totals.cri, "12");      // capped at chest level 0
  EXPECT_EQ(sums.uncapped[5], 15);
}

TEST(stat_block, compact_json_lists_every_member_in_order) {
  shuxing_obj b;
  b.dshuxing[0] = 0.005f;
  const std::string text = to_compact_json(b);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.rfind("{\"lh_atk\":\"0\",\"lh_hp\":\"0\",\"lh_maxhp\":\"0\",\"level\":\"0\",\"name\":\"\"", 0), 0u);
  EXPECT_NE(text.find("\"dshuxing\":[0.005,0.0,0.0,0.0]"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\"cri_die\":0,\"add_shuxing_bfb\":[0.0,0.0,0.0,0.0]}"));
  // A block from a duel text lacking members keeps the defaults for them.
  const auto parsed = platform::json::parse<shuxing_obj>(R"({"atk": "99", "sty": 1})");
  EXPECT_EQ(parsed.atk, "99");
  EXPECT_EQ(parsed.sty, 1);
  EXPECT_EQ(parsed.nandu, "0");
  EXPECT_THROW(platform::json::parse<shuxing_obj>(R"({"dshuxing": [1, 2]})"), platform::json::load_error);
}
