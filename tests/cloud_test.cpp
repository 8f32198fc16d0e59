// The cloud save and load from the player's side, against a scripted server:
// which codes are refused, the upload in acknowledged chunks, and a load that
// puts the stored save in place.
#include "screen/cloud.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "online/globe_online.h"
#include "online/protocol.h"
#include "platform/json.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/save_files.h"
#include "support/online_fixture.h"

namespace {

using namespace std::chrono_literals;

TEST(cloud_chunks, always_one_more_chunk_with_the_rest) {
  struct case_t {
    std::size_t length;
    std::vector<std::size_t> chunk_lengths;
  };
  const case_t cases[] = {{250, {100, 100, 50}}, {200, {100, 100, 0}}, {99, {99}}, {0, {0}}};
  for (const case_t& c : cases) {
    SCOPED_TRACE(c.length);
    std::string text;
    for (std::size_t i = 0; i < c.length; ++i) text += static_cast<char>('a' + i % 26);
    const auto chunks = cloud::upload_chunks(text);
    std::vector<std::size_t> lengths;
    std::string joined;
    for (const auto& chunk : chunks) {
      lengths.push_back(chunk.size());
      joined += chunk;
    }
    EXPECT_EQ(lengths, c.chunk_lengths);
    EXPECT_EQ(joined, text);
  }
}

class cloud_game : public online_fixture {
 protected:
  // Toasts shown so far whose text starts with the prefix, in order.
  std::vector<std::string> toasts(const std::string& prefix = "") const {
    std::vector<std::string> out;
    const std::string mark = "toast: " + prefix;
    for (const auto& [level, text] : log_lines())
      if (text.rfind(mark, 0) == 0) out.push_back(text.substr(7));
    return out;
  }
  // The cloud buttons are B[95] (save) and B[92] (load), in the panel B[94]
  // that B[91] of the activity page opens.
  void open_cloud_panel() {
    if (shown(screen().arry_but[slot::but::cloud_panel])) return;
    screen().caidan_dis(menu_page::activities);
    ASSERT_TRUE(screen().arry_but[slot::but::cloud_open]->tap());
  }
  void cloud_save(const std::string& code) {
    open_cloud_panel();
    screen().arry_Input[slot::input::cloud_code_input]->value = code;
    ASSERT_TRUE(screen().arry_but[slot::but::cloud_save]->tap());
  }
  void cloud_load(const std::string& code) {
    open_cloud_panel();
    screen().arry_Input[slot::input::cloud_code_input]->value = code;
    ASSERT_TRUE(screen().arry_but[slot::but::cloud_load]->tap());
  }
  static int load_progress() {
    std::lock_guard lock(globe::handover_mutex);
    return globe::cundang_int;
  }
};

TEST_F(cloud_game, refused_codes_change_nothing_and_a_short_code_still_loads) {
  log_in();
  dang& d = globe::cundang_data;
  const std::string eleven = "abcdefghijk";
  struct case_t {
    bool save;
    std::string allowance;
    std::string code;
    std::string toast;
  };
  const std::string no_allowance = "没有存档次次数哦!", empty = "云存码不能为空", too_long = "云存码太长啦!",
                    too_short = "云存码太短啦!", separator = "云存码不能含有 | ; [ 这些符号.";
  const case_t cases[] = {
      {true, "0", "", no_allowance},  // the allowance is looked at before the code
      {true, "-1", eleven, no_allowance},
      {true, "1", "", empty},
      {false, "1", "", empty},
      {true, "1", "abcd", too_short},
      {true, "1", "😀😀", too_short},  // two characters, four text units
      {true, "1", eleven, too_long},
      {false, "1", eleven, too_long},
      {false, "1", "😀😀😀😀😀😀", too_long},  // six characters, twelve text units
      {true, "1", "仙路漫漫长仙路漫漫长仙", too_long},
      {true, "1", "a|bcdefghijk", too_long},  // the lengths are checked first
      {true, "1", "ab|cde", separator},
      {true, "1", "abc;de", separator},
      {false, "1", "a[b", separator},
      {false, "1", "x|", separator},
  };
  d.yundang_ma = "old";
  for (const case_t& c : cases) {
    SCOPED_TRACE((c.save ? "save " : "load ") + c.allowance + " \"" + c.code + "\"");
    d.yundang_cs = c.allowance;
    const std::size_t shown = toasts().size();
    c.save ? cloud_save(c.code) : cloud_load(c.code);
    const auto after = toasts();
    ASSERT_EQ(after.size(), shown + 1);
    EXPECT_EQ(after.back(), c.toast);
    EXPECT_EQ(d.yundang_cs, c.allowance);
    EXPECT_EQ(d.yundang_ma, "old");
    EXPECT_EQ(load_progress(), -1);
    std::lock_guard lock(globe::handover_mutex);
    EXPECT_TRUE(globe::yuncun_list.empty());
  }

  // A code of four characters is too short to save under but fine to load, at
  // once after the refusals; nothing refused reached the server.
  cloud_load("abcd");
  EXPECT_EQ(load_progress(), 0);
  ASSERT_TRUE(fake.wait_for("yun_du"));
  EXPECT_EQ(texts_of("yun_du"), std::vector<std::string>{"yun_du|abcd"});
  EXPECT_EQ(count("yun"), 0);
}

TEST_F(cloud_game, an_upload_goes_in_acknowledged_chunks_and_spends_the_allowance) {
  fake.on("yun", [](const fake_server::message& m) {
    return "yun|" + std::string(online::protocol::split(m.text, '|').at(1)) + ";";
  });
  fake.on("yun_ok", "yun_cun_ok;");
  log_in();
  dang& d = globe::cundang_data;
  d.yundang_cs = "1";
  const std::string upload = JsonSaveLoadModule::Encrypt(JsonSaveLoadModule::to_save_text(d));
  const std::size_t chunks = upload.size() / 100 + 1;
  {
    std::lock_guard lock(globe::handover_mutex);
    globe::yuncun_list = {"left from a stalled upload"};
  }
  const std::string stored = read_file("cundang.json");

  cloud_save("仙路cloud");
  EXPECT_EQ(d.yundang_cs, "0");
  EXPECT_EQ(d.yundang_ma, "仙路cloud");
  EXPECT_EQ(read_file("cundang.json"), stored);  // the one-second save writes it

  ASSERT_TRUE(fake.wait_for("yun_ok"));
  const auto sent_chunks = texts_of("yun");
  ASSERT_EQ(sent_chunks.size(), chunks);
  std::string joined;
  for (std::size_t k = 0; k < chunks; ++k) {
    const std::string head = "yun|" + std::to_string(k) + "|";
    ASSERT_EQ(sent_chunks[k].rfind(head, 0), 0u) << sent_chunks[k];
    const std::string chunk = sent_chunks[k].substr(head.size());
    EXPECT_EQ(chunk.size(), k + 1 < chunks ? 100u : upload.size() % 100);
    joined += chunk;
  }
  EXPECT_EQ(joined, upload);
  // The stored copy keeps the allowance it had.
  EXPECT_EQ(platform::json::parse<dang>(JsonSaveLoadModule::Decrypt(joined).value()).yundang_cs, "1");
  EXPECT_EQ(texts_of("yun_ok"), std::vector<std::string>{"yun_ok|仙路cloud"});

  ASSERT_TRUE(pump([&] { return !toasts("存档成功!").empty(); }, static_cast<int>(chunks) + 400));
  std::vector<std::string> progress;
  for (std::size_t left = chunks - 1; left >= 1; --left) progress.push_back("云存进度:" + std::to_string(left));
  progress.push_back("云存进度:完成");
  EXPECT_EQ(toasts("云存进度:"), progress);
  const dang saved = read_save();  // seconds have passed: the main loop saved
  EXPECT_EQ(saved.yundang_cs, "0");
  EXPECT_EQ(saved.yundang_ma, "仙路cloud");
}

TEST_F(cloud_game, a_load_puts_the_stored_save_in_place) {
  log_in();
  dang stored = globe::cundang_data;
  stored.juse.name = "云中客";
  stored.time.time = 4321;
  stored.yundang_cs = "1";  // the allowance it had when it went up
  const std::string cloud = JsonSaveLoadModule::Encrypt(JsonSaveLoadModule::to_save_text(stored));
  ASSERT_GT(cloud.size(), 200u);
  const std::vector<std::string> pieces = {cloud.substr(0, 100), cloud.substr(100, 100), cloud.substr(200)};
  auto next = std::make_shared<std::size_t>(0);  // the server thread's only
  fake.on("yun_du", [pieces, next](const fake_server::message& m) {
    if (m.text != "yun_du|c0de") return std::string("yun_err;");
    *next = 1;
    return "yun_du|" + pieces[0] + ";";
  });
  fake.on("yun_du_next", [pieces, next](const fake_server::message&) {
    return *next < pieces.size() ? "yun_du|" + pieces[(*next)++] + ";" : std::string("yun_du_ok;");
  });
  globe::cundang_data.yundang_cs = "0";

  cloud_load("c0de");
  ASSERT_TRUE(pump([] { return globe::cundang_data.juse.name == "云中客"; }));
  EXPECT_GE(globe::cundang_data.time.time, 4321);  // the battle may have counted a second since
  EXPECT_EQ(globe::cundang_data.yundang_cs, "1");
  EXPECT_EQ(load_progress(), -1);
  ASSERT_TRUE(fake.wait_for("login2"));
  EXPECT_EQ(texts_of("login2"), std::vector<std::string>{"login2|" + globe::tapId + "|4321"});
  EXPECT_EQ(count("yun_du_next"), 3);
  ASSERT_TRUE(pump([&] { return !toasts("云读档完成!").empty(); }));
  EXPECT_EQ(toasts("正在云读:"), (std::vector<std::string>{"正在云读:1", "正在云读:2", "正在云读:3"}));
  ASSERT_TRUE(pump([&] { return read_save().juse.name == "云中客"; }));
}

// A cloud record with a member nested thousands deep is dropped like any
// unreadable load.
TEST_F(cloud_game, a_load_nested_too_deep_is_dropped) {
  log_in();
  const std::string deep = R"({"juse": {"later": )" + std::string(5000, '[') + std::string(5000, ']') + "}}";
  const std::string cloud = JsonSaveLoadModule::Encrypt(deep);
  fake.on("yun_du", [cloud](const fake_server::message&) { return "yun_du|" + cloud + ";"; });
  fake.on("yun_du_next", [](const fake_server::message&) { return std::string("yun_du_ok;"); });
  const std::string name = globe::cundang_data.juse.name;

  cloud_load("c0de");
  ASSERT_TRUE(pump([&] { return !toasts("云读档失败,存档无法读取!").empty(); }));
  EXPECT_EQ(load_progress(), -1);
  EXPECT_EQ(globe::cundang_data.juse.name, name);
  EXPECT_EQ(count("login2"), 0);
}

TEST_F(cloud_game, a_second_load_waits_until_the_first_has_ended) {
  log_in();  // the server does not answer loads yet
  cloud_load("first");
  ASSERT_TRUE(fake.wait_for("yun_du"));
  EXPECT_EQ(load_progress(), 0);
  cloud_load("second");
  EXPECT_EQ(toasts().back(), "正在云读,等等;");

  fake.send("yun_err;");  // the load has ended: another may start at once
  ASSERT_TRUE(pump([] { return load_progress() == -1; }));
  cloud_load("second");
  ASSERT_TRUE(pump([&] { return count("yun_du") == 2; }));
  EXPECT_EQ(texts_of("yun_du"), (std::vector<std::string>{"yun_du|first", "yun_du|second"}));
}

}  // namespace
