// A whole game: the data folder, the scene with its controls, the main screen
// and the engine that runs them. main() and the tests assemble it the same way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/scene_builder.h"
#include "online/link.h"
#include "platform/ad_sdk.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "platform/store_sdk.h"
#include "state/save_files.h"

class zhuye;

namespace app {

struct game_options {
  std::filesystem::path data_dir;
  std::optional<std::uint64_t> seed;
  platform::store_settings store;
  online::link_settings server;
  platform::ad_settings ads;
  // The tables the scene is built from; a test hands in wrong ones to see the start refuse them.
  std::vector<scene_rows::table> scene = scene_tables();
};

class game {
  // Taken first, before anything is read, cleaned or logged, and dropped last.
  platform::files::folder_lock lock_;

 public:
  // Throws platform::files::folder_lock::busy when another game holds the data
  // folder (and failed when it cannot be locked); nothing is touched then.
  explicit game(const game_options& options);
  game(const game&) = delete;
  game& operator=(const game&) = delete;
  ~game();

  platform::scene scene;
  platform::engine engine{scene};
  zhuye& screen() { return *screen_; }

  // The start-up: the first step, which runs the main screen's start, unless
  // the scene has a mistake, when no step runs at all. False when the game
  // cannot be played; the player has been told why in one notice, which
  // names the mistake or the log file that tells why.
  bool start_up(const std::filesystem::path& log_file);

  // The last save before the program ends (once a save record is in place),
  // and what became of it once it is settled.
  JsonSaveLoadModule::settled save_before_exit();

 private:
  zhuye* screen_ = nullptr;
  std::optional<std::string> scene_mistake_;  // what is wrong in the scene's tables
};

}  // namespace app
