// Progression tables: experience needs per level, achievement thresholds, enemy looks.
#include <gtest/gtest.h>

#include "content/achievements.h"
#include "content/enemy_looks.h"
#include "content/progression.h"

using namespace globe;

// Level n reads entry n - 1, so level 1 is entry 0 and level 201 the last one. The needs are kept
// as text, and the last of them, 400000000000, would not fit a 32-bit int.
TEST(content_progression, experience_needs_by_level) {
  const std::pair<int, const char*> needs[] = {
      {1, "5"},          {10, "1200"},      {21, "20000"},     {56, "1900000"},       {57, "2000000"},
      {60, "2000000"},   {61, "2200000"},   {100, "7500000"},  {111, "10000000"},     {115, "14000000"},
      {120, "19000000"}, {121, "20000000"}, {194, "44000000"}, {195, "48000000"},     {196, "52000000"},
      {197, "56000000"}, {199, "56000000"}, {200, "60000000"}, {201, "400000000000"},
  };
  // A fatal check, because the unchecked indexing below would read past the end of a shorter
  // table.
  ASSERT_EQ(jy_need.size(), 201u);
  for (const auto& [level, need] : needs) EXPECT_EQ(jy_need[static_cast<std::size_t>(level - 1)], need) << level;
  for (const auto& need : jy_need) EXPECT_FALSE(need.empty());
}

TEST(content_progression, achievement_thresholds_and_constants) {
  // The rows below are read up to index 68 without a bounds check, so a wrong size has to end the
  // test here. Thresholds are text as well, while the entries of guaiwu_id are numbers.
  ASSERT_EQ(chengjiu_need_sz.size(), 69u);
  EXPECT_EQ(chengjiu_need_sz[0][0], "20");
  EXPECT_EQ(chengjiu_need_sz[0][4], "1000");
  EXPECT_EQ(chengjiu_need_sz[5][2], "800");
  EXPECT_EQ(chengjiu_need_sz[7][4], "5000");
  EXPECT_EQ(chengjiu_need_sz[9][1], "6000");
  EXPECT_EQ(chengjiu_need_sz[41][4], "10000");
  EXPECT_EQ(chengjiu_need_sz[42][0], "4000");
  EXPECT_EQ(chengjiu_need_sz[68][4], "4000");
  EXPECT_EQ(xishu[1], "80");
  EXPECT_EQ(cj_xishu, "15");
  EXPECT_EQ(guaiwu_id[0], 21);
  EXPECT_EQ(guaiwu_id[27], 7);
  EXPECT_EQ(guaiwu_id[35], 35);
}
