// New saves and the repair every loaded save goes through.
#include "state/save_repair.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/items.h"
#include "content/map.h"
#include "content/tasks.h"
#include "platform/json.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/save_files.h"
#include "support/game_fixture.h"

// Feeds save data to globe::repair_save and checks what comes out, by two routes. The direct one
// parses a JSON literal into a dang and repairs it in memory through repaired(), with no game
// running. The other starts the game, with an encrypted cundang.json written first where the case
// needs one, and reads globe::cundang_data afterwards. SetUp fills the map, item and task tables
// beforehand, because the direct route has no start() before it and expected values such as the
// last task index come from those tables.
class save_repair : public game_fixture {
 protected:
  void SetUp() override {
    globe::chushihua_ditu();
    globe::chushihua_wupin();
    globe::chushihua_renwu();
  }
  // Works on its own copy and drops the return value of repair_save, so globe::cundang_data plays
  // no part in the direct cases. Members absent from the JSON reach the repair as a default dang
  // holds them.
  static dang repaired(const std::string& json) {
    dang d = platform::json::parse<dang>(json);
    globe::repair_save(d);
    return d;
  }
};

// No save file is written before start(), so these are the values of a fresh game. The lengths are
// literals, so a table that grows or shrinks has to be matched here.
TEST_F(save_repair, a_new_save_has_every_list_at_its_table_length) {
  start();
  const dang& d = globe::cundang_data;
  EXPECT_EQ(d.juse.boss_time.size(), 84u);
  EXPECT_EQ(d.wupin.wp_sz.size(), 13u);
  EXPECT_EQ(d.wupin.wp_sz[1].count, "20");
  EXPECT_EQ(d.chengjiu.chengjiu_sz.size(), 69u);
  EXPECT_EQ(d.yu_sz.size(), 8u);
  EXPECT_EQ(d.shenmiao.size(), 9u);
  EXPECT_EQ(d.wenyao.size(), 28u);
  EXPECT_EQ(d.juse.shenqi.size(), 6u);
  EXPECT_EQ(d.jineng.size(), 10u);
  EXPECT_EQ(d.juse.level, "1");
  EXPECT_EQ(d.time.time, 10);
  EXPECT_EQ(d.gonghui.pz, "1");
  EXPECT_EQ(d.gonghui.level, "0");
  EXPECT_EQ(text(slot::text::map_position), "当前坐标:[0,0]");
  EXPECT_EQ(text(slot::text::map_monster), "当前怪物:" + globe::ditu_gouzao_sz[0].gw_name);
}

TEST_F(save_repair, short_lists_are_padded_and_long_ones_kept) {
  struct list_case {
    const char* what;
    std::string json;
    std::size_t items, bosses, achievements, wenyao;
  };
  const std::string five_items =
      R"("wupin": {"wp_sz": [{"count": "1"}, {"count": "2"}, {"count": "3"}, {"count": "4"}, {"count": "5"}]})";
  std::string hundred_bosses;
  // The comma goes before every entry but the first, which keeps the joined list valid JSON.
  for (int i = 0; i < 100; ++i) hundred_bosses += std::string(i ? "," : "") + R"({"time": "5"})";
  const list_case cases[] = {
      {"an empty JSON object", "{}", 13, 84, 69, 28},
      {"five item counts", "{" + five_items + "}", 13, 84, 69, 28},
      {"one wenyao card", R"({"wenyao": [{"sz": "9"}]})", 13, 84, 69, 28},
      {"100 boss stamps", R"({"juse": {"boss_time": [)" + hundred_bosses + "]}}", 13, 100, 69, 28},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const dang d = repaired(c.json);
    EXPECT_EQ(d.wupin.wp_sz.size(), c.items);
    EXPECT_EQ(d.juse.boss_time.size(), c.bosses);
    EXPECT_EQ(d.chengjiu.chengjiu_sz.size(), c.achievements);
    EXPECT_EQ(d.wenyao.size(), c.wenyao);
    // No case mentions xianjian, so its five entries come from the repair in all four.
    EXPECT_EQ(d.xianjian.size(), 5u);
  }
  const dang five = repaired("{" + five_items + "}");
  EXPECT_EQ(five.wupin.wp_sz[1].count, "2");  // stored potions untouched
  // Index 5 is the first entry past the five stored ones, so it shows what padding puts in.
  EXPECT_EQ(five.wupin.wp_sz[5].count, "0");
  EXPECT_EQ(repaired(R"({"wenyao": [{"sz": "9"}]})").wenyao[0].sz, "9");
}

TEST_F(save_repair, damaged_members_take_their_new_save_values) {
  // Two kinds of damage are mixed here. Text that is no number falls back to a default, as level
  // "abc" becomes "1", while a number out of range moves to a limit, as ditu_in "9999" becomes
  // "505". Lists follow both rules at once: lh_zc grows from one entry to two, and xianjian keeps
  // its sixth entry while "x" turns into "0".
  const dang d = repaired(R"({
    "juse": {"level": "abc", "name": "", "jy": "1.5e3", "hp": "", "ditu_in": "9999"},
    "lh_zc": ["3"], "xianjian": ["1", "x", "2", "3", "4", "5"],
    "renwu": {"id": "5000", "sz": "7"},
    "chongwu_sz": [{"pz": "12", "sty": "77", "level": "3", "texiao": [{"tx": "9"}]}],
    "zhuangbei": {"zb_sz": [{"level": "30", "pz": "-1", "sty": "8", "hp": "1", "atk": "1", "def": "1",
                             "sudu": "1", "shiyong": "0", "texiao": [{"sz": "4"}]}]},
    "gonghui": {"level": "999", "jy": "?", "pz": "1"},
    "dan_level": "60", "wenyao_level": "-3", "shijian": "99999999999"})");
  EXPECT_EQ(d.juse.level, "1");
  EXPECT_EQ(d.juse.name, "编号9527");
  EXPECT_EQ(d.juse.jy, "1.5e3");  // a float, as old builds wrote them
  EXPECT_EQ(d.juse.hp, "-1");
  EXPECT_EQ(d.juse.ditu_in, "505");
  EXPECT_EQ(d.lh_zc, (std::vector<std::string>{"3", "0"}));
  EXPECT_EQ(d.xianjian, (std::vector<std::string>{"1", "0", "2", "3", "4", "5"}));
  // Task ids are indices, so 5000 lands on the last row, one less than the table's size.
  EXPECT_EQ(d.renwu.id, std::to_string(globe::renwu_gouzao_sz.size() - 1));
  EXPECT_EQ(d.renwu.sz, "7");
  EXPECT_EQ(d.chongwu_sz[0].pz, "8");
  EXPECT_EQ(d.chongwu_sz[0].sty, "41");
  EXPECT_EQ(d.chongwu_sz[0].texiao[0].tx, "6");
  EXPECT_EQ(d.zhuangbei.zb_sz[0].pz, "0");
  EXPECT_EQ(d.zhuangbei.zb_sz[0].sty, "3");
  EXPECT_EQ(d.zhuangbei.zb_sz[0].texiao[0].sz, "3");
  // The stored item has no lh_level at all; a missing member is filled inside a list entry too.
  EXPECT_EQ(d.zhuangbei.zb_sz[0].lh_level, "0");
  EXPECT_EQ(d.gonghui.jy, "0");
  EXPECT_EQ(d.dan_level, "41");
  EXPECT_EQ(d.wenyao_level, "0");
  // This value is beyond 32 bits and must survive, so it can't be checked by way of an int.
  EXPECT_EQ(d.shijian, "99999999999");
  // Repairing a repaired save changes nothing more.
  dang again = d;
  // A limit that the repair writes must itself count as in range, or every load would change the
  // save again.
  EXPECT_EQ(globe::repair_save(again), 0);
}

// A number a rule reads a table at moves to the nearest end of that table when
// it lies outside; every value that play can reach stays as it is.
TEST_F(save_repair, table_indices_outside_their_tables_move_to_the_nearest_end) {
  // The reader is a std::function so that one table of cases can look at different members of the
  // save.
  struct index_case {
    std::string json;
    std::function<std::string(const dang&)> read;
    const char* kept;
  };
  const auto level = [](const dang& d) { return d.juse.level; };
  const auto soul = [](const dang& d) { return d.hun_level[3]; };
  const auto rod = [](const dang& d) { return d.yugan_level; };
  const auto tier = [](const dang& d) { return d.chengjiu.chengjiu_sz[2].chengjiusz[0]; };
  const auto talent = [](const dang& d) { return d.gonghui.chengyuan_sz.at(0).pz; };
  // Joins both members so one string checks the pair: "41/8" after clamping, a bare "/" when both
  // are empty.
  const auto pending = [](const dang& d) { return d.ls_chongwu.sty + "/" + d.ls_chongwu.pz; };
  // Stops inside the open quote of the fourth entry, so a case starts with the value for index 3
  // and closes the list itself.
  const std::string souls = R"({"hun_level": ["0", "0", "0", ")";
  const std::string tiers =
      R"({"chengjiu": {"chengjiu_sz": [{"chengjiusz": ["0", "0"]}, {"chengjiusz": ["0", "0"]}, {"chengjiusz": [")";
  // Cases sit on both sides of a limit: level 201 stays and 202 becomes 201, soul 39 stays and 40
  // becomes 39. The two 32-bit extremes check that the clamp holds far outside the table as well.
  const index_case cases[] = {
      {R"({"juse": {"level": "-2147483648"}})", level, "1"},
      {R"({"juse": {"level": "0"}})", level, "1"},
      {R"({"juse": {"level": "201"}})", level, "201"},
      {R"({"juse": {"level": "202"}})", level, "201"},
      {R"({"juse": {"level": "2147483647"}})", level, "201"},
      {(souls + R"(39", "0", "0", "0", "0"]})"), soul, "39"},
      {(souls + R"(40", "0", "0", "0", "0"]})"), soul, "39"},
      {(souls + R"(-1", "0", "0", "0", "0"]})"), soul, "0"},
      {R"({"yugan_level": "9"})", rod, "9"},
      {R"({"yugan_level": "10"})", rod, "9"},
      {R"({"yugan_level": "-5"})", rod, "0"},
      {(tiers + R"(4", "123456"]}]}})"), tier, "4"},
      {(tiers + R"(5", "123456"]}]}})"), tier, "4"},
      {(tiers + R"(-1", "0"]}]}})"), tier, "0"},
      {R"({"gonghui": {"chengyuan_sz": [{"name": "甲", "pz": "9"}]}})", talent, "4"},
      {R"({"gonghui": {"chengyuan_sz": [{"name": "甲", "pz": "4"}]}})", talent, "4"},
      {R"({"chongwu_xz": "1", "ls_chongwu": {"pz": "12", "sty": "77", "level": "3"}})", pending, "41/8"},
      {"{}", pending, "/"},  // a new save's pending pet stays unfilled
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(c.read(repaired(c.json)), c.kept);
  }
  // Clamping the tier from 5 to 4 must leave the progress stored beside it alone.
  EXPECT_EQ(repaired(tiers + R"(5", "123456"]}]}})").chengjiu.chengjiu_sz[2].chengjiusz[1], "123456");
}

// The lowest level a save can hold plays on through battles and their experience.
TEST_F(save_repair, a_save_at_the_lowest_level_plays_on) {
  write_file("cundang.json", JsonSaveLoadModule::Encrypt(R"({"juse": {"level": "-2147483648"}})"));
  start();
  EXPECT_EQ(globe::cundang_data.juse.level, "1");
  step(50 * 30);
  EXPECT_EQ(log_count(platform::log::level::error, ""), 0);
}

// A save file with a member nested thousands deep is unreadable like any other:
// the game starts a new save rather than load it.
TEST_F(save_repair, a_save_nested_too_deep_is_unreadable) {
  // The brackets balance, so depth alone makes this text unreadable, not a syntax error.
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  write_file("cundang.json", JsonSaveLoadModule::Encrypt(R"({"juse": {"level": "7", "later": )" + deep + "}}"));
  start();
  EXPECT_EQ(screen().chongshang, 0);
  // The file says level 7, so a 1 here shows that nothing was taken from it.
  EXPECT_EQ(globe::cundang_data.juse.level, "1");
}

TEST_F(save_repair, a_damaged_save_file_loads_repaired_and_plays_on) {
  write_file("cundang.json",
             JsonSaveLoadModule::Encrypt(R"({"juse": {"level": "7", "ditu_in": "-4"}, "wupin": {"wp_sz": []}})"));
  start();
  // The counterpart of the 0 expected for the unreadable file: damaged members don't stop a save
  // from being loaded.
  EXPECT_EQ(screen().chongshang, 1);
  EXPECT_EQ(globe::cundang_data.juse.level, "7");
  EXPECT_EQ(globe::cundang_data.juse.ditu_in, "0");
  EXPECT_EQ(globe::cundang_data.wupin.wp_sz[1].count, "20");
  // Read before step(), so the 13 entries have to be in the stored save once start() returns.
  EXPECT_EQ(read_save().wupin.wp_sz.size(), 13u);
  step(100);
  EXPECT_EQ(log_count(platform::log::level::error, ""), 0);
}
