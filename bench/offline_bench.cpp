// Offline gains: what the player waits for at the server-time reply after an
// absence (experience, the battles that fit into it with all their drops, the
// save), for 24 hours, 30 days and the longest absence the reply lets through,
// at one battle a second and one every 35 seconds. Beside it, the cost of
// replaying the battles one by one, for scale.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <limits>
#include <string>

#include "app/game.h"
#include "platform/log.h"
#include "screen/zhuye.h"
#include "state/experience.h"
#include "state/globe_state.h"
#include "state/items_drops.h"

namespace {

std::filesystem::path fresh_folder() {
  const auto folder = std::filesystem::temp_directory_path() / "xianlu-offline-bench";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// A late player, so that every drop of a battle is paid: reincarnated twice,
// doubled chances, a guild to level, and an empty bag that the absence fills.
app::game_options options() {
  app::game_options o;
  o.data_dir = fresh_folder();
  o.seed = 1;
  return o;
}

void late_player(int bat_cs) {
  dang& d = globe::cundang_data;
  d.juse.level = "150";
  d.lunhui_cs = "2";
  d.juse.tequan = "2";
  d.yongjiuka = "1";
  d.juse.jy_dan = "300";
  d.juse.ditu_act = "299";
  d.juse.zhandou_cs = std::to_string(bat_cs);
  d.hun_level.at(5) = "30";
  d.hun_level.at(6) = "150";
  d.hun_level.at(7) = "20";
  d.gonghui.level = "1";
  d.gonghui.jy = "0";
  d.gonghui.pz = "3";
  globe::add_gh_jy = 2.4f;
}

void offline_gains(benchmark::State& state) {
  platform::log::set_sink([](platform::log::level, std::string_view) {});
  const auto seconds = static_cast<int>(state.range(0));
  const auto bat_cs = static_cast<int>(state.range(1));
  app::game g(options());
  g.engine.step();
  late_player(bat_cs);
  const dang before = globe::cundang_data;
  for (auto _ : state) {
    state.PauseTiming();
    globe::cundang_data = before;
    state.ResumeTiming();
    g.screen().lixian(seconds);
  }
  state.counters["battles"] = seconds / bat_cs;
  state.counters["guild_level"] = std::stod(globe::cundang_data.gonghui.level);
  state.SetLabel(std::to_string(seconds) + " s away, a battle every " + std::to_string(bat_cs) + " s");
}

// The old way: every battle replayed (24 hours at one battle a second).
void replay_one_by_one(benchmark::State& state) {
  platform::log::set_sink([](platform::log::level, std::string_view) {});
  const auto battles = static_cast<int>(state.range(0));
  app::game g(options());
  g.engine.step();
  late_player(1);
  const dang before = globe::cundang_data;
  for (auto _ : state) {
    state.PauseTiming();
    globe::cundang_data = before;
    state.ResumeTiming();
    for (int i = 0; i < battles; ++i) globe::battle_dl(1, 0, 300);
  }
  state.SetLabel(std::to_string(battles) + " battles replayed");
}

constexpr int day = 86400;
constexpr int longest = std::numeric_limits<int>::max();

}  // namespace

BENCHMARK(offline_gains)
    ->Args({day, 1})
    ->Args({day, 35})
    ->Args({30 * day, 1})
    ->Args({30 * day, 35})
    ->Args({longest, 1})
    ->Args({longest, 35})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(replay_one_by_one)->Arg(day)->Unit(benchmark::kMillisecond)->Iterations(3);
