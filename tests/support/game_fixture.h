// A whole game in a temporary data folder: seeded random, a wall clock that
// starts at a fixed second and moves 20 ms a step, stepped headless, with the
// log captured. Tests set up files first, then start().
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/game.h"
#include "online/link.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "screen/slots.h"
#include "state/records.h"

class zhuye;

class game_fixture : public ::testing::Test {
 protected:
  static constexpr std::int64_t start_time = 1767139200;  // 2026-12-31 08:00 in Asia/Shanghai

  game_fixture();
  ~game_fixture() override;

  // Makes the game (the engine calls start at the first step).
  void make_game();
  // Makes the game and runs its first step, so start-up is done.
  void start();
  void step(int n = 1);
  // Steps, letting other threads (the network) run between steps, until done
  // holds; false after max_steps or 10 s of wall time.
  bool step_until(const std::function<bool()>& done, int max_steps);
  // Ends the game as the player would close it, keeping the data folder.
  void stop();
  // From now on the wall clock stands still (it moves only through `clock`).
  void freeze_clock();

  zhuye& screen();
  // The short names the screen tests read the game by: the save record in
  // play, the screen, a button of arry_but or arry_but2, a text of arry_text.
  static dang& save();
  zhuye& z() { return screen(); }
  platform::button* B(slot::but_slot i);
  platform::button* B2(slot::but2_slot i);
  const std::string& text(slot::text_slot i);
  // The k-th text under a control's node, in scene order.
  static std::string text_in(const platform::node& n, std::size_t k = 0);
  static std::string text_in(const platform::component* c, std::size_t k = 0) { return text_in(c->owner(), k); }
  // Every text under a control's node, in scene order.
  static std::vector<std::string> texts_in(const platform::node& n);
  static std::vector<std::string> texts_in(const platform::component* c) { return texts_in(c->owner()); }
  std::filesystem::path data_path(const std::string& name) const { return data_dir_ / name; }
  void write_file(const std::string& name, const std::string& content) const;
  // Reads and existence checks first wait for the saves handed to the writer.
  std::string read_file(const std::string& name) const;
  bool has_file(const std::string& name) const;
  // The save record in the data folder, deciphered and parsed.
  dang read_save(const std::string& name = "cundang.json") const;
  // The texts of the toasts on show, oldest first.
  std::vector<std::string> shown_toasts();
  // The newest toast on show, "" when none.
  std::string last_toast();
  // A panel or button is on show when its canvas group is fully visible.
  static bool shown(const platform::node& n);
  static bool shown(const platform::button* b) { return shown(b->owner()); }
  // How many of the buttons are on show.
  static int shown_count(const std::vector<platform::button*>& buttons);
  // Log lines of a level that contain the text.
  int log_count(platform::log::level lv, const std::string& part) const;

  std::shared_ptr<platform::fixed_clock> clock = std::make_shared<platform::fixed_clock>(start_time);
  std::unique_ptr<app::game> game;
  // The log so far, copied (network threads log while a test reads).
  using log_line = std::pair<platform::log::level, std::string>;
  std::vector<log_line> log_lines() const;
  void clear_log();
  // The store stand-in of the next make_game. By default the profile cannot be
  // had, so the game gets no network identity and never opens a socket; tests
  // of the login turn fail_profile off.
  platform::store_settings store{.fail_profile = true};
  // The server link of the next make_game (tests with a fake server set its port).
  online::link_settings server;
  // The ad service of the next make_game.
  platform::ad_settings ads;
  // The scene's tables of the next make_game.
  std::vector<app::scene_rows::table> scene = app::scene_tables();

 private:
  std::filesystem::path data_dir_;
  mutable std::mutex log_mutex_;
  std::vector<log_line> log_lines_;
};
