// The battlefield, the duels and the rankings from the player's side, against a
// scripted server: the bytes each button sends, the level gates that send
// nothing, and whole duels driven by the server's replies.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_shared.h"
#include "online/globe_online.h"
#include "online/link.h"
#include "screen/globe_screen.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/player_stats.h"
#include "state/stat_block.h"
#include "support/online_fixture.h"

namespace {

class battlefield : public online_fixture {
 protected:
  // Started, logged in, and strong enough for every gate.
  void SetUp() override {
    log_in();
    globe::cundang_data.juse.level = "100";
    screen().chongshang = 1;  // as if the save had been read at start
  }
  // The player's requests since login, up to a marker that follows every earlier
  // message on the same connection: a request that is not there was never sent.
  std::vector<std::string> requests() {
    const std::string marker = "marker|" + std::to_string(++markers_);
    globe::SendMessage(marker);
    EXPECT_TRUE(step_until([&] { return !fake.texts().empty() && fake.texts().back() == marker; }, 3000));
    std::vector<std::string> out;
    for (const auto& m : fake.messages()) {
      const std::string k = m.keyword();
      if (k == "login" || k == "wupin" || k == "marker" || k == "uptime" || k == "lixian2" || k == "jichu") continue;
      out.push_back(m.text);
    }
    return out;
  }
  int toasts(const std::string& text) const { return log_count(platform::log::level::info, "toast: " + text); }
  // A weak opponent, as the server would send its stat block.
  static std::string opponent() {
    shuxing_obj e;
    e.name = "对手";
    e.level = "1";
    e.maxhp = "1";
    e.atk = "0";
    e.def = "0";
    e.sudu = "1";
    return to_compact_json(e);
  }

  int markers_ = 0;
};

TEST_F(battlefield, each_request_sends_its_exact_bytes) {
  zhuye& z = screen();
  globe::cundang_data.shijian = "1700000000";
  shuxing_obj fresh;
  globe::chushihua_player(fresh);
  const std::string snapshot = to_compact_json(fresh);

  ASSERT_TRUE(B2(slot::but2::upload_battle)->tap());
  EXPECT_EQ(log_count(platform::log::level::info, "battlefield snapshot: " + snapshot), 1);
  ASSERT_TRUE(B2(slot::but2::gushen_open)->tap());
  EXPECT_EQ(z.arry_text[slot::text::gushen_title]->value, "Boss战场 1");
  EXPECT_TRUE(shown(B2(slot::but2::gushen_panel)));
  ASSERT_TRUE(B2(slot::but2::gushen_zone_next)->tap());
  ASSERT_TRUE(B2(slot::but2::gushen_zone_next)->tap());
  ASSERT_TRUE(z.list_button_pk[5]->tap());
  ASSERT_TRUE(B2(slot::but2::gushen_zone_next)->tap());
  ASSERT_TRUE(B2(slot::but2::gushen_zone_next)->tap());  // zone 3 is the last
  EXPECT_EQ(z.arry_text[slot::text::gushen_title]->value, "Boss战场 4");
  ASSERT_TRUE(B2(slot::but2::gushen_zone_prev)->tap());
  ASSERT_TRUE(B2(slot::but2::gushen_open)->tap());
  ASSERT_TRUE(B2(slot::but2::gushen_zone_prev)->tap());  // zone 0 is the first
  ASSERT_TRUE(B2(slot::but2::gushen_fight)->tap());      // the fight request moves to zone 1
  EXPECT_EQ(z.gushen_int, 1);
  ASSERT_TRUE(z.list_button_pk[0]->tap());
  ASSERT_TRUE(B2(slot::but2::seat_fight)->tap());
  ASSERT_TRUE(B2(slot::but2::gushen_claim)->tap());
  ASSERT_TRUE(B2(slot::but2::report)->tap());  // no ranking drawn yet: an empty zone
  ASSERT_TRUE(B2(slot::but2::rankings_open)->tap());
  EXPECT_TRUE(shown(B2(slot::but2::rankings_panel)));
  EXPECT_EQ(globe::paihang_style, 0);
  z.arry_Input[slot::input::ranking_search]->value = "张三";
  ASSERT_TRUE(B2(slot::but2::ranking_search)->tap());
  EXPECT_EQ(globe::paihang_style, 1);
  ASSERT_TRUE(B2(slot::but2::report)->tap());

  const std::vector<std::string> expected = {
      "pk|" + globe::tapId + "|" + snapshot,
      "gushen|0",
      "gushen|1",
      "gushen|2",
      "pk_click|2|5",
      "gushen|3",
      "gushen|3",
      "gushen|2",
      "gushen|0",
      "gushen|0",
      "gushen_pk|",
      "pk_click|1|0",
      "gushen_pk2|",
      "gushen_lq|",
      "fenghao||0",
      "paihang|1700000000",
      "paihang2|张三",
      "fenghao2|张三|0",
  };
  EXPECT_EQ(requests(), expected);
}

TEST_F(battlefield, the_zone_steps_and_the_ranking_button_play_no_click) {
  const struct {
    slot::but2_slot button;
    int clicks;
  } cases[] = {{slot::but2::gushen_open, 1},   {slot::but2::gushen_zone_prev, 0}, {slot::but2::gushen_zone_next, 0},
               {slot::but2::upload_battle, 1}, {slot::but2::gushen_fight, 1},     {slot::but2::seat_fight, 1},
               {slot::but2::rankings_open, 0}, {slot::but2::ranking_search, 1},   {slot::but2::report, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button.number);
    const int before = screen().anniu->plays;
    ASSERT_TRUE(B2(c.button)->tap());
    EXPECT_EQ(screen().anniu->plays, before + c.clicks);
  }
  const int before = screen().anniu->plays;
  ASSERT_TRUE(screen().list_button_pk[3]->tap());
  EXPECT_EQ(screen().anniu->plays, before + 1);
}

TEST_F(battlefield, the_level_gates_refuse_and_send_nothing) {
  dang& d = globe::cundang_data;
  struct case_t {
    const char* what;
    std::string level, lunhui;
    bool new_save;
    slot::but2_slot button;
    std::string toast;  // "" when let in
  };
  const case_t cases[] = {
      {"battlefield at 99", "99", "0", false, slot::but2::gushen_open, "100级才能进入古神战场!"},
      {"battlefield at 100", "100", "0", false, slot::but2::gushen_open, ""},
      {"battlefield at 1 after a reincarnation", "1", "1", false, slot::but2::gushen_open, ""},
      {"upload at 79", "79", "0", false, slot::but2::upload_battle, "Boss战场需要80级!"},
      {"upload at 80", "80", "0", false, slot::but2::upload_battle, ""},
      {"ranking at 59", "59", "0", true, slot::but2::rankings_open, "60级才能查看排行!"},
      {"ranking on a new save", "60", "0", true, slot::but2::rankings_open, "重上一下!"},
      {"ranking at 59 after a reincarnation on a new save", "59", "1", true, slot::but2::rankings_open, "重上一下!"},
      {"ranking at 59 after a reincarnation", "59", "1", false, slot::but2::rankings_open, ""},
  };
  for (const case_t& c : cases) {
    SCOPED_TRACE(c.what);
    d.juse.level = c.level;
    d.lunhui_cs = c.lunhui;
    screen().chongshang = c.new_save ? 0 : 1;
    screen().CanvasGroup_dis(B2(slot::but2::gushen_panel), 0);
    screen().CanvasGroup_dis(B2(slot::but2::rankings_panel), 0);
    const std::size_t before = requests().size();
    const int refusals = c.toast.empty() ? 0 : toasts(c.toast);
    ASSERT_TRUE(B2(c.button)->tap());
    EXPECT_EQ(requests().size(), before + (c.toast.empty() ? 1 : 0));
    if (!c.toast.empty()) {
      EXPECT_EQ(toasts(c.toast), refusals + 1);
    }
    if (platform::button* panel = c.button == slot::but2::gushen_open     ? B2(slot::but2::gushen_panel)
                                  : c.button == slot::but2::rankings_open ? B2(slot::but2::rankings_panel)
                                                                          : nullptr) {
      EXPECT_EQ(shown(panel), c.toast.empty());
    }
  }
}

TEST_F(battlefield, a_search_text_that_would_cut_the_message_is_refused) {
  zhuye& z = screen();
  const std::string refusal = "搜索内容不能含有 | ; [ 这些符号.";
  for (const std::string bad : {"a|b", "名;", "[x"}) {
    SCOPED_TRACE(bad);
    z.arry_Input[slot::input::ranking_search]->value = bad;
    const int refusals = toasts(refusal);
    globe::paihang_style = 0;
    ASSERT_TRUE(B2(slot::but2::ranking_search)->tap());
    EXPECT_EQ(globe::paihang_style, 0);
    globe::paihang_style = 1;
    ASSERT_TRUE(B2(slot::but2::report)->tap());
    EXPECT_EQ(toasts(refusal), refusals + 2);
  }
  EXPECT_FALSE(shown(B2(slot::but2::rankings_panel)));
  EXPECT_TRUE(requests().empty());
}

TEST_F(battlefield, the_ban_request_names_the_zone_of_the_ranking_on_show) {
  fake.on("paihang", "wupai|12|3456;paihang|5|甲[12[3456;");
  ASSERT_TRUE(B2(slot::but2::rankings_open)->tap());
  ASSERT_TRUE(step_until([&] { return screen().qu_int == "5"; }, 3000));
  ASSERT_TRUE(B2(slot::but2::report)->tap());
  EXPECT_EQ(requests().back(), "fenghao|5|0");
}

TEST_F(battlefield, a_duel_from_the_list_to_the_points) {
  zhuye& z = screen();
  std::string list = "gushen|z";
  for (int i = 0; i < 16; ++i) list += "|名" + std::to_string(i) + "[" + std::to_string(i * 10);
  list += "|第1组;";
  fake.on("gushen", list);
  fake.on("pk_click", [](const fake_server::message& m) {
    return m.text == "pk_click|0|3" ? std::string("pk_click|名6;") : std::string("pk_click|no;");
  });
  fake.on("gushen_pk", "gushen_pk|" + opponent() + ";");
  fake.on("gfen", "jieguo_pk;");

  ASSERT_TRUE(B2(slot::but2::gushen_open)->tap());
  ASSERT_TRUE(step_until([&] { return z.arry_text[slot::text::gushen_footer]->value == "第1组"; }, 3000));
  const auto slot_text = [&](std::size_t slot, std::size_t k) {
    return z.list_button_pk[slot]->owner().get_in_children<platform::text>().at(k)->value;
  };
  EXPECT_EQ(slot_text(3, 0), "名6");
  EXPECT_EQ(slot_text(3, 1), "名7");

  ASSERT_TRUE(z.list_button_pk[4]->tap());
  ASSERT_TRUE(step_until([&] { return toasts("这不是你的组!") == 1; }, 3000));
  EXPECT_FALSE(shown(B2(slot::but2::opponent_panel)));
  ASSERT_TRUE(z.list_button_pk[3]->tap());
  ASSERT_TRUE(step_until([&] { return shown(B2(slot::but2::opponent_panel)); }, 3000));
  EXPECT_EQ(z.arry_text[slot::text::opponent_line]->value, "你的战场对手是:【名6】");

  ASSERT_TRUE(B2(slot::but2::gushen_fight)->tap());  // asks in zone 1, as the fight button does
  ASSERT_TRUE(step_until([&] { return globe::bat_sty == "pk"; }, 3000));
  EXPECT_FALSE(shown(B2(slot::but2::opponent_panel)));
  EXPECT_FALSE(shown(B2(slot::but2::gushen_panel)));
  ASSERT_TRUE(step_until([&] { return toasts("胜利,获得3积分!") == 1; }, 3000));
  const auto sent = requests();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "gfen|3"), 1);
}

TEST_F(battlefield, a_won_seat_duel_claims_the_seat) {
  fake.on("gushen_pk2", "gushen_pk2|" + opponent() + "|3;");
  fake.on("xiwei", "xiwei;");
  ASSERT_TRUE(B2(slot::but2::gushen_open)->tap());
  ASSERT_TRUE(B2(slot::but2::seat_fight)->tap());
  ASSERT_TRUE(step_until([&] { return globe::bat_sty == "pk2"; }, 3000));
  EXPECT_EQ(globe::xiwei, "3");
  EXPECT_FALSE(shown(B2(slot::but2::gushen_panel)));
  ASSERT_TRUE(step_until([&] { return shown(B2(slot::but2::seat_panel)); }, 3000));
  std::vector<std::string> claims;
  for (const std::string& t : requests())
    if (t.rfind("xiwei|", 0) == 0) claims.push_back(t);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].rfind("xiwei|3|{", 0), 0u) << claims[0];
  ASSERT_TRUE(B2(slot::but2::seat_panel)->tap());
  EXPECT_FALSE(shown(B2(slot::but2::seat_panel)));
}

}  // namespace
