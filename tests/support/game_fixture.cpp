// The test game: temporary data folder, seed 1, fixed clock, captured log.
#include "support/game_fixture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/files.h"
#include "platform/json.h"
#include "screen/globe_reset.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/save_files.h"

// The constructor sets clock, log sink and data folder before any game exists, so files written by
// a test and the game's start-up both find them ready.
game_fixture::game_fixture() {
  // mkdtemp overwrites the X's in this string, so it must be writable, and afterwards it holds the
  // real folder name.
  std::string pattern = (std::filesystem::temp_directory_path() / "xianlu-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  data_dir_ = pattern;
  platform::clock::set(clock);
  // The sink captures this, so the destructor has to remove it before the members go; the lock is
  // there because network threads log too.
  platform::log::set_sink([this](platform::log::level lv, std::string_view text) {
    std::lock_guard lock(log_mutex_);
    log_lines_.emplace_back(lv, std::string(text));
  });
  platform::files::set_data_folder(data_dir_);
}

game_fixture::~game_fixture() {
  platform::clock::set(clock);  // not the clock of the engine about to go
  game.reset();
  // A save handed over without a game (or after stop) is on disk before the
  // log sink and the folder go.
  JsonSaveLoadModule::end_run();
  globe::reset_for_new_game();
  platform::log::set_sink(nullptr);
  platform::clock::set(nullptr);
  // With an error code remove_all reports a failure instead of throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(data_dir_, ec);
}

// Tests change store, server, ads and scene before this call. Call stop() first if a game is
// running: the assignment constructs the new game before it destroys the old one.
void game_fixture::make_game() {
  game = std::make_unique<app::game>(app::game_options{
      .data_dir = data_dir_, .seed = 1, .store = store, .server = server, .ads = ads, .scene = scene});
  // The wall clock moves 20 ms a step, as in play, from a fixed start.
  platform::clock::set(std::make_shared<platform::step_clock>(game->engine, start_time));
}

void game_fixture::freeze_clock() {
  // The order matters: now() must still read the running clock. After the switch it would return
  // the fixed clock's own old time.
  clock->set(platform::clock::now());
  platform::clock::set(clock);
}

// A failed ASSERT returns from start() only; the calling test runs on unless it checks
// HasFatalFailure().
void game_fixture::start() {
  make_game();
  // The start main() makes: a game that cannot start fails the test here, saying why.
  ASSERT_TRUE(game->start_up(data_path("xianlu.log")));
}

void game_fixture::step(int n) { game->engine.step(n); }

// The condition is checked before each step and once more after the last, so one that already
// holds costs no step, even with max_steps 0.
bool game_fixture::step_until(const std::function<bool()>& done, int max_steps) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int i = 0; i < max_steps && std::chrono::steady_clock::now() < give_up; ++i) {
    if (done()) return true;
    step();
    // The pause also sets a floor on the time: 3000 steps take at least 3 of the 10 seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

void game_fixture::stop() {
  game->save_before_exit();
  // The step clock was made from this game's engine, so it is replaced before the engine goes.
  platform::clock::set(clock);
  game.reset();
}

zhuye& game_fixture::screen() { return game->screen(); }

// The record is a global, so unlike screen() this needs no game.
dang& game_fixture::save() { return globe::cundang_data; }

platform::button* game_fixture::B(slot::but_slot i) { return screen().arry_but[i]; }

platform::button* game_fixture::B2(slot::but2_slot i) { return screen().arry_but2[i]; }

const std::string& game_fixture::text(slot::text_slot i) { return screen().arry_text[i]->value; }

std::string game_fixture::text_in(const platform::node& n, std::size_t k) {
  return n.get_in_children<platform::text>().at(k)->value;
}

std::vector<std::string> game_fixture::texts_in(const platform::node& n) {
  std::vector<std::string> out;
  for (const platform::text* t : n.get_in_children<platform::text>()) out.push_back(t->value);
  return out;
}

void game_fixture::write_file(const std::string& name, const std::string& content) const {
  std::ofstream(data_path(name), std::ios::binary) << content;
}

std::string game_fixture::read_file(const std::string& name) const {
  JsonSaveLoadModule::flush();
  // A file that is missing reads as "", the same as an empty one.
  std::ifstream in(data_path(name), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool game_fixture::has_file(const std::string& name) const {
  JsonSaveLoadModule::flush();
  return std::filesystem::exists(data_path(name));
}

dang game_fixture::read_save(const std::string& name) const {
  const auto plain = JsonSaveLoadModule::Decrypt(read_file(name));
  if (!plain) throw std::runtime_error(name + " does not decipher");
  return platform::json::parse<dang>(*plain);
}

std::vector<std::string> game_fixture::shown_toasts() {
  std::vector<std::string> out;
  // Only a toast with alpha exactly 1 counts; one at 0.9 is left out. Its words come from the
  // second text under its node.
  for (platform::text* toast : screen().texts_list)
    if (toast->owner().get<platform::canvas_group>()->alpha == 1)
      out.push_back(toast->owner().get_in_children<platform::text>().at(1)->value);
  return out;
}

std::string game_fixture::last_toast() {
  const auto toasts = shown_toasts();
  return toasts.empty() ? "" : toasts.back();
}

bool game_fixture::shown(const platform::node& n) { return n.get<platform::canvas_group>()->alpha == 1; }

int game_fixture::shown_count(const std::vector<platform::button*>& buttons) {
  return static_cast<int>(
      std::count_if(buttons.begin(), buttons.end(), [](const platform::button* b) { return shown(b); }));
}

std::vector<game_fixture::log_line> game_fixture::log_lines() const {
  std::lock_guard lock(log_mutex_);
  return log_lines_;
}

void game_fixture::clear_log() {
  std::lock_guard lock(log_mutex_);
  log_lines_.clear();
}

// Counts lines, not occurrences: a line holding the part twice adds one, and an empty part matches
// every line of the level.
int game_fixture::log_count(platform::log::level lv, const std::string& part) const {
  int n = 0;
  std::lock_guard lock(log_mutex_);
  for (const auto& [level, text] : log_lines_)
    if (level == lv && text.find(part) != std::string::npos) ++n;
  return n;
}
