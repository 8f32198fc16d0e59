// The gift-code box: three chains of codes that pay one code after the other
// (the daily chain one code per sign-in), and the hidden commands, of which
// those that reach the server are checked against a scripted one. Whatever
// the box does not know gets one toast and a save.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/save_files.h"
#include "support/fake_server.h"
#include "support/game_fixture.h"

namespace {

constexpr int gold = 0, potions = 1, stones = 3, crystal = 4, merit = 5, soul_stones = 6, energy = 7;
constexpr const char* no_such_code = "礼包码错误,或者已经领取完毕";

std::string& count(int kind) { return globe::cundang_data.wupin.wp_sz.at(static_cast<std::size_t>(kind)).count; }
std::int64_t held(int kind) { return globe::zlong(count(kind)); }

class code_box : public game_fixture {
 protected:
  void SetUp() override {
    start();
    screen().caidan_dis(menu_page::activities);  // the box sits in the settings of the activity page
  }
  // Types the text into the box and confirms; the toast it gave, "" for none.
  std::string redeem(const std::string& text) {
    screen().arry_Input[slot::input::gift_code_input]->value = text;
    clear_log();
    EXPECT_TRUE(screen().arry_but[slot::but::gift_code]->tap());
    std::string last;
    for (const auto& [level, line] : log_lines())
      if (line.rfind("toast: ", 0) == 0) last = line.substr(7);
    return last;
  }
};

TEST_F(code_box, chain_a_pays_its_codes_in_order_once_each) {
  struct step {
    const char* typed;
    std::string toast;
    int kind;
    std::int64_t gained;
    const char* position;
  };
  // clang-format off
  const step steps[] = {
      {"978", no_such_code, potions, 0, "0"},  // a later code first
      {"853", "成功领取1w金币", gold, 10000, "1"},
      {"853", no_such_code, gold, 0, "1"},
      {"978", "成功领取100血瓶", potions, 100, "2"},
      {"946 ", no_such_code, stones, 0, "2"},
      {"946", "成功领取10颗强化石", stones, 10, "3"},
      {"946", no_such_code, stones, 0, "3"},
  };
  // clang-format on
  for (const step& s : steps) {
    SCOPED_TRACE(s.typed);
    const std::int64_t before = held(s.kind);
    EXPECT_EQ(redeem(s.typed), s.toast);
    EXPECT_EQ(held(s.kind), before + s.gained);
    EXPECT_EQ(globe::cundang_data.juse.libao, s.position);
    EXPECT_EQ(read_save().juse.libao, s.position);
  }
  EXPECT_EQ(globe::jinbi_sl->value, globe::int_str(count(gold)));
  EXPECT_EQ(globe::xueping_sl->value, globe::int_str(count(potions)));
}

TEST_F(code_box, chain_b_pays_gold_in_order_once_each) {
  struct step {
    const char* typed;
    std::string toast;
    std::int64_t gold;
    const char* position;
  };
  // clang-format off
  const step steps[] = {
      {"共赏6服", no_such_code, 0, "0"},
      {"共赏5服", "成功领取金币", 500000, "1"},
      {"共赏6服", "成功领取金币", 500000, "2"},
      {"轻风袋", "成功领取金币", 200000, "3"},
      {"轻风袋", no_such_code, 0, "3"},
  };
  // clang-format on
  for (const auto& s : steps) {
    SCOPED_TRACE(s.typed);
    const std::int64_t before = held(gold);
    EXPECT_EQ(redeem(s.typed), s.toast);
    EXPECT_EQ(held(gold), before + s.gold);
    EXPECT_EQ(read_save().quanfulibao, s.position);
  }
}

TEST_F(code_box, every_daily_code_pays_its_reward_in_order) {
  struct reward {
    std::int64_t gold;
    int kind;
    std::int64_t amount;
    std::string toast;
    std::vector<int> codes;
  };
  // clang-format off
  const reward rewards[] = {
      {0, crystal, 3000, "成功领取3000水晶", {1}},
      {200000, -1, 0, "成功领取200000金币", {2}},
      {100000, crystal, 3000, "成功领取金币和水晶", {3}},
      {100000, crystal, 5000, "成功领取金币和水晶", {4}},
      {100000, merit, 300, "成功领取金币和功德", {5, 7, 8, 9}},
      {200000, -1, 0, "成功领取金币", {6}},
      {100000, soul_stones, 3000000, "成功领取金币和魂", {10, 11}},
      {200000, soul_stones, 3000000, "成功领取金币和魂", {12, 17, 19, 20, 25, 26, 27, 36, 37, 38, 39, 40}},
      {200000, energy, 200, "成功领取金币和精力", {13, 14, 18, 21, 22, 23, 24, 28, 32, 33, 34, 35, 41, 42, 43, 50}},
      {200000, merit, 300, "成功领取金币和功德", {15, 16, 29, 30, 31}},
      {200000, merit, 200, "成功领取金币和功德", {44, 45, 46, 47, 48}},
      {1000000, merit, 200, "成功领取金币和功德", {49}},
  };
  // clang-format on
  const auto reward_of = [&](int n) -> const reward& {
    for (const reward& r : rewards)
      for (const int code : r.codes)
        if (code == n) return r;
    throw std::logic_error("no reward for code " + std::to_string(n));
  };
  const auto code = [](int n) { return n == 1 ? std::string("登临雁阁") : "登临雁阁" + std::to_string(n); };

  globe::cundang_data.qiandao_Cs = "50";
  EXPECT_EQ(redeem(code(2)), no_such_code);  // the codes open in order
  for (int n = 1; n <= 50; ++n) {
    SCOPED_TRACE(n);
    const reward& r = reward_of(n);
    const std::int64_t gold_before = held(gold);
    const std::int64_t other_before = r.kind >= 0 ? held(r.kind) : 0;
    EXPECT_EQ(redeem(code(n)), r.toast);
    EXPECT_EQ(held(gold), gold_before + r.gold);
    if (r.kind >= 0) {
      EXPECT_EQ(held(r.kind), other_before + r.amount);
    }
    EXPECT_EQ(read_save().quanfulibao2, std::to_string(n));
  }
  EXPECT_EQ(redeem(code(50)), no_such_code);
  EXPECT_EQ(globe::gl_text_sz.at(2)->value, globe::int_str(count(crystal)));
}

TEST_F(code_box, a_daily_code_needs_one_more_sign_in_than_codes_taken) {
  dang& d = globe::cundang_data;
  d.qiandao_Cs = "3";
  d.quanfulibao2 = "3";
  EXPECT_EQ(redeem("登临雁阁4"), no_such_code);
  d.wupin.day = "5";
  d.wupin.qiandao_day = "4";
  screen().qiandao();
  ASSERT_EQ(d.qiandao_Cs, "4");
  EXPECT_EQ(redeem("登临雁阁4 "), no_such_code);  // a blank after the code
  EXPECT_EQ(redeem("登临雁阁4"), "成功领取金币和水晶");
  EXPECT_EQ(d.quanfulibao2, "4");
}

TEST_F(code_box, a_stored_212_continues_with_code_23) {
  dang& d = globe::cundang_data;
  d.qiandao_Cs = "30";
  d.quanfulibao2 = "212";
  EXPECT_EQ(redeem("登临雁阁22"), no_such_code);
  EXPECT_EQ(read_save().quanfulibao2, "22");  // mended even when nothing is paid
  d.quanfulibao2 = "212";
  EXPECT_EQ(redeem("登临雁阁23"), "成功领取金币和精力");
  EXPECT_EQ(read_save().quanfulibao2, "23");
}

TEST_F(code_box, unknown_text_is_refused_and_the_save_written) {
  dang& d = globe::cundang_data;
  int k = 0;
  for (const char* typed : {"", "853x", " 853", "]钟点1715323333", "]禁户", "]存底qq", "挂机807 "}) {
    SCOPED_TRACE(typed);
    d.gm_jy_time = std::to_string(++k);  // only the save can tell
    EXPECT_EQ(redeem(typed), no_such_code);
    EXPECT_EQ(read_save().gm_jy_time, d.gm_jy_time);
    EXPECT_EQ(d.shijian, "0");
    EXPECT_EQ(d.lixian, "0");
  }
}

TEST_F(code_box, the_stamp_command_takes_a_number_typed_before_it) {
  dang& d = globe::cundang_data;
  EXPECT_EQ(redeem("1715323333]钟点"), "");
  EXPECT_EQ(d.shijian, "1715323333");
  EXPECT_EQ(read_save().shijian, "1715323333");
  // The stamp goes into server messages and picks the port: nothing else is taken.
  for (const char* typed : {"abc]钟点", "17|15]钟点", "1;2]钟点", "[1]钟点", "1 ]钟点"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(redeem(typed), "时间必须是数字!");
    EXPECT_EQ(d.shijian, "1715323333");
  }
}

TEST_F(code_box, the_restore_command_puts_the_backup_in_place_and_deletes_it) {
  dang& d = globe::cundang_data;
  d.juse.name = "备份里的名字";
  JsonSaveLoadModule::SaveData2();
  ASSERT_TRUE(has_file("cundang2.json"));
  d.juse.name = "现在的名字";
  EXPECT_EQ(redeem("x]存底qq"), "已恢复备份存档;原存档保存为 cundang.json.before-restore-1");
  EXPECT_EQ(d.juse.name, "备份里的名字");
  EXPECT_EQ(read_save().juse.name, "备份里的名字");
  EXPECT_FALSE(std::filesystem::exists(data_path("cundang2.json")));
}

TEST_F(code_box, the_backup_stays_while_its_restored_save_is_not_on_disk) {
  struct stay_case {
    const char* what;
    int jiasu;
    int write_error;
  };
  const stay_case cases[] = {
      {"the main save is refused", globe::jiasu_err, 0},
      {"the main save fails to write", globe::jiasu_ok, ENOSPC},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    globe::jiasu = globe::jiasu_ok;
    globe::cundang_data.juse.name = "备份里的名字";
    JsonSaveLoadModule::SaveData2();
    ASSERT_TRUE(has_file("cundang2.json"));
    globe::cundang_data.juse.name = "现在的名字";
    globe::jiasu = c.jiasu;
    platform::files::set_fault_hook([&](platform::files::operation op, const std::filesystem::path& p) {
      return op == platform::files::operation::write && p.filename() == "cundang.json" ? c.write_error : 0;
    });
    redeem("x]存底qq");
    platform::files::set_fault_hook(nullptr);
    EXPECT_EQ(globe::cundang_data.juse.name, "备份里的名字");
    EXPECT_TRUE(has_file("cundang2.json"));
  }
}

TEST_F(code_box, a_backup_that_cannot_be_restored_is_kept) {
  write_file("cundang2.json", "not a save");
  globe::cundang_data.juse.name = "现在的名字";
  EXPECT_EQ(redeem("x]存底qq"), "");
  EXPECT_EQ(globe::cundang_data.juse.name, "现在的名字");
  EXPECT_TRUE(std::filesystem::exists(data_path("cundang2.json")) ||
              std::filesystem::exists(data_path("cundang2.json.unreadable-1")));
}

class code_box_online : public code_box {
 protected:
  code_box_online() {
    store.fail_profile = false;  // the store gives an identity
    server.port_override = fake.port();
  }
  void SetUp() override {
    fake.on("login", "login|7|pw;");
    start();
    screen().caidan_dis(menu_page::activities);
    ASSERT_TRUE(step_until([&] { return count_of("wupin|") == 1; }, 3000));
  }
  // Messages sent so far that start with the text.
  int count_of(const std::string& start) const {
    int n = 0;
    for (const std::string& t : fake.texts()) n += t.rfind(start, 0) == 0;
    return n;
  }
  std::vector<std::string> sent(const std::string& keyword) const {
    std::vector<std::string> out;
    for (const auto& m : fake.messages())
      if (m.keyword() == keyword) out.push_back(m.text);
    return out;
  }
  bool arrives(const std::function<bool()>& done) { return step_until(done, 3000); }

  fake_server fake;
};

TEST_F(code_box_online, the_time_command_switches_the_request_off_once_and_always_asks_now) {
  dang& d = globe::cundang_data;
  const int before = count_of("lixian2|");
  EXPECT_EQ(redeem("挂机807"), "");
  EXPECT_EQ(d.lixian, "1");
  EXPECT_EQ(read_save().lixian, "1");
  ASSERT_TRUE(arrives([&] { return count_of("lixian2|") == before + 1; }));
  const std::string stored = read_file("cundang.json");
  EXPECT_EQ(redeem("挂机807"), "");
  EXPECT_EQ(read_file("cundang.json"), stored);  // nothing new to save
  ASSERT_TRUE(arrives([&] { return count_of("lixian2|") == before + 2; }));
}

TEST_F(code_box_online, ban_and_unban_requests_carry_only_their_two_fields) {
  // Typed fields that would cut or extend the message are refused; nothing goes out.
  for (const char* typed : {"a|b]禁户", "a]禁户|x", "a;]禁户", "a]禁户;", "[a]禁户", "a]禁户[0"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(redeem(typed), "不能含有 | ; [ 这些符号.");
  }
  EXPECT_EQ(redeem("12345]禁户]more|x"), "");  // the fields after the second are not sent
  EXPECT_EQ(redeem("玩家]复号"), "");
  ASSERT_TRUE(arrives([&] { return !sent("fenghao").empty() && !sent("jiefeng").empty(); }));
  EXPECT_EQ(sent("fenghao"), std::vector<std::string>{"fenghao|12345|禁户"});
  EXPECT_EQ(sent("jiefeng"), std::vector<std::string>{"jiefeng|"});
}

}  // namespace
