// Cost of start-up: the map, item and task tables, and loading and repairing a
// large save (the tables' heap use is reported as a counter); a whole game
// from its making to the end of its first step, from a new and from a large
// late save; the program from start to exit beside a bare process start; and
// an hour of game (180,000 steps) from a new save against the wall clock.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "content/items.h"
#include "content/map.h"
#include "content/table_reset.h"
#include "content/tasks.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "state/globe_state.h"
#include "state/save_files.h"
#include "state/save_repair.h"

extern char** environ;

namespace {

void build_tables() {
  globe::chushihua_ditu();
  globe::chushihua_wupin();
  globe::chushihua_renwu();
}

void start_up_tables(benchmark::State& state) {
  for (auto _ : state) build_tables();
  globe::clear_built_tables();
  const auto before = mallinfo2().uordblks;
  build_tables();
  state.counters["table_heap_bytes"] = static_cast<double>(mallinfo2().uordblks - before);
}

// A late-game save: a full bag, every pet, forty divine arts.
dang large_save() {
  dang d = globe::new_save();
  for (int i = 0; i < 120; ++i) {
    zhuangbei z;
    z.level = "200", z.pz = "4", z.hp = "13000", z.atk = "3000", z.def = "1000", z.sudu = "1000";
    z.shiyong = i < 4 ? "1" : "0", z.sty = std::to_string(i % 4);
    z.texiao = {{"0"}, {"1"}, {"2"}, {"3"}};
    d.zhuangbei.zb_sz.push_back(z);
  }
  for (int i = 0; i < 42; ++i) d.chongwu_sz.push_back({"8", std::to_string(i), "100", {{"0"}, {"5"}}});
  for (int i = 0; i < 40; ++i) d.shentong_sz.push_back({"0", std::to_string(i % 6), "29", {{"1"}, {"2"}, {"3"}}});
  return d;
}

void load_and_repair(benchmark::State& state) {
  platform::log::set_sink([](platform::log::level, std::string_view) {});
  const auto folder = std::filesystem::temp_directory_path() / "xianlu-startup-bench";
  std::filesystem::create_directories(folder);
  platform::files::set_data_folder(folder);
  build_tables();
  globe::cundang_data = large_save();
  JsonSaveLoadModule::SaveData();
  for (auto _ : state) {
    auto loaded = JsonSaveLoadModule::LoadData(JsonSaveLoadModule::main_save_name);
    globe::repair_save(*loaded.record);
    benchmark::DoNotOptimize(loaded);
  }
}

const char* save_label(std::int64_t which) { return which == 0 ? "new save" : "large late save"; }

app::game_options options_for(const std::filesystem::path& folder) {
  app::game_options o;
  o.data_dir = folder;
  o.seed = 1;
  return o;
}

std::filesystem::path fresh_folder(std::int64_t which) {
  const auto folder = std::filesystem::temp_directory_path() / "xianlu-startup-bench-game";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  if (which == 1) {
    // A player's folder: the files of the first start are there (the identity
    // and the store login are written once, then only read).
    {
      app::game first(options_for(folder));
      first.engine.step();
    }
    globe::cundang_data = large_save();
    JsonSaveLoadModule::SaveData();
    JsonSaveLoadModule::end_run();
  }
  return folder;
}

// From making the game to the end of its first step (the start-up), in process.
void start_up_to_first_step(benchmark::State& state) {
  platform::log::set_sink([](platform::log::level, std::string_view) {});
  for (auto _ : state) {
    state.PauseTiming();
    const auto folder = fresh_folder(state.range(0));
    state.ResumeTiming();
    auto g = std::make_unique<app::game>(options_for(folder));
    g->engine.step();
    state.PauseTiming();
    g.reset();  // the writer finishes the start-up save here
    state.ResumeTiming();
  }
  state.SetLabel(save_label(state.range(0)));
}

// The program from its start to its exit, waited for.
double run_program_ms(const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(XIANLU_BINARY)};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const auto began = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, XIANLU_BINARY, &quiet, nullptr, argv.data(), environ) == 0) waitpid(pid, nullptr, 0);
  const auto took = std::chrono::steady_clock::now() - began;
  posix_spawn_file_actions_destroy(&quiet);
  return std::chrono::duration<double, std::milli>(took).count();
}

// "--version" is the bare process start: the same program, loaded and ended.
double bare_start_ms() {
  static const double ms = [] {
    double best = 1e9;
    for (int i = 0; i < 20; ++i) best = std::min(best, run_program_ms({"--version"}));
    return best;
  }();
  return ms;
}

// The program started on a data folder, its start-up run, its last save
// written, ended; the counter is its time over that of a bare start.
void program_start_up(benchmark::State& state) {
  const double bare = bare_start_ms();
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto folder = fresh_folder(state.range(0));
    state.ResumeTiming();
    const double ms = run_program_ms({"--headless", "--steps", "1", "--data-dir", folder.string()});
    total += ms;
    state.SetIterationTime(ms / 1000);
  }
  state.counters["bare_start_ms"] = bare;
  state.counters["times_bare_start"] = total / static_cast<double>(state.iterations()) / bare;
  state.SetLabel(save_label(state.range(0)));
}

// An hour of game from a new save, as "--steps 180000" runs it, to the last
// save on disk. The same hour with saving off gives the share spent saving.
double hour_of_game_seconds(bool saving) {
  const auto folder = fresh_folder(0);
  const auto began = std::chrono::steady_clock::now();
  {
    app::game g(options_for(folder));
    platform::clock::set(std::make_shared<platform::step_clock>(g.engine, 1767139200));
    if (!saving) JsonSaveLoadModule::turn_saving_off(JsonSaveLoadModule::main_save_name);
    g.engine.step(180000);
    g.save_before_exit();
    platform::clock::set(nullptr);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

void hour_of_game(benchmark::State& state) {
  platform::log::set_sink([](platform::log::level, std::string_view) {});
  double with = 0, without = 0;
  for (auto _ : state) {
    const double s = hour_of_game_seconds(true);
    with += s;
    state.SetIterationTime(s);
    without += hour_of_game_seconds(false);
  }
  state.counters["times_real_time"] = 3600 * static_cast<double>(state.iterations()) / with;
  state.counters["saving_share"] = (with - without) / with;
  state.SetLabel("new save");
}

}  // namespace

BENCHMARK(start_up_tables)->Unit(benchmark::kMillisecond);
BENCHMARK(load_and_repair)->Unit(benchmark::kMillisecond);
BENCHMARK(start_up_to_first_step)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(program_start_up)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(hour_of_game)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
