// Assembles a game in the order the engine would: shared state reset, data
// folder, random seed, scene, then the main screen.
#include "app/game.h"

#include "app/scene_builder.h"
#include "battle/battle_0.h"
#include "platform/files.h"
#include "platform/random.h"
#include "screen/globe_reset.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/save_files.h"

namespace app {

game::game(const game_options& options) {
  globe::reset_for_new_game();
  platform::files::set_data_folder(options.data_dir);
  if (options.seed) platform::random::seed(*options.seed);
  screen_ = &scene.root().add_child("main_screen").add<zhuye>();
  scene.root().add_child("battle_engine").add<battle_0>();
  build_scene(scene, *screen_);
}

game::~game() {
  // The shared state points into this scene; forget it before the scene goes.
  globe::xiting_xinxi = nullptr;
}

void game::save_before_exit() {
  if (globe::time_js != -1) JsonSaveLoadModule::SaveData();
}

}  // namespace app
