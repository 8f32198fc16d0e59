// The attribute sheet of the player and of the enemy, and the combat power.
#include <gtest/gtest.h>

#include <string>

#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/experience.h"
#include "state/globe_state.h"
#include "state/player_stats.h"
#include "support/game_fixture.h"

class attribute_sheet : public game_fixture {
 protected:
  void SetUp() override { start(); }
  std::string column(slot::text_slot i) { return z().arry_text[i]->value; }
  // A block whose every value tells which line it belongs to.
  static shuxing_obj block(const std::string& p) {
    shuxing_obj b;
    b.maxhp = p + "1", b.atk = p + "2", b.def = p + "3", b.sudu = "999", b.dsudu = p + "4";
    b.cri = p + "5", b.crish = p + "6", b.dushu = p + "7", b.liuxue = p + "8", b.pojia = p + "10";
    b.add_shuxing_bfb = {11.5f, 12, 14, 13.25f};
    b.huichun = p + "15", b.kangbao = p + "16", b.lh_maxhp = p + "17", b.lh_hp = "0", b.lh_atk = p + "18";
    return b;
  }
};

TEST_F(attribute_sheet, the_player_and_the_enemy_in_two_columns) {
  globe::g_add_jy = 35;
  globe::battler_p = block("");
  globe::battler_e = block("7");
  ASSERT_TRUE(z().arry_but[slot::but::player_stats]->tap());
  EXPECT_EQ(column(slot::text::attributes_left),
            "血量:1\n防御:3\n暴击:5\n毒素:7\n经验:35\n强攻:11.5\n强速:13.25\n回春:15\n轮回之血:17\n");
  EXPECT_EQ(column(slot::text::attributes_right),
            "攻击:2\n速度:4\n暴伤:6\n流血:8\n破甲:10\n强血:12\n强防:14\n抗爆:16\n轮回之力:18\n");
  EXPECT_TRUE(shown(z().arry_but[slot::but::attributes_panel]));
  ASSERT_TRUE(z().arry_but[slot::but::attributes_panel]->tap());
  EXPECT_FALSE(shown(z().arry_but[slot::but::attributes_panel]));

  // The enemy's sheet replaces the player's, and its experience line is still the player's bonus.
  ASSERT_TRUE(z().arry_but[slot::but::enemy_stats]->tap());
  EXPECT_EQ(column(slot::text::attributes_left),
            "血量:71\n防御:73\n暴击:75\n毒素:77\n经验:35\n强攻:11.5\n强速:13.25\n回春:715\n轮回之血:717\n");
  EXPECT_EQ(column(slot::text::attributes_right),
            "攻击:72\n速度:74\n暴伤:76\n流血:78\n破甲:710\n强血:12\n强防:14\n抗爆:716\n轮回之力:718\n");
  EXPECT_TRUE(shown(z().arry_but[slot::but::attributes_panel]));
}

TEST_F(attribute_sheet, combat_power) {
  const struct {
    const char *maxhp, *atk, *def, *sudu, *cri, *crish;
    int power;
  } cases[] = {
      {"1000", "100", "10", "10", "5", "50", 1738},   // 1640 + 16 + 82
      {"1000", "100", "10", "10", "0", "0", 1640},    // no crit: the base alone
      {"1000", "100", "10", "10", "2.5", "0", 1648},  // 0.005 x 1640 = 8.2, truncated
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cri << " " << c.crish);
    shuxing_obj& p = globe::battler_p;
    p.maxhp = c.maxhp, p.atk = c.atk, p.def = c.def, p.sudu = c.sudu, p.cri = c.cri, p.crish = c.crish;
    p.dsudu = "1";  // the shown speed does not count, the turn gauge does
    EXPECT_EQ(globe::zhanli_jisuan(), c.power);
  }
}
