// The save record's JSON form: key order, defaults, tolerant reading of old and
// newer saves, and refusal of values of the wrong type.
#include "state/records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/json.h"

namespace {

using platform::json::value;

value fresh() { return platform::json::write(dang{}); }

TEST(records_json, fresh_dang_writes_every_key_in_order) {
  const std::vector<std::string> expected = {
      "jingying",     "gg_Cs",      "qiandao_Cs",   "yongjiuka",    "shouchong",   "zc_cs",       "lh_zc",
      "miwu_tg_cs",   "miwu_cs",    "gushen_cs",    "jy_time",      "gm_jy_time",  "xianjian",    "music",
      "lunhui_cs",    "lixian",     "qiandao_time", "lq_zhanchang", "yugan_jy",    "yugan_level", "yu_level",
      "wenyao_level", "wenyao_jy",  "wenyao",       "jineng",       "yu_sz",       "shenmiao",    "max_sj_fuben",
      "hun_level",    "yundang_ma", "yundang_cs",   "max_ditu_int", "shentong_sz", "baiban_sz",   "shijian",
      "jingkuang_cs", "chongwu_jy", "quanfulibao2", "quanfulibao",  "dan_level",   "chongwu_xz",  "chongwu_sz",
      "ls_chongwu",   "time",       "juse",         "wupin",        "zhuangbei",   "gonghui",     "chengjiu",
      "renwu"};
  const value j = fresh();
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  EXPECT_EQ(keys, expected);
}

TEST(records_json, fresh_dang_writes_its_defaults) {
  // Every member not listed here is the text "0".
  const std::vector<std::pair<std::string, const char*>> cases = {
      {"miwu_cs", R"("1")"},
      {"music", R"("1")"},
      {"jingkuang_cs", R"("1")"},
      {"yundang_ma", R"("")"},
      {"lh_zc", R"(["0","0"])"},
      {"xianjian", R"(["0","0","0","0","0"])"},
      {"yu_level", R"(["0","0","0","0","0","0","0"])"},
      {"hun_level", R"(["0","0","0","0","0","0","0","0"])"},
      {"baiban_sz", R"(["0","0","0","0","0","0"])"},
      {"wenyao", "[]"},
      {"jineng", "[]"},
      {"yu_sz", "[]"},
      {"shenmiao", "[]"},
      {"shentong_sz", "[]"},
      {"chongwu_sz", "[]"},
      {"ls_chongwu", R"({"pz":"","sty":"","level":"","texiao":[]})"},
      {"time", R"({"time":0,"time_sh":0})"},
      {"juse", R"({"level":"","name":"","ditu_in":"","jy":"0","hp":"-1","jy_dan":"0","zhandou_cs":"1",
                   "ditu_act":"0","libao":"0","tequan":"0","teshenma":"0","boss_time":[],"shenqi":[]})"},
      {"wupin", R"({"day":"0","qiandao_day":"-1","gg":"0","wp_sz":[]})"},
      {"zhuangbei", R"({"zb_sz":[]})"},
      {"gonghui", R"({"level":"0","jy":"0","pz":"0","name":"","chengyuan_sz":[]})"},
      {"chengjiu", R"({"chengjiu_sz":[]})"},
      {"renwu", R"({"id":"","sz":""})"},
  };
  const value j = fresh();
  std::set<std::string> listed;
  for (const auto& [key, text] : cases) {
    // Ordered comparison: nested keys must stand in declaration order too.
    EXPECT_EQ(j.at(key), value::parse(text)) << key;
    listed.insert(key);
  }
  for (const auto& [k, v] : j.items()) {
    if (!listed.contains(k)) {
      EXPECT_EQ(v, "0") << k;
    }
  }
}

TEST(records_json, list_elements_write_their_defaults) {
  const std::vector<std::pair<value, const char*>> cases = {
      {platform::json::write(boss_time{}), R"({"time":"1704653204"})"},
      {platform::json::write(shenqi{}), R"({"sl":"0"})"},
      {platform::json::write(chengjiu{}), R"({"chengjiusz":["0","0"]})"},
      {platform::json::write(shentong{}), R"({"shiyong":"0","style":"0","level":"0","texiao":[]})"},
      {platform::json::write(zhuangbei{}), R"({"lh_level":"0","level":"","pz":"","hp":"","atk":"","def":"",
                                              "sudu":"","shiyong":"","sty":"","qianghua":"0","suo":"0","texiao":[]})"},
      {platform::json::write(ssz{}), R"({"sz":""})"},
  };
  for (const auto& [written, text] : cases) EXPECT_EQ(written, value::parse(text));
}

// Every text leaf set to its own path: a member listed under the wrong name, or
// two names bound to one member, comes back with another leaf's text.
void tag_leaves(value& j, const std::string& path) {
  if (j.is_string()) {
    j = path;
  } else if (j.is_object()) {
    for (auto& [k, v] : j.items()) tag_leaves(v, path + "." + k);
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i) tag_leaves(j[i], path + "[" + std::to_string(i) + "]");
  }
}

TEST(records_json, every_member_round_trips_under_its_own_key) {
  dang d;
  d.wenyao.resize(1);
  d.jineng.resize(1);
  d.yu_sz.resize(1);
  d.shenmiao.resize(1);
  d.shentong_sz.resize(1);
  d.shentong_sz[0].texiao.resize(1);
  d.chongwu_sz.resize(1);
  d.chongwu_sz[0].texiao.resize(1);
  d.ls_chongwu.texiao.resize(1);
  d.time = {7, 8};
  d.juse.boss_time.resize(1);
  d.juse.shenqi.resize(1);
  d.wupin.wp_sz.resize(1);
  d.zhuangbei.zb_sz.resize(1);
  d.zhuangbei.zb_sz[0].texiao.resize(1);
  d.gonghui.chengyuan_sz.resize(1);
  d.chengjiu.chengjiu_sz.resize(1);

  value tagged = platform::json::write(d);
  tag_leaves(tagged, "$");
  const dang loaded = platform::json::parse<dang>(tagged.dump());
  EXPECT_EQ(platform::json::write(loaded), tagged);
}

TEST(records_json, missing_keys_keep_their_defaults) {
  dang d;
  d.wenyao.resize(3);
  d.jineng.resize(2);
  d.juse.hp = "500";
  d.juse.zhandou_cs = "40";
  value j = platform::json::write(d);
  j.erase("wenyao");
  j.erase("juse");

  const dang loaded = platform::json::parse<dang>(j.dump(2));
  EXPECT_TRUE(loaded.wenyao.empty());
  EXPECT_EQ(loaded.juse.hp, "-1");
  EXPECT_EQ(loaded.juse.zhandou_cs, "1");
  EXPECT_EQ(loaded.jineng.size(), 2u);  // the members that are present still load
}

TEST(records_json, fixed_array_of_wrong_length_loads_as_written) {
  // The repair step restores the length; loading must not refuse the save.
  const dang loaded = platform::json::parse<dang>(R"({"lh_zc": ["3"], "xianjian": ["1","2","3","4","5","6"]})");
  EXPECT_EQ(loaded.lh_zc, std::vector<std::string>{"3"});
  EXPECT_EQ(loaded.xianjian.size(), 6u);
}

TEST(records_json, unknown_keys_load_and_are_not_written_back) {
  value j = fresh();
  j["later_member"] = "1";
  j["juse"]["later_member"] = value::array({1, 2});
  j["music"] = "0";

  const dang loaded = platform::json::parse<dang>(j.dump());
  EXPECT_EQ(loaded.music, "0");
  value expected = fresh();
  expected["music"] = "0";
  EXPECT_EQ(platform::json::write(loaded), expected);
}

TEST(records_json, clocks_round_trip_as_numbers) {
  const std::vector<std::pair<std::int32_t, std::int64_t>> cases = {
      {10, 2147483648},  // one past the 32-bit range
      {std::numeric_limits<std::int32_t>::max(), 4102444800},
      {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int64_t>::max()},
      {0, -1},
  };
  for (const auto& [played, wall] : cases) {
    dang d;
    d.time = {played, wall};
    const value j = platform::json::write(d);
    ASSERT_TRUE(j["time"]["time_sh"].is_number_integer());
    const dang loaded = platform::json::parse<dang>(j.dump(2));
    EXPECT_EQ(loaded.time.time, played) << wall;
    EXPECT_EQ(loaded.time.time_sh, wall) << wall;
  }
}

TEST(records_json, wrong_shapes_are_load_errors) {
  const std::vector<const char*> cases = {
      R"({"juse": {"level": 5}})",
      R"({"time": {"time": "10"}})",
      R"({"time": {"time_sh": "1704653204"}})",
      R"({"time": {"time": 2147483648}})",  // beyond 32 bits
      R"({"time": {"time": 1.5}})",
      R"({"jingying": true})",
      R"({"lh_zc": "0"})",
      R"({"lh_zc": [0, 0]})",
      R"({"wenyao": [{"sz": 1}]})",
      R"({"juse": []})",
      R"({"ls_chongwu": {"texiao": [{"tx": {}}]}})",
      R"([])",
      R"({"jingying": "0")",  // cut short
  };
  for (const char* text : cases) EXPECT_THROW(platform::json::parse<dang>(text), platform::json::load_error) << text;
}

// Text nested far deeper than any record is no record: a save of nothing but
// brackets must fail to load, not exhaust the stack.
TEST(records_json, nesting_past_a_wide_margin_is_a_load_error) {
  const auto nested = [](std::size_t depth, const std::string& open, const std::string& close) {
    std::string t;
    for (std::size_t i = 0; i < depth; ++i) t += open;
    for (std::size_t i = 0; i < depth; ++i) t += close;
    return t;
  };
  const std::string too_deep[] = {
      nested(5000, "[", "]"),
      R"({"juse": {"later": )" + nested(5000, "[", "]") + "}}",
      nested(3000, R"({"a": )", "}"),
      R"({"juse": )" + nested(65, "[", "]") + "}",
  };
  for (const std::string& text : too_deep)
    EXPECT_THROW(platform::json::parse<dang>(text), platform::json::load_error) << text.substr(0, 40);
  // A member a newer save may carry, nested deep but within the margin, still loads.
  const dang d = platform::json::parse<dang>(R"({"juse": {"level": "7", "later": )" + nested(60, "[", "]") + "}}");
  EXPECT_EQ(d.juse.level, "7");
}

}  // namespace

TEST(records_text, the_direct_writer_writes_what_the_json_library_writes) {
  dang d;
  d.juse.name = "名字\"quoted\"\\ \n\t\x01 end";
  d.chongwu_sz.push_back({"1", "2", "3", {{"4"}}});
  d.time.time_sh = -5;
  d.juse.boss_time.assign(2, boss_time{});
  EXPECT_EQ(platform::json::write_indented(d), platform::json::write(d).dump(2));
}

TEST(records_text, text_that_is_not_utf8_still_writes_valid_json) {
  dang d;
  d.juse.name = std::string("ab\xE4\xB8", 4);  // a character cut short
  const auto back = platform::json::parse<dang>(platform::json::write_indented(d));
  EXPECT_EQ(back.juse.name, "ab\xEF\xBF\xBD\xEF\xBF\xBD");
}
