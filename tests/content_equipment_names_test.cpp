// Content tables of equipment, the guild, the growth features and the name
// lists: lengths, sample entries, and the look-ups by level, floor and index
// that the panels rely on.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/artifacts.h"
#include "content/battlefield_floors.h"
#include "content/equipment.h"
#include "content/guild.h"
#include "content/person_names.h"
#include "content/reincarnation.h"
#include "support/table_shape.h"

using namespace globe;

// These tests hold the constant tables against values typed in here, going from shape to content
// to use. First each table is reduced to a table_shape and checked for length and bad entries,
// then single entries are compared as text. After that come the index sums that turn a level or
// floor into an entry, and last the two name lists, checked at both ends and for the byte length
// of their names. The tables are only read, so the tests need no fixture and can run in any order.
TEST(content_equipment_names, tables_have_their_lengths_and_no_entry_left_out) {
  using enum entry_rule;
  // Lets the rows below write the enumerators name and number without their type in front.
  struct shape_case {
    const char* table;
    table_shape got;
    std::size_t expected;
  };
  // The tables differ in length, and reducing each to the same table_shape lets one loop check
  // them all. A table whose length changes on purpose needs its number changed here too.
  const shape_case cases[] = {
      {"wuqi_name_sz", shape_of(wuqi_name_sz, name), 28},
      {"wuqi_buwei_name", shape_of(wuqi_buwei_name, name), 4},
      {"wuqi_pz_name", shape_of(wuqi_pz_name, name), 5},
      {"wuqi_pic_sz", shape_of(wuqi_pic_sz, name), 4},
      {"zhuangbei_texiao", shape_of(zhuangbei_texiao, name), 4},
      {"jy_gonghui", shape_of(jy_gonghui, number), 73},
      {"chengyuan_gain", shape_of(chengyuan_gain, number), 5},
      {"shenqi_name", shape_of(shenqi_name, name), 6},
      {"xianjian_name", shape_of(xianjian_name, name), 5},
      {"jineng_name", shape_of(jineng_name, name), 10},
      {"jineng_float", shape_of(jineng_float, number), 12},
      {"jineng_miaoshu", shape_of(jineng_miaoshu, name), 10},
      {"zc_gain", shape_of(zc_gain, name), 6},
      {"familyNames", shape_of(familyNames, name), 100},
      {"givenNames", shape_of(givenNames, name), 101},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got.size, c.expected) << c.table;
    // Comparing with an empty vector, rather than asking whether bad is empty, makes a failure
    // print the offending entries.
    EXPECT_EQ(c.got.bad, std::vector<std::string>{}) << c.table << ": entries left out or not well formed";
  }
}

TEST(content_equipment_names, sample_entries_match_the_design) {
  // A string_view copies no text, so a row must refer to text that outlives the array. A temporary
  // std::string would be gone before the loop reads it.
  struct entry_case {
    const char* table;
    std::string_view got, expected;
  };
  // Each table gives its first and last entry and at least one between. With the length fixed by
  // the test above, an entry dropped near the start and made up for at the end would show as a
  // shifted sample. Numbers are compared as text, so "1" would not pass for "1.0".
  const entry_case cases[] = {
      {"wuqi_name_sz[0]", wuqi_name_sz[0], "爆裂"},
      {"wuqi_name_sz[13]", wuqi_name_sz[13], "光明"},
      {"wuqi_name_sz[27]", wuqi_name_sz[27], "游龙"},
      {"wuqi_buwei_name[0]", wuqi_buwei_name[0], "武器"},
      {"wuqi_buwei_name[3]", wuqi_buwei_name[3], "战靴"},
      {"wuqi_pz_name[0]", wuqi_pz_name[0], "普通"},
      {"wuqi_pz_name[2]", wuqi_pz_name[2], "史诗"},
      {"wuqi_pz_name[4]", wuqi_pz_name[4], "神品"},
      {"wuqi_pic_sz[0]", wuqi_pic_sz[0], "wuqi_"},
      {"wuqi_pic_sz[2]", wuqi_pic_sz[2], "yifu_"},
      {"wuqi_pic_sz[3]", wuqi_pic_sz[3], "xie_"},
      {"zhuangbei_texiao[0]", zhuangbei_texiao[0], "增加装备15%攻击"},
      {"zhuangbei_texiao[3]", zhuangbei_texiao[3], "增加装备15%速度"},
      {"jy_gonghui[0]", jy_gonghui[0], "1000"},
      {"jy_gonghui[9]", jy_gonghui[9], "20000000"},
      {"jy_gonghui[18]", jy_gonghui[18], "60000000"},
      {"jy_gonghui[72]", jy_gonghui[72], "65000000"},
      {"chengyuan_gain[0]", chengyuan_gain[0], "0.1"},
      {"chengyuan_gain[2]", chengyuan_gain[2], "0.5"},
      {"chengyuan_gain[4]", chengyuan_gain[4], "1.0"},
      {"shenqi_name[0]", shenqi_name[0], "龙魂之剑"},
      {"shenqi_name[3]", shenqi_name[3], "迅影疾行"},
      {"shenqi_name[5]", shenqi_name[5], "虚空权杖"},
      {"xianjian_name[0]", xianjian_name[0], "鸿蒙斩魄剑"},
      {"xianjian_name[2]", xianjian_name[2], "洪荒寂灭剑"},
      {"xianjian_name[4]", xianjian_name[4], "太古诛仙剑"},
      {"jineng_name[0]", jineng_name[0], "强攻"},
      {"jineng_name[4]", jineng_name[4], "叠击"},
      {"jineng_name[9]", jineng_name[9], "破甲"},
      {"jineng_float[0]", jineng_float[0], "2"},
      {"jineng_float[4]", jineng_float[4], "0.5"},
      {"jineng_float[7]", jineng_float[7], "0.5"},
      {"jineng_float[11]", jineng_float[11], "2"},
      {"jineng_miaoshu[0]", jineng_miaoshu[0], "对角色的攻击力进行百分比加成:"},
      {"jineng_miaoshu[5]", jineng_miaoshu[5], "战斗时,角色每次出手都会百分比增加血量(只当局有效):"},
      {"jineng_miaoshu[9]", jineng_miaoshu[9], "战斗时降低对方的防御:"},
      {"zc_gain[0]", zc_gain[0], "获得攻击:+1000"},
      {"zc_gain[3]", zc_gain[3], "获得速度:+500"},
      {"zc_gain[5]", zc_gain[5], "获得轮回之力:+200"},
  };
  // All rows fail on this one line, so the label tells which entry was wrong.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.table;
}

TEST(content_equipment_names, look_ups_by_level_and_floor) {
  // The name prefix is chosen by level / 10; a forged set piece is level 210.
  EXPECT_EQ(wuqi_name_sz[9 / 10], "爆裂");
  // Integer division drops the last digit: levels 0 to 9 give index 0, and 210 gives 21. With 28
  // prefixes the last index is 27, so 279 is the highest level this sum can look up.
  EXPECT_EQ(wuqi_name_sz[210 / 10], "轮回");
  // Every guild level from 19 on needs the same amount.
  for (std::size_t level = 19; level < jy_gonghui.size(); ++level) EXPECT_EQ(jy_gonghui[level], "65000000") << level;
  // The seventh battlefield floor starts the cycle of gains again.
  EXPECT_EQ(zc_gain[6 % zc_gain.size()], "获得攻击:+1000");
}

// The design gives the start and end of both lists; the filler between must be
// plain names of one character (surnames) or one or two (given names).
TEST(content_equipment_names, name_lists_keep_the_given_entries) {
  // Order matters in these four lists, since each name is compared at its own position, counted
  // from the start or from the end of the table.
  const std::string_view family_first[] = {"赵", "钱", "孙", "李", "周", "吴", "郑", "王"};
  const std::string_view family_last[] = {"黄", "和", "穆", "萧", "尹"};
  const std::string_view given_first[] = {"子璇", "淼", "国栋", "夫子", "瑞堂"};
  const std::string_view given_last[] = {"天赫", "玥傲", "佳昊", "天昊", "萌萌", "若萌"};
  // Spans let one lambda take lists of different lengths without copying them. The list must be at
  // least as long as first and as last, because the indexing is not checked.
  const auto expect_ends = [](std::span<const std::string_view> list, std::span<const std::string_view> first,
                              std::span<const std::string_view> last, const char* table) {
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(list[i], first[i]) << table << " " << i;
    // The index where the closing names begin. For the surnames it is 100 - 5 = 95, and for the
    // given names 101 - 6 = 95 as well. The subtraction is unsigned and would wrap round for a
    // list shorter than last.
    const std::size_t tail = list.size() - last.size();
    for (std::size_t i = 0; i < last.size(); ++i) EXPECT_EQ(list[tail + i], last[i]) << table << " " << tail + i;
  };
  expect_ends(familyNames, family_first, family_last, "familyNames");
  // Only the ends are pinned, so names in the middle may change as long as they pass the checks
  // below.
  expect_ends(givenNames, given_first, given_last, "givenNames");

  // Each Chinese character is three bytes of UTF-8.
  for (const auto name : familyNames) EXPECT_EQ(name.size(), 3u) << name;
  // size() counts bytes, not characters: 淼 has 3 and 国栋 has 6.
  for (const auto name : givenNames) EXPECT_TRUE(name.size() == 3 || name.size() == 6) << name;
  // A set keeps one copy of equal names, so a repeated surname makes it smaller than the list.
  // Given names are not held to this.
  EXPECT_EQ(std::set<std::string_view>(familyNames.begin(), familyNames.end()).size(), familyNames.size());
}
