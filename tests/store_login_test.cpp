// The store login (remembered or interactive, failing profile), the identity
// check's results, the review page, and the system buttons: chat-group link,
// copying the player code, quitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/table_reset.h"
#include "content/tasks.h"
#include "online/globe_online.h"
#include "platform/store_sdk.h"
#include "platform/system.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "support/game_fixture.h"

// Drives the game through its store login and its system buttons, and checks what reaches the log,
// the global state, the save, the clipboard and the toasts. A test that scripts the store does so
// before start(), then calls step() because the answers arrive only in the steps after start-up.
// Tests that run several cases call start() and stop() once per case, so each case begins from a
// fresh game.
class store_login : public game_fixture {
 protected:
  // The login takes a few steps: token, login, profile, fetched profile.
  static constexpr int answer_steps = 6;

  // Must run before start() to matter for that login. The id goes into the JSON unescaped, so it
  // may not contain quotes or backslashes.
  void remember_login(const std::string& open_id) {
    write_file(platform::store::login::remembered_file, R"({"open_id": ")" + open_id + R"("})");
  }
  // Compares whole lines, not substrings, and ignores the other half of each log entry.
  bool logged(const std::string& line) const {
    const auto lines = log_lines();
    return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.second == line; });
  }
};

TEST_F(store_login, a_remembered_login_gives_the_identity_without_asking) {
  // The identity is only taken over once the profile is fetched; with a failing profile tapId
  // would stay empty.
  store.fail_profile = false;
  remember_login("remembered0001");
  start();
  step(answer_steps);
  const auto lines = log_lines();
  // Gives the first matching line, or end() when there is none. All calls search the same copy of
  // the log, so two results can be compared by position.
  const auto at = [&](const std::string& line) {
    return std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.second == line; });
  };
  ASSERT_NE(at(store.client_id), lines.end());
  EXPECT_LT(at(store.client_id), at("已登录"));
  EXPECT_FALSE(logged("当前未登录"));
  EXPECT_EQ(globe::tapId, "remembered0001");
}

TEST_F(store_login, the_interactive_login_is_remembered_for_the_next_start) {
  store.fail_profile = false;
  start();
  step(answer_steps);
  EXPECT_TRUE(logged("当前未登录"));
  EXPECT_FALSE(logged("已登录"));
  // Copied, because the global is emptied below before the second start.
  const std::string first = globe::tapId;
  EXPECT_EQ(first.size(), 24u);
  EXPECT_NE(read_file(platform::store::login::remembered_file).find(first), std::string::npos);
  stop();
  // Without clearing the log, the first run's "当前未登录" would fail the check after the second start.
  clear_log();
  // Emptied so that the id found after the restart must come from the remembered file.
  globe::tapId = "";
  start();
  step(answer_steps);
  EXPECT_TRUE(logged("已登录"));
  EXPECT_FALSE(logged("当前未登录"));
  EXPECT_EQ(globe::tapId, first);
}

TEST_F(store_login, without_a_profile_the_game_stays_offline) {
  const struct {
    const char* what;
    bool fail_login, fail_profile;
    bool exception_logged;
  } cases[] = {
      {"the login is refused", true, false, true},
      {"the profile cannot be had", false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The counts below are exact, so lines from the previous case must be gone.
    clear_log();
    store.fail_login = c.fail_login;
    store.fail_profile = c.fail_profile;
    start();
    step(answer_steps);
    EXPECT_EQ(globe::tapId, "");
    // Only the refused login logs the exception, while both cases end with the same warning.
    EXPECT_EQ(log_count(platform::log::level::info, "encounter exception:3 message:login refused"),
              c.exception_logged ? 1 : 0);
    EXPECT_EQ(log_count(platform::log::level::warning, "store login stopped: no profile"), 1);
    stop();
  }
}

TEST_F(store_login, identity_check_results) {
  const struct {
    int code;
    const char* age_line;  // arry_text[slot::text::fish_bonus_detail]
    const char* message;  // arry_text[slot::text::identity_message], shown on arry_but[slot::but::identity_notice] when
                          // not empty
  } cases[] = {
      {500, "玩家年龄:18", ""},
      {1000, "", "退出账号"},
      {1001, "", "点击切换账号按钮"},
      {1030, "", "未成年玩家无法进入游戏"},
      {1095, "", "未成年允许游戏弹窗"},
      {9002, "", "实名过程中点击了关闭实名窗"},
      {501, "", ""},  // any other code changes nothing
  };
  // Code 501 runs after cases that set a message and still expects empty texts, so the loop also
  // relies on a restart clearing them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    store.identity_result = c.code;
    start();
    step();
    EXPECT_EQ(text(slot::text::fish_bonus_detail), c.age_line);
    EXPECT_EQ(text(slot::text::identity_message), c.message);
    // A non-empty message must come with a visible panel: code 1030 shows it, code 500 fills only
    // the age line and leaves it hidden.
    EXPECT_EQ(shown(screen().arry_but[slot::but::identity_notice]), *c.message != '\0');
    stop();
  }
}

TEST_F(store_login, no_answer_arrives_during_the_start_up_step) {
  store.fail_profile = false;
  store.identity_result = 1030;
  remember_login("remembered0002");
  start();
  // Proves that start-up has completed, so the empty results below mean that the answers are still
  // to come.
  ASSERT_TRUE(screen().start_finished);
  EXPECT_EQ(globe::tapId, "");
  EXPECT_FALSE(logged("已登录"));
  EXPECT_FALSE(shown(screen().arry_but[slot::but::identity_notice]));
  step(answer_steps);
  EXPECT_EQ(globe::tapId, "remembered0002");
  EXPECT_TRUE(shown(screen().arry_but[slot::but::identity_notice]));
}

TEST_F(store_login, the_review_page_counts_for_the_task_and_logs_when_it_opens) {
  start();
  // No task of the table waits for the review page, so the current one is made to.
  renwu_gouzao& task = globe::task_for_test(static_cast<std::size_t>(globe::zint(globe::cundang_data.renwu.id)));
  task.act_1 = "7";
  task.act_2 = "-1";
  globe::cundang_data.renwu.sz = "0";
  screen().caidan_dis(menu_page::activities);  // the settings of the activity page
  ASSERT_TRUE(screen().arry_but[slot::but::review]->tap());
  EXPECT_EQ(globe::cundang_data.renwu.sz, "1");
  // Reads the save back with no step in between: the tap itself must have stored the new count.
  EXPECT_EQ(read_save().renwu.sz, "1");
  EXPECT_FALSE(logged("打开游戏评论区成功"));  // the store answers later
  step();
  EXPECT_TRUE(logged("打开游戏评论区成功"));
  step(2);
  const auto toasts = shown_toasts();
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), "已打开链接:https://store.xianlu.example/app/218736/review"),
            toasts.end());
}

TEST_F(store_login, the_copy_button_copies_the_player_code_and_the_identity) {
  start();
  screen().caidan_dis(menu_page::activities);  // the settings of the activity page
  // Fixed values for both halves make the copied string predictable: the code, then "id:", then
  // the identity.
  screen().arry_text[slot::text::player_code_line]->value = "AbCd12340";
  globe::tapId = "openid42";
  ASSERT_TRUE(screen().arry_but[slot::but::copy_code]->tap());
  EXPECT_EQ(platform::system::clipboard(), "AbCd12340id:openid42");
  step(10);
  EXPECT_EQ(shown_toasts(), std::vector<std::string>{"已复制:AbCd12340id:openid42"});
}

TEST_F(store_login, the_chat_group_button_opens_the_invite_page) {
  start();
  screen().caidan_dis(menu_page::activities);  // the settings of the activity page
  ASSERT_TRUE(screen().arry_but[slot::but::join_group]->tap());
  step(10);
  const auto toasts = shown_toasts();
  ASSERT_EQ(toasts.size(), 1u);
  const std::string prefix = "已打开链接:https://";
  // rfind from position 0 can match only at the start, so this tests for a prefix.
  ASSERT_EQ(toasts[0].rfind(prefix, 0), 0u);
  const std::string url = toasts[0].substr(prefix.size());
  const std::size_t query = url.find('?');
  ASSERT_NE(query, std::string::npos);
  // The path runs from the first slash after the host up to the question mark.
  EXPECT_EQ(url.substr(url.find('/'), query - url.find('/')), "/cgi-bin/qm/qr");
  // The query's keys in their order, with the key lengths the invite page expects.
  std::vector<std::pair<std::string, std::string>> params;
  // Each round takes one key=value pair up to the next '&' or the end. After the last pair, at
  // becomes size + 1 and the loop ends; a trailing '&' would add an empty pair and break the count
  // of 5.
  for (std::size_t at = query + 1; at <= url.size();) {
    std::size_t end = url.find('&', at);
    if (end == std::string::npos) end = url.size();
    const std::string p = url.substr(at, end - at);
    params.emplace_back(p.substr(0, p.find('=')), p.substr(p.find('=') + 1));
    at = end + 1;
  }
  ASSERT_EQ(params.size(), 5u);
  EXPECT_EQ(params[0], (std::pair<std::string, std::string>{"_wv", "1027"}));
  EXPECT_EQ(params[1].first, "k");
  EXPECT_EQ(params[1].second.size(), 32u);
  EXPECT_EQ(params[2].first, "authKey");
  EXPECT_EQ(params[2].second.size(), 66u);
  EXPECT_EQ(params[3], (std::pair<std::string, std::string>{"noverify", "0"}));
  EXPECT_EQ(params[4].first, "group_code");
  EXPECT_FALSE(params[4].second.empty());
}

TEST_F(store_login, the_quit_buttons_stop_the_engine) {
  store.identity_result = 1030;  // the check's message panel quits when tapped
  // Each button gets its own run, since the first tap already leaves a stop request on the engine.
  for (const slot::but_slot b : {slot::but::identity_notice, slot::but::quit}) {
    SCOPED_TRACE(b.number);
    start();
    step();
    // Checked before the tap, so that the request seen afterwards is the button's doing.
    ASSERT_FALSE(game->engine.stop_requested());
    screen().caidan_dis(menu_page::activities);  // the quit button of the settings
    ASSERT_TRUE(screen().arry_but[b]->tap());
    EXPECT_TRUE(game->engine.stop_requested());
    stop();
  }
}
