// The whole conversation with the game server, against a scripted server on
// 127.0.0.1: the store login gives the identity, the link connects and logs
// in, and every server message shows its effect in the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "battle/battle_shared.h"
#include "content/items.h"
#include "online/globe_online.h"
#include "online/link.h"
#include "online/protocol.h"
#include "platform/json.h"
#include "screen/globe_screen.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/save_files.h"
#include "support/online_fixture.h"

namespace {

using namespace std::chrono_literals;

class online_game : public online_fixture {
 protected:
  bool toast_shown(const std::string& text) {
    for (const std::string& t : shown_toasts())
      if (t == text) return true;
    return false;
  }
};

TEST_F(online_game, a_fresh_install_logs_in_and_uploads_its_item_counts) {
  log_in();
  const auto login = sent("login");
  ASSERT_EQ(login.size(), 1u);
  EXPECT_FALSE(globe::tapId.empty());
  EXPECT_EQ(login[0].text, "login|" + globe::tapId + "|1.2");
  EXPECT_EQ(login[0].login_id, "-1");
  EXPECT_EQ(login[0].mima, "");

  // The upload already carries the new session.
  const auto upload = sent("wupin")[0];
  EXPECT_EQ(upload.login_id, "7");
  EXPECT_EQ(upload.mima, "pw");
  const auto fields = online::protocol::split(upload.text, '|');
  ASSERT_EQ(fields.size(), 2 + globe::wupin_gouzao_sz.size());
  EXPECT_LE(globe::zint(fields[1]), globe::cundang_data.time.time);  // the played seconds when it was sent
  EXPECT_EQ(fields[2], globe::cundang_data.wupin.wp_sz[0].count);
  EXPECT_EQ(screen().arry_but2[slot::but2::rankings_open]->owner().get<platform::canvas_group>()->alpha,
            1);  // the ranking button
}

TEST_F(online_game, jichu_asks_the_time_and_sends_the_basic_data) {
  log_in();
  fake.send("jichu;");
  ASSERT_TRUE(pump([&] { return count("jichu") == 1; }));
  const dang& d = globe::cundang_data;
  EXPECT_EQ(sent("jichu")[0].text, "jichu|" + d.juse.name + "|" + d.juse.level + "|" + d.gonghui.pz + "|" + d.shijian +
                                       "|" + std::to_string(globe::gzhanli));
  EXPECT_GT(globe::gzhanli, 0);
  // The time request went first.
  const auto all = fake.texts();
  const auto at = [&](const std::string& t) { return std::find(all.begin(), all.end(), t) - all.begin(); };
  EXPECT_LT(at("lixian2|"), at(sent("jichu")[0].text));
}

TEST_F(online_game, the_server_time_sets_the_clock_then_pays_offline_gains_from_thirty_seconds) {
  log_in();
  dang& d = globe::cundang_data;
  const auto send_time = [&](std::int64_t t) {
    globe::time_js = -1;  // no tick moves the clock while the reply is on its way
    fake.send("lixian|" + JsonSaveLoadModule::Encrypt(std::to_string(t)) + ";");
    ASSERT_TRUE(pump([&] { return d.time.time_sh == t; }));
    globe::time_js = 10;
  };
  const std::int64_t server_now = 1767139200;
  const std::int32_t played = d.time.time;  // the battle counts on while the replies travel
  // Offline gains write one line to the message log.
  const auto paid = [](const std::string& part = "离线时间:") {
    return std::count_if(globe::list_xinxi_sz.begin(), globe::list_xinxi_sz.end(),
                         [&](const std::string& line) { return line.find(part) != std::string::npos; });
  };
  send_time(server_now);  // the first time only sets the clock, however long the pause
  EXPECT_EQ(paid(), 0);
  const std::int64_t started = server_now - globe::zlong(d.shijian);  // the played seconds at the reply
  EXPECT_GE(started, played);
  EXPECT_LE(started, d.time.time);
  EXPECT_EQ(d.wupin.day, "31");

  send_time(server_now + 29);
  EXPECT_EQ(paid(), 0);
  const std::int32_t before = d.time.time;
  send_time(server_now + 29 + 30);
  EXPECT_EQ(paid("离线时间:30秒"), 1);
  EXPECT_GE(d.time.time, before + 30);
  EXPECT_GE(read_save().time.time, before + 30);
}

// Every server keyword, sent as bytes, and what the player sees of it.
TEST_F(online_game, every_server_message_shows_its_effect) {
  log_in();
  zhuye& z = screen();
  const auto text = [&](slot::text_slot i) { return z.arry_text[i]->value; };
  const auto shown = [&](platform::button* b) { return b->owner().get<platform::canvas_group>()->alpha == 1; };
  const auto row_text = [](platform::button* b, std::size_t k) {
    return b->owner().get_in_children<platform::text>().at(k)->value;
  };
  std::string eighteen = "z";
  for (int i = 0; i < 16; ++i) eighteen += "|名" + std::to_string(i) + "[" + std::to_string(i * 10);
  eighteen += "|第3组";
  const std::string stats = "{\"name\":\"对手\",\"level\":\"20\",\"maxhp\":\"500\",\"atk\":\"50\"}";

  struct case_t {
    std::string bytes;
    std::function<bool()> effect;
  };
  const std::vector<case_t> cases = {
      {"banben;", [] { return globe::jiasu == globe::jiasu_banben; }},
      {"err;", [] { return globe::jiasu == globe::jiasu_err; }},
      {"xinxi|仙路漫漫;", [&] { return toast_shown("仙路漫漫"); }},
      {"wupai|12|3456;paihang|5|甲[12[3456|乙[3[99;",
       [&] {
         return text(slot::text::ranking_title) == "5区排行" && z.qu_int == "5" &&
                row_text(globe::list_button_paihang[0], 0) == "甲  战力:3456  等级:12" &&
                row_text(globe::list_button_paihang[1], 0) == "乙  战力:99  等级:3" &&
                row_text(globe::list_button_paihang[2], 0).empty() &&
                text(slot::text::own_ranking) == "我的战力:3456  我的排名:12";
       }},
      {"paihang2|搜索;",
       [&] {
         return text(slot::text::ranking_title) == "搜索区排行" && row_text(globe::list_button_paihang[0], 0).empty();
       }},
      {"gushen|" + eighteen + ";",
       [&] {
         return row_text(z.list_button_pk[0], 0) == "名0" && row_text(z.list_button_pk[0], 3) == "0" &&
                row_text(z.list_button_pk[0], 1) == "名1" && row_text(z.list_button_pk[0], 4) == "10" &&
                row_text(z.list_button_pk[7], 4) == "150" && text(slot::text::gushen_footer) == "第3组";
       }},
      {"pk_click|no;", [&] { return toast_shown("这不是你的组!"); }},
      {"pk_click|对手;",
       [&] {
         return text(slot::text::opponent_line) == "你的战场对手是:【对手】" &&
                shown(z.arry_but2[slot::but2::opponent_panel]);
       }},
      {"gushen_pk|" + stats + ";",
       [&] {
         return globe::pk_shuxing == stats && !shown(z.arry_but2[slot::but2::opponent_panel]) &&
                !shown(z.arry_but2[slot::but2::gushen_panel]);
       }},
      {"xiwei;", [&] { return shown(z.arry_but2[slot::but2::seat_panel]); }},
      {"gushen_pk2|" + stats + "|3;",
       [&] { return globe::xiwei == "3" && !shown(z.arry_but2[slot::but2::seat_panel]); }},
      {"jieguo_pk;", [&] { return toast_shown("胜利,获得3积分!"); }},
      {"gushen_lq|3;", [&] { return toast_shown("奖励领取成功!"); }},
      {"wupin|5[7;",
       [&] {
         return shown(z.arry_but2[slot::but2::item_list_panel]) &&
                text(slot::text::item_list) ==
                    globe::wupin_gouzao_sz[0].name + ":5    " + globe::wupin_gouzao_sz[1].name + ":7\n";
       }},
      {"yun_cun_ok;", [&] { return toast_shown("存档成功!"); }},
      {"yun_err;", [&] { return toast_shown("没有找到你的存档!"); }},
      {"fenghao;", [] { return globe::jiasu == globe::jiasu_fenghao; }},
  };
  for (const case_t& c : cases) {
    fake.send(c.bytes);
    EXPECT_TRUE(pump(c.effect)) << c.bytes;
    globe::jiasu = globe::jiasu_ok;
  }
  EXPECT_EQ(globe::cundang_data.wupin.wp_sz[globe::wupin_id::xuanshi].count, "85");
}

// A flooding server: the queue keeps the newest few hundred toasts, in order,
// and each burst of drops logs one line.
TEST_F(online_game, a_flood_of_toasts_keeps_the_newest_few_hundred) {
  log_in();
  const auto queued = [] {
    std::lock_guard lock(globe::handover_mutex);
    return std::vector<std::string>(globe::xinxi_sz.begin(), globe::xinxi_sz.end());
  };
  constexpr int flood = 20000;
  const std::string dropping = "toasts are waiting; the oldest are dropped";
  for (int burst = 1; burst <= 2; ++burst) {
    globe::time_js = -1;  // nothing is shown while the flood arrives
    std::string bytes;
    for (int i = 0; i < flood; ++i) bytes += "xinxi|" + std::to_string(burst) + "-" + std::to_string(i) + ";";
    fake.send(bytes);
    const std::string last = std::to_string(burst) + "-" + std::to_string(flood - 1);
    ASSERT_TRUE(pump([&] { return !queued().empty() && queued().back() == last; }));
    const auto kept = queued();
    ASSERT_EQ(kept.size(), globe::most_toasts);
    for (std::size_t k = 0; k < kept.size(); ++k)
      EXPECT_EQ(kept[k], std::to_string(burst) + "-" + std::to_string(flood - globe::most_toasts + k));
    EXPECT_EQ(log_count(platform::log::level::warning, dropping), burst);
    globe::time_js = 10;
    ASSERT_TRUE(pump([&] { return queued().empty(); }, 2 * static_cast<int>(globe::most_toasts)));
  }
}

TEST_F(online_game, messages_cut_anywhere_arrive_whole_and_in_order) {
  log_in();
  const std::string bytes = "xinxi|仙人指路;;xinxi|第二;xinxi|三";
  fake.send_split(bytes, {3, 8, 9, 17});  // inside the keyword, inside a character, between the terminators
  fake.send(";");
  ASSERT_TRUE(pump([&] { return toast_shown("三"); }));
  const auto t = shown_toasts();
  const auto first = std::find(t.begin(), t.end(), "仙人指路");
  ASSERT_NE(first, t.end());
  EXPECT_EQ(*(first + 1), "第二");
  EXPECT_EQ(*(first + 2), "三");
}

TEST_F(online_game, a_malformed_message_is_dropped_whole_and_the_link_goes_on) {
  log_in();
  fake.send("gushen|z|a[b|c;wupin|1[2[3[4[5[6[7[8[9[10[11[12[13[14;\xff\xfe;login|x|y;xinxi|\xff好;");
  ASSERT_TRUE(pump([&] { return toast_shown("\xEF\xBF\xBD好"); }));  // bytes that are no UTF-8 show as U+FFFD
  std::lock_guard lock(globe::handover_mutex);
  EXPECT_TRUE(globe::pk_sz.empty());
  EXPECT_EQ(globe::mailbox.pk_start, globe::pk_reply_none);
  EXPECT_EQ(globe::login_id, 7);
  EXPECT_GE(log_count(platform::log::level::info, "server message dropped"), 4);
}

TEST_F(online_game, the_battlefield_reward_is_gated_and_never_negative) {
  log_in();
  dang& d = globe::cundang_data;
  d.time.time_sh = start_time;  // a clock the server has set
  globe::time_js = -1;          // and no tick moves it on during the test
  const auto stones = [&] { return globe::zint(d.wupin.wp_sz[globe::wupin_id::xuanshi].count); };
  const auto claim = [&](const std::string& n) {
    const int toasts = log_count(platform::log::level::info, "toast: ");
    fake.send("gushen_lq|" + n + ";");
    ASSERT_TRUE(pump([&] { return log_count(platform::log::level::info, "toast: ") > toasts; }));
  };
  claim("30");  // 100 - 150 would take stones away
  EXPECT_EQ(stones(), 0);
  const std::string claimed_at = d.lq_zhanchang;
  EXPECT_NE(claimed_at, "0");
  d.time.time_sh = globe::zlong(claimed_at) + 18000;
  claim("0");
  EXPECT_TRUE(toast_shown("有点问题!"));
  EXPECT_EQ(stones(), 0);
  d.time.time_sh = globe::zlong(claimed_at) + 18001;
  claim("0");
  EXPECT_EQ(stones(), 100);
}

TEST_F(online_game, a_cloud_load_replaces_the_save_and_a_piece_nobody_asked_for_does_not) {
  log_in();
  dang stored = globe::cundang_data;
  stored.juse.name = "云中客";
  stored.time.time = 4321;
  const std::string cloud = JsonSaveLoadModule::Encrypt(platform::json::write_indented(stored));

  fake.send("yun_du|" + cloud + ";yun_du_ok;");  // not asked for: ignored
  ASSERT_TRUE(pump([&] { return log_count(platform::log::level::info, "no load under way; ignored") == 2; }));
  EXPECT_NE(globe::cundang_data.juse.name, "云中客");
  EXPECT_EQ(count("yun_du_next"), 0);

  {
    std::lock_guard lock(globe::handover_mutex);  // as the load request leaves it
    globe::cundang_int = 0;
    globe::yundu_list.clear();
  }
  fake.send("yun_du|" + cloud.substr(0, 100) + ";");
  ASSERT_TRUE(pump([&] { return count("yun_du_next") == 1; }));
  fake.send("yun_du|" + cloud.substr(100) + ";yun_du_ok;");
  ASSERT_TRUE(pump([&] { return globe::cundang_data.juse.name == "云中客"; }));
  EXPECT_TRUE(pump([&] { return toast_shown("云读档完成!"); }));
  EXPECT_TRUE(pump([&] { return count("yun_du_next") == 2; }));
  ASSERT_TRUE(pump([&] { return count("login2") == 1; }));
  EXPECT_EQ(sent("login2")[0].text, "login2|" + globe::tapId + "|4321");
  std::lock_guard lock(globe::handover_mutex);
  EXPECT_EQ(globe::cundang_int, -1);
}

TEST_F(online_game, status_replies_stop_what_they_stop) {
  log_in();
  fake.send("banben;");
  ASSERT_TRUE(pump([] { return globe::jiasu == globe::jiasu_banben; }));
  const int uptimes = count("uptime");
  step(50 * 6);
  EXPECT_EQ(count("uptime"), uptimes);  // no play-time report while outdated
  EXPECT_TRUE(pump([&] { return log_count(platform::log::level::info, "toast:") > 0; }));

  fake.send("fenghao;");
  ASSERT_TRUE(pump([] { return globe::jiasu == globe::jiasu_fenghao; }));
  const std::size_t before = fake.messages().size();
  fake.close_client();
  ASSERT_TRUE(fake.wait_for_disconnect());
  globe::SendMessage("lixian2|");
  step(50 * 11);
  EXPECT_EQ(fake.messages().size(), before);  // banned: nothing sent, no reconnect
  EXPECT_EQ(fake.connections(), 1);
}

TEST_F(online_game, play_time_and_server_time_are_sent_on_their_ticks) {
  log_in();
  const int uptimes = count("uptime"), asks = count("lixian2");
  step(50 * 3);
  ASSERT_TRUE(pump([&] { return count("uptime") == uptimes + 1; }, 60));
  const std::string last = sent("uptime").back().text;
  const auto reported = online::protocol::split(last, '|');
  EXPECT_LE(globe::zint(reported.at(1)), globe::cundang_data.time.time);  // the played seconds of that tick
  step(50 * 10);
  ASSERT_TRUE(pump([&] { return count("lixian2") >= asks + 1; }, 60));
  globe::cundang_data.lixian = "1";  // switched off
  const int later = count("lixian2");
  step(50 * 20);
  EXPECT_EQ(count("lixian2"), later);
}

TEST_F(online_game, after_the_server_closes_the_next_send_reconnects_with_the_old_session) {
  log_in();
  fake.send("xinxi|半");  // the server closes in the middle of a message
  fake.close_client();
  ASSERT_TRUE(fake.wait_for_disconnect());
  ASSERT_TRUE(pump([] { return globe::link().current() == online::server_link::state::down; }));
  globe::SendMessage("paihang|0");  // dropped, and it starts a new connection
  ASSERT_TRUE(fake.wait_for_connections(2));
  ASSERT_TRUE(pump([&] { return count("login") == 2; }));
  const auto again = sent("login")[1];
  EXPECT_EQ(again.login_id, "7");
  EXPECT_EQ(again.mima, "pw");
  EXPECT_EQ(count("paihang"), 0);
  EXPECT_FALSE(toast_shown("半"));
}

TEST_F(online_game, sends_while_connecting_keep_the_attempt) {
  fake.stall_connects(true);
  start();
  ASSERT_TRUE(pump([] { return globe::link().current() == online::server_link::state::connecting; }));
  for (int i = 0; i < 5; ++i) globe::SendMessage("lixian2|");
  EXPECT_EQ(globe::link().attempts(), 1);
  fake.stall_connects(false);
  ASSERT_TRUE(fake.wait_for("login"));
  EXPECT_EQ(globe::link().attempts(), 1);
  EXPECT_EQ(count("lixian2"), 0);
}

TEST_F(online_game, more_ads_than_sign_ins_allow_get_no_link) {
  // The bound is 10 ads per sign-in plus 10; reaching it still connects.
  fake.on("login", "login|7|pw;");
  write_file("cundang.json", "");  // replaced below
  std::filesystem::remove(data_path("cundang.json"));
  start();
  ASSERT_TRUE(pump([&] { return count("login") == 1; }));
  stop();

  for (const auto& [ads, connects] : std::vector<std::pair<std::string, bool>>{{"30", true}, {"31", false}}) {
    dang d = read_save();
    d.qiandao_Cs = "2";
    d.gg_Cs = ads;
    write_file("cundang.json", JsonSaveLoadModule::Encrypt(platform::json::write_indented(d)));
    const int before = fake.connections();
    start();
    pump([&] { return fake.connections() > before; }, 100);
    EXPECT_EQ(fake.connections() > before, connects) << ads;
    stop();
  }
}

TEST_F(online_game, a_message_without_an_end_is_given_up_at_one_mebibyte) {
  log_in();
  fake.send(std::string(1100 * 1024, 'x'));
  EXPECT_TRUE(fake.wait_for_disconnect());
  EXPECT_TRUE(pump([&] { return log_count(platform::log::level::warning, "1 MiB") == 1; }));
}

// A server that takes nothing, or a trickle, of what the client sends: every
// step returns at once; what cannot go out within the write time-out, or no
// longer fits the queue, counts as a failed write and a new connection starts
// at once; the dead connection's messages are dropped, never sent again, and
// none arrives in part.
TEST_F(online_game, a_server_that_stops_reading_never_holds_the_step) {
  using clock = std::chrono::steady_clock;
  struct case_t {
    std::string what;
    std::function<void(fake_server&)> hold;
    int timeout_ms;
    std::size_t queue_bytes;
    std::string failure;
  };
  const auto stalled = [](fake_server& f) { f.stall_reads(true); };
  const std::vector<case_t> cases = {
      {"stalled", stalled, 2000, 64u << 20, std::strerror(ETIMEDOUT)},
      {"trickled", [](fake_server& f) { f.trickle_reads(4096, 20ms); }, 2000, 64u << 20, std::strerror(ETIMEDOUT)},
      {"stalled, small queue", stalled, 60000, 1u << 20, std::strerror(ENOBUFS)},
  };
  for (const case_t& c : cases) {
    SCOPED_TRACE(c.what);
    fake_server far;  // a server of its own for each case, so connections count from 1
    server.port_override = far.port();
    server.send_timeout_ms = c.timeout_ms;
    server.send_queue_bytes = c.queue_bytes;
    far.on("login", "login|7|pw;");
    clear_log();
    start();
    ASSERT_TRUE(pump([&] { return far.wait_for("wupin", 0ms); }));
    c.hold(far);

    // More than the socket buffers of both ends hold, until the link gives up.
    const std::string filler(256 * 1024, 'x');
    constexpr int sends = 96;
    clock::duration longest{};
    for (int i = 0; i < sends && globe::link().attempts() == 1; ++i) {
      const auto began = clock::now();
      globe::SendMessage("big|" + std::to_string(i) + "|" + filler);
      step();
      longest = std::max(longest, clock::now() - began);
    }
    EXPECT_LT(longest, 1s);  // a held step waits out the whole write time-out

    ASSERT_TRUE(far.wait_for_connections(2, 10s));
    far.stall_reads(false);
    far.trickle_reads(0, 0ms);
    ASSERT_TRUE(pump([] { return globe::link().current() == online::server_link::state::connected; }));
    globe::SendMessage("after|1");
    ASSERT_TRUE(far.wait_for("after", 10s));

    // Each connection starts with its login; every message arrived whole, at
    // most once and in order, and some never went out.
    std::map<int, std::vector<fake_server::message>> by_connection;
    for (const auto& m : far.messages()) by_connection[m.connection].push_back(m);
    EXPECT_EQ(by_connection.size(), 2u);
    std::vector<int> big;
    for (const auto& [number, got] : by_connection) {
      EXPECT_EQ(got.front().keyword(), "login") << number;
      for (const auto& m : got) {
        if (m.keyword() != "big") continue;
        const auto fields = online::protocol::split(m.text, '|');
        ASSERT_EQ(fields.size(), 3u);
        EXPECT_EQ(fields[2], filler);
        big.push_back(globe::zint(fields[1]));
      }
    }
    EXPECT_TRUE(std::is_sorted(big.begin(), big.end()) && std::adjacent_find(big.begin(), big.end()) == big.end());
    EXPECT_LT(big.size(), static_cast<std::size_t>(sends));
    std::string failures;
    for (const auto& [level, line] : log_lines())
      if (line.find("SocketException") != std::string::npos) failures += line + "\n";
    EXPECT_EQ(log_count(platform::log::level::info, "SocketException: " + c.failure), 1) << failures;
    stop();
  }
}

// A send in the moment the connection's loop has ended, before the link counts
// as down, is a message that cannot go out: a new attempt starts at once, and
// the message is not sent on it.
TEST(server_link, a_send_racing_the_end_of_the_connection_starts_a_new_one) {
  fake_server far;
  std::mutex mutex;
  std::condition_variable changed;
  bool at_end = false, go_on = false;
  online::server_link::hooks h;
  h.on_message = [](std::string_view) {};
  h.suffix = [] { return online::protocol::with_suffix("", -1, ""); };
  h.at_end = [&] {
    std::unique_lock lock(mutex);
    if (go_on) return;  // only the first connection is held
    at_end = true;
    changed.notify_all();
    changed.wait(lock, [&] { return go_on; });
  };
  online::server_link link({.port_override = far.port()}, std::move(h));
  link.set_identity("a");
  link.start();
  ASSERT_TRUE(far.wait_for("login"));
  far.close_client();
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, 5s, [&] { return at_end; }));
  }
  link.send("late|1");
  {
    std::lock_guard lock(mutex);
    go_on = true;
  }
  changed.notify_all();
  ASSERT_TRUE(far.wait_for_connections(2));
  ASSERT_TRUE(far.wait_for_messages(2));
  EXPECT_EQ(far.texts(), (std::vector<std::string>{"login|a|1.2", "login|a|1.2"}));
  EXPECT_EQ(link.attempts(), 2);
}

TEST_F(online_game, without_an_identity_nothing_connects) {
  store.fail_profile = true;
  start();
  step(50 * 11);  // the server time would have been asked for
  EXPECT_EQ(fake.connections(), 0);
  EXPECT_EQ(globe::link().attempts(), 0);
}

}  // namespace
