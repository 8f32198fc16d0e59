// Headless game speed: one hour of game time (180,000 fixed steps) of main
// loop and battles together, saves included, for a new save and a mid-game
// save; beside it, the saves of that hour alone.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "state/globe_state.h"
#include "state/save_files.h"
#include "state/save_repair.h"

namespace {
constexpr int hour_of_steps = 180000;

std::filesystem::path fresh_folder() {
  const auto folder = std::filesystem::temp_directory_path() / "xianlu-battle-bench";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// The game on a folder, seeded so that every run fights the same battles.
app::game_options options_for(const std::filesystem::path& folder) {
  app::game_options o;
  o.data_dir = folder;
  o.seed = 1;
  return o;
}

// A player a few weeks in: level 120 on stage 150, with worn equipment.
void write_mid_game_save(const std::filesystem::path& folder) {
  app::game g(options_for(folder));
  g.engine.step();
  dang& d = globe::cundang_data;
  d.juse.level = "120";
  d.juse.ditu_in = "150";
  d.max_ditu_int = "150";
  for (int slot = 0; slot < 4; ++slot) {
    zhuangbei z;
    z.level = "120", z.pz = "3", z.atk = "1500", z.hp = "6500", z.def = "500", z.sudu = "500";
    z.shiyong = "1", z.sty = std::to_string(slot), z.texiao = {{"0"}, {"1"}};
    d.zhuangbei.zb_sz.push_back(z);
  }
  for (auto& w : d.wupin.wp_sz) w.count = "100000";
  JsonSaveLoadModule::SaveData();
}

void hour_of_play(benchmark::State& state) {
  platform::log::set_sink([](platform::log::level, std::string_view) {});
  for (auto _ : state) {
    state.PauseTiming();
    const auto folder = fresh_folder();
    if (state.range(0) == 1) write_mid_game_save(folder);
    app::game g(options_for(folder));
    platform::clock::set(std::make_shared<platform::step_clock>(g.engine, 1767139200));
    state.ResumeTiming();
    g.engine.step(hour_of_steps);
    state.PauseTiming();
    state.counters["level"] = std::stod(globe::cundang_data.juse.level);
    platform::clock::set(nullptr);
    state.ResumeTiming();
  }
  state.SetLabel(state.range(0) == 0 ? "new save" : "mid-game save");
}

// The saves of an hour alone: the per-second save and one per battle won.
void saves_of_an_hour(benchmark::State& state) {
  platform::log::set_sink([](platform::log::level, std::string_view) {});
  const auto folder = fresh_folder();
  platform::files::set_data_folder(folder);
  globe::cundang_data = globe::new_save();
  for (auto _ : state)
    for (int i = 0; i < state.range(0); ++i) JsonSaveLoadModule::SaveData();
  state.SetLabel(std::to_string(state.range(0)) + " saves");
}

}  // namespace

BENCHMARK(hour_of_play)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(saves_of_an_hour)->Arg(3600)->Arg(7151)->Unit(benchmark::kMillisecond)->Iterations(1);
