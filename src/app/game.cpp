// Assembles a game in the order the engine would: shared state reset, data
// folder, random seed, scene, then the main screen.
#include "app/game.h"

#include <cstring>

#include "app/scene_builder.h"
#include "battle/battle_0.h"
#include "online/globe_online.h"
#include "online/link.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/system.h"
#include "screen/globe_reset.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/save_files.h"

namespace app {

game::game(const game_options& options) : lock_(options.data_dir) {
  globe::reset_for_new_game();
  platform::files::set_data_folder(options.data_dir);
  // A folder this user cannot write is locked all the same and played in,
  // with saving off; the player is told why, on the terminal and the page.
  if (const int why = lock_.unwritable()) {
    const std::string reason = "the data folder " + platform::log::shortened(options.data_dir.string()) +
                               " cannot be written (" + std::strerror(why) + ")";
    JsonSaveLoadModule::turn_saving_off(JsonSaveLoadModule::main_save_name, reason);
    JsonSaveLoadModule::turn_saving_off(JsonSaveLoadModule::backup_save_name, reason);
    platform::log::notice(platform::log::level::error, reason + "; the game plays on and saves nothing in this run");
    engine.post([this] { screen_->text_dis_f(std::string(JsonSaveLoadModule::folder_read_only_text)); });
  }
  // What the writes of an earlier run left when it was killed in the middle.
  if (const int removed = platform::files::remove_leftover_temporaries(
          options.data_dir, {JsonSaveLoadModule::main_save_name, JsonSaveLoadModule::backup_save_name,
                             JsonSaveLoadModule::identity_name, platform::store::login::remembered_file}))
    platform::log::info("removed " + std::to_string(removed) + " unfinished temporary file(s) of an earlier run");
  if (options.seed) platform::random::seed(*options.seed);
  // The store answers on the main thread; the device's links and copies show on the page.
  platform::store::configure(
      options.store, [this](std::function<void()> job) { engine.post(std::move(job)); }, options.data_dir);
  platform::system::set_hooks({
      .url_opened = [](const std::string& url) { globe::queue_toast("已打开链接:" + url); },
      .text_copied = [](const std::string& text) { globe::queue_toast("已复制:" + text); },
      .quit = [this] { engine.request_stop(); },
  });
  // The network threads hand what needs the save record to the main thread.
  globe::configure_link(options.server);
  platform::ads::configure(options.ads, [this](std::function<void()> job) { engine.post(std::move(job)); });
  globe::post_to_main = [this](std::function<void()> job) { engine.post(std::move(job)); };
  screen_ = &scene.root().add_child("main_screen").add<zhuye>();
  // A failing save is told at once on the main thread, never through the toast
  // queue that a flood of server messages can fill.
  JsonSaveLoadModule::set_write_notice(
      [this](const std::string& text) { engine.post([this, text] { screen_->text_dis_f(text); }); });
  scene.root().add_child("battle_engine").add<battle_0>();
  // A mistake in the tables is told once the log file is open, by start_up.
  try {
    build_scene(scene, *screen_, options.scene);
  } catch (const scene_mistake& e) {
    scene_mistake_ = e.what();
  }
}

bool game::start_up(const std::filesystem::path& log_file) {
  namespace log = platform::log;
  if (scene_mistake_) {
    log::notice(log::level::error, "start-up failed: " + *scene_mistake_);
    return false;
  }
  engine.step();
  if (screen_->start_finished) return true;
  log::notice(log::level::error, "start-up failed; the log file " + log::shortened(log_file.string()) +
                                     " tells why (or run with --verbose)");
  return false;
}

game::~game() {
  // The last save on disk before anything goes; the folder lock goes last.
  JsonSaveLoadModule::end_run();
  JsonSaveLoadModule::set_write_notice(nullptr);
  // No network thread may post to this engine once it is gone.
  globe::stop_link();
  globe::post_to_main = nullptr;
  // The shared state points into this scene; forget it before the scene goes.
  globe::xiting_xinxi = nullptr;
  platform::store::reset();
  platform::ads::reset();
  platform::system::reset();
}

JsonSaveLoadModule::settled game::save_before_exit() {
  // The server link ends first, so that its news (a server that does not
  // answer, the count of a flood the log left out) never comes after the lines
  // that say what became of the save.
  globe::stop_link();
  platform::log::tell_left_out();
  if (globe::time_js != -1) JsonSaveLoadModule::SaveData();
  return JsonSaveLoadModule::settle(JsonSaveLoadModule::main_save_name);
}

}  // namespace app
