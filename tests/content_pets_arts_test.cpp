// Content tables of the pet chest, the wenyao cards, divine arts, fishing,
// temples, the soul hall and the mystic-stone shop: lengths, sample rows and
// the sums the draws rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "content/divine_arts.h"
#include "content/fishing.h"
#include "content/pets.h"
#include "content/shops.h"
#include "content/soul_hall.h"
#include "content/temples.h"
#include "content/wenyao.h"
#include "state/divine_arts.h"
#include "state/number_text.h"
#include "support/table_shape.h"

using namespace globe;

// Constant tables are checked here in the form the game reads them: lengths first, then sample
// texts, then the numbers behind the draws. Many numbers are stored as text, so zint parses them
// before they are summed or compared with a range, while other tables hold plain ints. Chance rows
// must add up to a fixed total, and indexes stored in one table must exist in the table they point
// to. gongfa_act is the one table written here, and the test that fills it also resets it.
TEST(content_pets_arts, tables_have_their_lengths_and_no_entry_left_out) {
  using enum entry_rule;
  struct shape_case {
    const char* table;
    table_shape got;
    std::size_t expected;
  };
  // A table of rows appears twice, once for its number of rows and once for the columns of row 0.
  // The rule any stands where 0 is a proper value; positive is used for int tables in which a 0
  // would mean a gap.
  const shape_case cases[] = {
      {"chongwu_name", shape_of(chongwu_name, name), 42},
      {"chongwu_texiao", shape_of(chongwu_texiao, name), 7},
      {"chongwu_pz_name", shape_of(chongwu_pz_name, name), 9},
      {"chongwu_jy_need", shape_of(chongwu_jy_need, number), 42},
      {"chongwu_pz_gl rows", shape_of(chongwu_pz_gl, number), 44},
      {"chongwu_pz_gl columns", shape_of(chongwu_pz_gl[0], number), 9},
      {"wy_name", shape_of(wy_name, name), 7},
      {"wy_level", shape_of(wy_level, name), 7},
      // Chances of 0 are the design's; a row left out sums to 0, not 100.
      {"wenyao_gl rows", shape_of(wenyao_gl, any), 21},
      {"wenyao_gl columns", shape_of(wenyao_gl[0], any), 4},
      {"wenyao_jy", shape_of(wenyao_jy, positive), 19},
      {"gongfa_name", shape_of(gongfa_name, name), 10},
      {"gongfa_shuxing_name", shape_of(gongfa_shuxing_name, name), 6},
      {"gongfa_gain_shuxing", shape_of(gongfa_gain_shuxing, number), 22},
      {"gongfa_shengxing", shape_of(gongfa_shengxing, number), 30},
      {"gongfa_act", shape_of(gongfa_act, any), 6},  // the arts in battle, all 0 until one fires
      {"yu_name", shape_of(yu_name, name), 8},
      {"yu_need rows", shape_of(yu_need, number), 7},
      {"yu_need columns", shape_of(yu_need[0], number), 3},
      {"yugan_jy", shape_of(yugan_jy, number), 9},
      {"shenmiao_xiaoguo", shape_of(shenmiao_xiaoguo, name), 9},
      {"shenmiao_name", shape_of(shenmiao_name, name), 9},
      {"xiaoguo_int", shape_of(xiaoguo_int, positive), 8},
      {"shangdian_wid", shape_of(shangdian_wid, any), 4},  // item kind 0 is gold
      {"shangdian_bili", shape_of(shangdian_bili, positive), 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got.size, c.expected) << c.table;
    // The whole list of bad entries is compared, so a failure shows all of them at once and not
    // just the first.
    EXPECT_EQ(c.got.bad, std::vector<std::string>{}) << c.table << ": entries left out or not well formed";
  }
  EXPECT_EQ(wy_int_max, 28);
}

TEST(content_pets_arts, text_entries_match_the_design) {
  // The label is written by hand and must be kept in step with the index used beside it, since it
  // is all that a failure tells about the place.
  struct entry_case {
    const char* where;
    std::string_view actual, expected;
  };
  const entry_case cases[] = {
      {"chongwu_name[0]", chongwu_name[0], "小豆"},
      {"chongwu_name[12]", chongwu_name[12], "珍珠"},
      {"chongwu_name[18]", chongwu_name[18], "珍珠"},  // names repeat across kinds
      {"chongwu_name[30]", chongwu_name[30], "巧克力"},
      {"chongwu_name[41]", chongwu_name[41], "露娜"},
      {"chongwu_texiao[0]", chongwu_texiao[0], "灵击"},
      {"chongwu_texiao[4]", chongwu_texiao[4], "异升"},
      {"chongwu_texiao[6]", chongwu_texiao[6], "暴伤"},
      {"chongwu_pz_name[0]", chongwu_pz_name[0], "普通"},
      {"chongwu_pz_name[5]", chongwu_pz_name[5], "仙品"},
      {"chongwu_pz_name[8]", chongwu_pz_name[8], "至宝"},
      {"chongwu_jy_need[0]", chongwu_jy_need[0], "10"},
      {"chongwu_jy_need[20]", chongwu_jy_need[20], "18000"},
      {"chongwu_jy_need[35]", chongwu_jy_need[35], "1000000"},
      {"chongwu_jy_need[39]", chongwu_jy_need[39], "160000000"},
      {"chongwu_jy_need[41]", chongwu_jy_need[41], "2100000000"},
      {"wy_name[0]", wy_name[0], "强击"},
      {"wy_name[4]", wy_name[4], "经验"},
      {"wy_name[6]", wy_name[6], "轮回之力"},
      {"wy_level[0]", wy_level[0], "Ⅰ"},
      {"wy_level[3]", wy_level[3], "Ⅳ"},
      {"wy_level[6]", wy_level[6], "Ⅶ"},
      {"gongfa_name[0]", gongfa_name[0], "怒"},
      {"gongfa_name[5]", gongfa_name[5], "魔"},
      {"gongfa_name[9]", gongfa_name[9], "破"},
      {"gongfa_shuxing_name[0]", gongfa_shuxing_name[0], "强击"},
      {"gongfa_shuxing_name[5]", gongfa_shuxing_name[5], "毒术"},
      {"gongfa_gain_shuxing[0]", gongfa_gain_shuxing[0], "0"},
      {"gongfa_gain_shuxing[14]", gongfa_gain_shuxing[14], "100"},
      {"gongfa_gain_shuxing[21]", gongfa_gain_shuxing[21], "170"},
      {"gongfa_shengxing[0]", gongfa_shengxing[0], "6"},
      {"gongfa_shengxing[17]", gongfa_shengxing[17], "220"},
      {"gongfa_shengxing[29]", gongfa_shengxing[29], "450"},
      {"yu_name[0]", yu_name[0], "鲫鱼"},
      {"yu_name[4]", yu_name[4], "大头鲤"},
      {"yu_name[7]", yu_name[7], "石斑鱼"},
      {"yu_need[0][2]", yu_need[0][2], "5"},
      {"yu_need[3][1]", yu_need[3][1], "1"},
      {"yu_need[6][0]", yu_need[6][0], "2"},
      {"yu_need[6][2]", yu_need[6][2], "7"},
      {"yugan_jy[0]", yugan_jy[0], "10"},
      {"yugan_jy[5]", yugan_jy[5], "10000"},
      {"yugan_jy[8]", yugan_jy[8], "500000"},
      {"shenmiao_xiaoguo[0]", shenmiao_xiaoguo[0], "强攻"},
      {"shenmiao_xiaoguo[6]", shenmiao_xiaoguo[6], "破甲"},
      {"shenmiao_xiaoguo[8]", shenmiao_xiaoguo[8], "爆伤"},
      {"shenmiao_name[0]", shenmiao_name[0], "宙斯"},
      {"shenmiao_name[5]", shenmiao_name[5], "拉"},
      {"shenmiao_name[8]", shenmiao_name[8], "释迦牟尼"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.where;
}

// The parsed values matter here, not the spelling: a weight that looks right as text but upsets
// its row's total is caught by the sum.
TEST(content_pets_arts, chest_experience_and_weights_parse_as_the_draws_read_them) {
  // The top chest level's need is the largest and must still parse as 32-bit.
  EXPECT_EQ(zint(chongwu_jy_need.back()), 2100000000);
  // This shows only that each need parses without an exception. The values themselves are checked
  // just for the samples.
  for (const auto& need : chongwu_jy_need) EXPECT_NO_THROW(zint(need)) << need;

  for (std::size_t level = 0; level < chongwu_pz_gl.size(); ++level) {
    // The sum starts again for each chest level, so a surplus in one row cannot hide a shortage in
    // another.
    int sum = 0;
    for (const auto& weight : chongwu_pz_gl[level]) sum += zint(weight);
    // The weights are thousandths. Level 0 has 800 + 200, and level 22 has 5 * 50 + 100 + 2 * 200
    // + 250, both 1000. Whoever raises one weight must lower another in the same row.
    EXPECT_EQ(sum, 1000) << "chest level " << level;
  }
  using row = std::array<std::string_view, 9>;
  // The extra parentheses keep the macro from taking the commas inside the braces as separators
  // between its arguments.
  EXPECT_EQ(chongwu_pz_gl[0], (row{"800", "200", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(chongwu_pz_gl[22], (row{"50", "50", "50", "50", "50", "100", "200", "200", "250"}));
  // Index 43 is the last of the 44 rows; by then only the two highest qualities can still be
  // drawn.
  EXPECT_EQ(chongwu_pz_gl[43], (row{"0", "0", "0", "0", "0", "0", "0", "50", "950"}));
}

TEST(content_pets_arts, wenyao_chances_and_experience) {
  using row = std::array<int, 4>;
  // These chances are percentages held as ints, so a row adds up to 100, unlike the chest weights
  // with their 1000.
  for (std::size_t level = 0; level < wenyao_gl.size(); ++level)
    EXPECT_EQ(std::accumulate(wenyao_gl[level].begin(), wenyao_gl[level].end(), 0), 100) << "draw level " << level;
  EXPECT_EQ(wenyao_gl[0], (row{100, 0, 0, 0}));
  // A row away from the ends, adding up as 70 + 15 + 10 + 5 = 100.
  EXPECT_EQ(wenyao_gl[7], (row{70, 15, 10, 5}));
  EXPECT_EQ(wenyao_gl[16], (row{30, 30, 30, 10}));
  // Levels 17 to 20 share one row.
  for (std::size_t level = 17; level <= 20; ++level) EXPECT_EQ(wenyao_gl[level], (row{30, 30, 25, 15})) << level;

  EXPECT_EQ(wenyao_jy.front(), 50);
  EXPECT_EQ(wenyao_jy[9], 4500);
  EXPECT_EQ(wenyao_jy[17], 8500);
  // The last need leaps from 8500 to 950000000, which still fits a 32-bit int. The leap is part of
  // the expected data and not a slip in this test.
  EXPECT_EQ(wenyao_jy.back(), 950000000);
}

// Parsing alone is checked for the three lists of needs and gains, while the fish payments are
// also checked as indexes.
TEST(content_pets_arts, every_art_star_need_and_fish_need_parses) {
  for (const auto& need : gongfa_shengxing) EXPECT_NO_THROW(zint(need)) << need;
  for (const auto& gain : gongfa_gain_shuxing) EXPECT_NO_THROW(zint(gain)) << gain;
  for (const auto& need : yugan_jy) EXPECT_NO_THROW(zint(need)) << need;
  // Every fish-tank payment names a fish kind that exists.
  for (const auto& bonus : yu_need)
    for (const auto& kind : bonus) {
      // A negative kind would parse without trouble, so the lower bound needs its own check.
      EXPECT_GE(zint(kind), 0);
      // With eight fish the kinds run from 0 to 7, and yu_need[6][2] is "7", the last one. The
      // cast keeps the comparison signed.
      EXPECT_LT(zint(kind), static_cast<int>(yu_name.size()));
    }
}

TEST(content_pets_arts, gongfa_act_resets_to_all_zero) {
  // Four of the six slots start out non-zero, the first and the last among them, so a reset that
  // does nothing or stops early is noticed.
  gongfa_act = {3, 1, 0, 0, 6, 2};
  reset_gongfa_act();
  EXPECT_TRUE(std::all_of(gongfa_act.begin(), gongfa_act.end(), [](int v) { return v == 0; }));
}

TEST(content_pets_arts, soul_hall_and_shop_numbers) {
  // The array is compared whole, so the order counts too: the 5 must stay at index 5 and the 2 at
  // index 7.
  EXPECT_EQ(xiaoguo_int, (std::array<int, 8>{1, 1, 1, 1, 1, 5, 1, 2}));
  struct good_case {
    int good, item_kind, per_stone;
  };
  // Each row reads the same index in two parallel tables: good 1 is item kind 4 at a rate of 100.
  // Reordering one table without the other would pair a good with the wrong rate.
  const good_case goods[] = {{0, 0, 1000}, {1, 4, 100}, {2, 5, 2}, {3, 7, 2}};  // gold, crystal, merit, energy
  for (const auto& g : goods) {
    EXPECT_EQ(shangdian_wid[g.good], g.item_kind) << "good " << g.good;
    EXPECT_EQ(shangdian_bili[g.good], g.per_stone) << "good " << g.good;
  }
}
