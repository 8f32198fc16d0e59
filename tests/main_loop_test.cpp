// Start-up and the main screen's fixed step: the tick gate, toasts, the
// one-second tick with its save and its server messages.
#include <gtest/gtest.h>

#include "online/globe_online.h"
#include "platform/log.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/save_files.h"
#include "support/game_fixture.h"

// Adds nothing to the shared fixture but a suite name. Nothing is running when a test body begins,
// so the tests call start() themselves, and those about stored data call stop() and start() again
// to go through the save file.
class main_loop : public game_fixture {};

TEST_F(main_loop, a_new_player_gets_a_fresh_save_and_a_player_code) {
  start();
  const dang& d = globe::cundang_data;
  EXPECT_EQ(screen().chongshang, 0);
  EXPECT_EQ(globe::time_js, 10);
  EXPECT_EQ(d.juse.level, "1");
  EXPECT_EQ(d.juse.name, "编号9527");
  EXPECT_EQ(d.time.time, 10);
  EXPECT_EQ(d.juse.teshenma.size(), 8u);
  EXPECT_EQ(d.wupin.wp_sz.size(), 13u);
  EXPECT_EQ(d.wupin.wp_sz[1].count, "20");
  EXPECT_EQ(d.juse.boss_time.size(), 84u);
  EXPECT_EQ(d.chengjiu.chengjiu_sz.size(), 69u);
  EXPECT_EQ(d.juse.shenqi.size(), 6u);
  EXPECT_EQ(d.gonghui.pz, "1");
  EXPECT_EQ(text(slot::text::played_time), "时间:0天0时0分10");
  EXPECT_EQ(read_save().juse.name, "编号9527");
}

TEST_F(main_loop, a_stored_player_code_is_kept) {
  start();
  // Copied out before stop(), because the next start() loads the save again. The comparison fails
  // if a start makes a new code while one is already stored.
  const std::string code = globe::cundang_data.juse.teshenma;
  stop();
  start();
  EXPECT_EQ(globe::cundang_data.juse.teshenma, code);
}

TEST_F(main_loop, nothing_ticks_while_the_gate_is_closed) {
  start();
  // A start leaves time_js at 10, as the first test shows; -1 closes the gate. The 200 steps would
  // be enough for several one-second ticks and for the queued toast, so a leak in either shows up.
  globe::time_js = -1;
  globe::queue_toast("waiting");
  const auto clock_before = globe::cundang_data.time.time_sh;
  step(200);
  EXPECT_EQ(globe::xinxi_sz.size(), 1u);
  EXPECT_EQ(globe::cundang_data.time.time_sh, clock_before);
  EXPECT_TRUE(shown_toasts().empty());
}

TEST_F(main_loop, one_toast_a_step_and_the_pool_grows_only_while_all_show) {
  start();
  for (int i = 0; i < 60; ++i) globe::queue_toast("toast " + std::to_string(i));
  // One toast leaves the queue per step, so 59 steps leave one of the 60 waiting. A toast stays up
  // for 120 steps, so the first is still showing when the last appears and none can be reused: the
  // pool has to reach 60.
  step(59);
  EXPECT_EQ(globe::xinxi_sz.size(), 1u);
  step(1);
  EXPECT_TRUE(globe::xinxi_sz.empty());
  ASSERT_EQ(shown_toasts().size(), 60u);
  EXPECT_EQ(shown_toasts().front(), "toast 0");
  step(200);  // every toast has run its course and is free again
  EXPECT_TRUE(shown_toasts().empty());
  globe::queue_toast("again");
  step(1);
  // Still 60 and not 61: with the whole pool hidden, the new toast takes over an existing entry.
  EXPECT_EQ(screen().texts_list.size(), 60u);
  EXPECT_EQ(shown_toasts(), std::vector<std::string>{"again"});
}

TEST_F(main_loop, a_toast_rises_holds_and_hides) {
  start();
  screen().text_dis_f("hi");
  platform::node& toast = screen().texts_list.at(0)->owner();
  // The rise is done by step 79. The toast then holds fully opaque through step 119 (79 + 40) and
  // is hidden by step 120.
  step(79);
  EXPECT_EQ(toast.xform().local_position.y, 475);
  step(40);
  EXPECT_EQ(toast.get<platform::canvas_group>()->alpha, 1);
  step(1);
  EXPECT_EQ(toast.get<platform::canvas_group>()->alpha, 0);
}

TEST_F(main_loop, the_second_tick_saves_and_advances_the_wall_clock) {
  start();
  // 86400 + 3600 + 60 + 1 = 90061, which puts a 1 in each place of the played-time text.
  globe::cundang_data.time.time = 90061;  // 1 day, 1 hour, 1 minute, 1 second
  globe::cundang_data.juse.level = "12";
  step(48);  // the start-up step was the first of the second
  EXPECT_EQ(globe::cundang_data.time.time_sh, 0);
  step(1);
  EXPECT_EQ(globe::cundang_data.time.time_sh, 1);
  EXPECT_EQ(text(slot::text::played_time), "时间:1天1时1分1");
  EXPECT_EQ(read_save().juse.level, "12");
  EXPECT_EQ(read_save().time.time_sh, 0);  // written before the clock moved on
}

TEST_F(main_loop, the_play_time_report_counter_runs_on_before_login) {
  start();
  // The start-up step counts towards the first second, so ticks fall on steps 49, 99 and so on up
  // to 449: nine in 450 steps.
  step(50 * 9);
  EXPECT_EQ(screen().sengjc, 9);
  globe::login_id = 7;
  step(50);
  EXPECT_EQ(screen().sengjc, 0);  // reported at the first tick after login
  globe::jiasu = globe::jiasu_err;
  step(50 * 3);
  EXPECT_EQ(screen().sengjc, 3);  // no report while the server status is not ok
}

TEST_F(main_loop, a_save_marked_minus_two_becomes_unusable_and_is_not_written) {
  start();
  // The mark has to pass through a restart, since it is at start-up that "-2" turns into "-1", the
  // value that blocks saving.
  globe::cundang_data.yundang_cs = "-2";
  globe::cundang_data.juse.level = "50";
  stop();
  const std::string stored = read_file("cundang.json");
  start();
  EXPECT_EQ(globe::cundang_data.yundang_cs, "-1");
  step(50);
  // Toasts leave the queue one per step, so the extra step gives the refusal queued by the tick
  // time to show.
  step(1);
  EXPECT_EQ(read_file("cundang.json"), stored);
  const auto toasts = shown_toasts();  // the tick's save, and those of battles won meanwhile
  ASSERT_FALSE(toasts.empty());
  for (const auto& t : toasts) EXPECT_EQ(t, "这个档已经不能用了!");
}

TEST_F(main_loop, restore_without_a_backup_changes_nothing) {
  start();
  globe::cundang_data.juse.level = "9";
  JsonSaveLoadModule::SaveData();
  const std::string stored = read_file("cundang.json");
  // No SaveData2() call came before, so there is no backup to read. Both the save in memory and
  // the file must stay as they were.
  screen().reload_cundang2();
  EXPECT_EQ(globe::cundang_data.juse.level, "9");
  EXPECT_EQ(read_file("cundang.json"), stored);
}

TEST_F(main_loop, restore_puts_the_backup_in_place_padded) {
  start();
  globe::cundang_data.juse.level = "33";
  // Cut to 5 entries before the backup is written, so the restore meets a list that is too short.
  // It must come back with 13, index 5 being the first padded one, with a count of "0".
  globe::cundang_data.wupin.wp_sz.resize(5);
  JsonSaveLoadModule::SaveData2();
  globe::cundang_data.juse.level = "34";
  screen().reload_cundang2();
  EXPECT_EQ(globe::cundang_data.juse.level, "33");
  EXPECT_EQ(globe::cundang_data.wupin.wp_sz.size(), 13u);
  EXPECT_EQ(globe::cundang_data.wupin.wp_sz[5].count, "0");
  // The restore also rewrites the main save file, so the next start sees level 33 and not 34.
  EXPECT_EQ(read_save().juse.level, "33");
}

TEST_F(main_loop, a_bad_number_in_the_save_stops_the_step_not_the_game) {
  start();
  screen().diaoyu_int = 1;  // a fishing cast reads the rod level
  globe::cundang_data.yugan_level = "12abc";
  step(3);
  // At least one, because the three steps may each try the cast and log the same error.
  EXPECT_GE(log_count(platform::log::level::error, "not a 32-bit number: \"12abc\""), 1);
  // With a readable number back in place, a toast queued now must show on the next step, which
  // proves the loop outlived the error.
  globe::cundang_data.yugan_level = "0";
  globe::queue_toast("still running");
  step(1);
  EXPECT_EQ(shown_toasts(), std::vector<std::string>{"still running"});
}
