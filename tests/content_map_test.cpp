// The world map: its size, sample cells with their names, positions, strengths
// and links, and the shape of the path (links both ways, bosses as dead ends).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "content/map.h"

using namespace globe;

namespace {

// SetUp builds the global ditu_gouzao_sz anew before each test, and the tests then read it by
// index, mostly through cell(). Indexes 0 to 421 are the stages in path order and 422 to 505 the
// bosses. A cell's id_sz holds the indexes of its neighbours up, down, left and right, with -1 for
// none. Sample cells are compared first, and the later tests check rules that must hold over the
// whole map.
class content_map : public ::testing::Test {
 protected:
  void SetUp() override { chushihua_ditu(); }
};

// at() throws on a bad index, and a negative one becomes a huge size_t, so a broken link fails the
// test instead of reading outside the map.
const ditu_gouzao& cell(int i) { return ditu_gouzao_sz.at(static_cast<std::size_t>(i)); }

int link_count(const ditu_gouzao& c) {
  int n = 0;
  // Index 0 is a real cell, the one below cell 1, so the test must be >= 0 and not > 0.
  for (int j : c.id_sz) n += j >= 0;
  return n;
}

}  // namespace

TEST_F(content_map, has_422_stages_then_84_bosses) {
  EXPECT_EQ(ditu_gouzao_sz.size(), 506u);
  EXPECT_EQ(guanka_sz, 422);
}

TEST_F(content_map, sample_cells_match_the_design) {
  struct cell_case {
    int index;
    const char *name, *monster;
    int x, y;
    const char* nandu;
    std::array<int, 4> links;  // up, down, left, right
  };
  // y grows upwards and x to the right: cell 3 at (0, 3) has cell 4 above it and boss 422, at (1,
  // 3), on its right.
  const cell_case cases[] = {
      {0, "熔岩洞", "岩猪", 0, 0, "1", {1, -1, -1, -1}},
      {3, "无尽丛林", "金猪", 0, 3, "4", {4, 2, -1, 422}},
      {6, "苦山1", "稻草人", 0, 6, "7", {7, 5, -1, -1}},
      {11, "苦山6", "幽灵", 0, 11, "12", {-1, 10, -1, 12}},
      {12, "古墓1", "古墓巨石", 1, 11, "13", {-1, -1, 11, 13}},
      {21, "古墓10", "古墓鳄博", 10, 11, "22", {-1, 22, 20, -1}},
      {51, "荒古秘境10", "荒古鳄博", 10, -19, "52", {50, -1, 52, -1}},
      {91, "混沌神域10", "混沌鳄博", 10, -39, "92", {-1, 92, 90, -1}},
      {94, "魔族禁地3", "魔族巨锤", 10, -42, "95", {93, 95, 440, -1}},
      {200, "宿命轮回9", "轮回飞鸡", 10, -148, "201", {199, 201, -1, -1}},
      {421, "轮回瑶池10", "瑶池鳄博", 10, -369, "422", {420, -1, -1, -1}},
      // Each boss links back only, opposite to its offset: left, down, up, right.
      {422, "巫族领域", "炎狱魔龙", 1, 3, "-1", {-1, -1, 3, -1}},
      {424, "南岳衡山", "冥海魔龙", 3, 12, "-3", {-1, 14, -1, -1}},
      {432, "沉睡谷", "岩铁魔龙", 7, -20, "-11", {54, -1, -1, -1}},
      {440, "太阳宫殿", "腐毒魔龙", 9, -42, "-19", {-1, -1, -1, 94}},
      // Repeated names and monsters are kept as designed.
      {426, "九江流域", "幽冥魔龙", 11, 8, "-5", {-1, -1, 24, -1}},
      {427, "北方之地", "幽冥魔龙", 11, 3, "-6", {-1, -1, 29, -1}},
      {447, "河底宫殿2", "星陨魔龙", 9, -77, "-26", {-1, -1, -1, 129}},
      {449, "河底宫殿2", "地煞魔龙", 9, -87, "-28", {-1, -1, -1, 139}},
      {453, "遗忘宫殿2", "水灵魔龙", 9, -107, "-32", {-1, -1, -1, 159}},
      {454, "龙脉宫殿", "龙脉魔龙", 9, -112, "-33", {-1, -1, -1, 164}},
      {455, "龙脉宫殿2", "龙脉魔龙2", 9, -117, "-34", {-1, -1, -1, 169}},
      {505, "瑶池宫殿2", "瑶池魔龙2", 9, -367, "-84", {-1, -1, -1, 419}},
  };
  for (const cell_case& c : cases) {
    SCOPED_TRACE(c.index);
    const ditu_gouzao& got = cell(c.index);
    EXPECT_EQ(got.name, c.name);
    EXPECT_EQ(got.gw_name, c.monster);
    EXPECT_EQ(got.x, c.x);
    EXPECT_EQ(got.y, c.y);
    EXPECT_EQ(got.gw_nandu, c.nandu);
    EXPECT_EQ(got.id_sz, c.links);
  }
}

TEST_F(content_map, stage_and_boss_numbers_follow_the_index) {
  for (int i = 0; i < guanka_sz; ++i) EXPECT_EQ(cell(i).gw_nandu, std::to_string(i + 1)) << i;
  // Boss k sits at index 421 + k, so cell 426 is boss 5 and carries "-5".
  for (int k = 1; k <= 84; ++k) EXPECT_EQ(cell(421 + k).gw_nandu, "-" + std::to_string(k)) << k;
}

TEST_F(content_map, path_is_one_connected_snake) {
  std::set<std::pair<int, int>> positions;
  // insert reports false in second when the position is already taken, so this fails if two cells
  // overlap.
  for (const ditu_gouzao& c : ditu_gouzao_sz) EXPECT_TRUE(positions.insert({c.x, c.y}).second) << c.name;
  for (int i = 1; i < guanka_sz; ++i) {
    // The sum of both distances is 1 only for direct neighbours; a diagonal step would give 2.
    const int step = std::abs(cell(i).x - cell(i - 1).x) + std::abs(cell(i).y - cell(i - 1).y);
    EXPECT_EQ(step, 1) << i;
  }
}

TEST_F(content_map, links_go_both_ways) {
  // Maps each direction to its reverse in the order up, down, left, right, so left (2) gives right
  // (3).
  constexpr std::array<int, 4> opposite = {1, 0, 3, 2};
  for (int i = 0; i < static_cast<int>(ditu_gouzao_sz.size()); ++i)
    for (std::size_t d = 0; d < 4; ++d) {
      const int j = cell(i).id_sz[d];
      if (j >= 0) {
        // Cell 3 has 422 on its right, so cell 422 must have 3 on its left.
        EXPECT_EQ(cell(j).id_sz[static_cast<std::size_t>(opposite[d])], i) << i << " dir " << d;
      }
    }
}

TEST_F(content_map, bosses_are_dead_ends_beside_their_stage) {
  int three = 0, two = 0, one = 0;
  for (const ditu_gouzao& c : ditu_gouzao_sz) {
    const int n = link_count(c);
    three += n == 3;
    two += n == 2;
    one += n == 1;
  }
  // The 84 stages with a boss have three links. The two ends of the path have one, like the 84
  // bosses, which makes 86. That leaves 422 - 84 - 2 = 336 stages with two.
  EXPECT_EQ(three, 84);
  EXPECT_EQ(two, 336);
  EXPECT_EQ(one, 86);
  for (int k = 1; k <= 84; ++k) {
    const ditu_gouzao& boss = cell(421 + k);
    // Boss 1 breaks the pattern, which would put it at stage 4. From there on the bosses stand
    // five stages apart: boss 2 at 9, boss 84 at 419.
    const int stage = k == 1 ? 3 : 5 * k - 1;
    // With exactly one link, finding the stage among the four entries proves that it is the boss's
    // only neighbour.
    ASSERT_EQ(link_count(boss), 1) << k;
    EXPECT_NE(std::find(boss.id_sz.begin(), boss.id_sz.end(), stage), boss.id_sz.end()) << k;
  }
}

TEST_F(content_map, second_build_does_not_double) {
  // SetUp has already built the map once, so this is the second build.
  chushihua_ditu();
  EXPECT_EQ(ditu_gouzao_sz.size(), 506u);
  EXPECT_EQ(guanka_sz, 422);
  EXPECT_EQ(cell(505).id_sz, (std::array<int, 4>{-1, -1, -1, 419}));
}
