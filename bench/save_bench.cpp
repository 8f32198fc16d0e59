// Cost of the one-second save: a new save and a large late-game one, split
// into serialise, encipher + Base64 and the atomic file write; what the step
// pays to hand a save to the writer (a copy of the record, beside making its
// text, the other way it could hand it over); a save all the way to disk; and
// the fixed step while the disk takes 200 ms a write.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/game.h"
#include "content/items.h"
#include "content/map.h"
#include "content/tasks.h"
#include "platform/cipher.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "state/globe_state.h"
#include "state/save_files.h"
#include "state/save_repair.h"

namespace {

// A new player's save as the game first writes it: the new save, padded to
// the tables by the repair every save goes through at start-up.
dang first_save() {
  globe::chushihua_ditu();
  globe::chushihua_wupin();
  globe::chushihua_renwu();
  dang d = globe::new_save();
  globe::repair_save(d);
  return d;
}

dang late_game_save() {
  dang d = first_save();
  d.juse.level = "1234";
  d.juse.jy = "123456789.5";
  for (int i = 0; i < 120; ++i) {
    zhuangbei z;
    z.lh_level = "3";
    z.level = std::to_string(200 + i % 10);
    z.pz = std::to_string(i % 5);
    z.hp = "1234567";
    z.atk = "234567";
    z.def = "34567";
    z.sudu = "4567";
    z.shiyong = i < 4 ? "1" : "0";
    z.sty = std::to_string(i % 4);
    z.qianghua = "15";
    for (int t = 0; t < 4; ++t) z.texiao.push_back({std::to_string(t)});
    d.zhuangbei.zb_sz.push_back(std::move(z));
  }
  for (int i = 0; i < 42; ++i) d.chongwu_sz.push_back({std::to_string(i % 9), std::to_string(i), "99", {{"1"}, {"5"}}});
  for (int i = 0; i < 40; ++i) {
    shentong s{"0", std::to_string(i % 6), "29", {}};
    for (int t = 0; t < 6; ++t) s.texiao.push_back({std::to_string(t)});
    d.shentong_sz.push_back(std::move(s));
  }
  for (int i = 0; i < 3; ++i) d.gonghui.chengyuan_sz.push_back({"欧阳明月", "4"});
  for (auto& w : d.wupin.wp_sz) w.count = "2147483000";
  return d;
}

const dang& save_of(int which) {
  static const dang saves[] = {first_save(), late_game_save()};
  return saves[which];
}

void label(benchmark::State& state) { state.SetLabel(state.range(0) == 0 ? "new save" : "late-game save"); }

void bare_dump(benchmark::State& state) {
  const auto j = platform::json::write(save_of(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(j.dump(2));
  label(state);
}

void serialise(benchmark::State& state) {
  const dang& d = save_of(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(JsonSaveLoadModule::to_save_text(d));
  label(state);
}

void encipher(benchmark::State& state) {
  const std::string text = JsonSaveLoadModule::to_save_text(save_of(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(JsonSaveLoadModule::Encrypt(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  label(state);
}

void serialise_and_encipher(benchmark::State& state) {
  const dang& d = save_of(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(JsonSaveLoadModule::Encrypt(JsonSaveLoadModule::to_save_text(d)));
  label(state);
}

std::filesystem::path bench_folder() {
  static const auto folder = [] {
    auto f = std::filesystem::temp_directory_path() / "xianlu-save-bench";
    std::filesystem::create_directories(f);
    platform::files::set_data_folder(f);
    return f;
  }();
  return folder;
}

void file_write(benchmark::State& state) {
  const auto path = bench_folder() / "cundang.json";
  const std::string text =
      JsonSaveLoadModule::Encrypt(JsonSaveLoadModule::to_save_text(save_of(static_cast<int>(state.range(0)))));
  for (auto _ : state) platform::files::write_atomic(path, text);
  label(state);
}

// The two ways the step could hand a save over: a copy of the record (what
// SaveData does) or its text.
void hand_over_copy(benchmark::State& state) {
  const dang& d = save_of(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    dang copy = d;
    benchmark::DoNotOptimize(copy);
  }
  label(state);
}

void hand_over_text(benchmark::State& state) {
  const dang& d = save_of(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(JsonSaveLoadModule::to_save_text(d));
  label(state);
}

// What the step pays for SaveData: the hand-over alone.
void save_on_step(benchmark::State& state) {
  bench_folder();
  globe::cundang_data = save_of(static_cast<int>(state.range(0)));
  for (auto _ : state) JsonSaveLoadModule::SaveData();
  JsonSaveLoadModule::end_run();
  label(state);
}

// A save all the way to disk: hand-over, serialise, encipher, write, fsync.
void save_to_disk(benchmark::State& state) {
  bench_folder();
  globe::cundang_data = save_of(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    JsonSaveLoadModule::SaveData();
    JsonSaveLoadModule::flush();
  }
  JsonSaveLoadModule::end_run();
  label(state);
}

// Fixed steps of a game while every write of a save file takes 200 ms: the
// step must stay well inside the 20 ms of the 50 Hz loop. The counter is the
// slowest step. (The identity and the store login are written once, on the
// main thread, at the first start; they are not saves.)
void step_with_slow_disk(benchmark::State& state) {
  platform::log::set_sink([](platform::log::level, std::string_view) {});
  const auto folder = std::filesystem::temp_directory_path() / "xianlu-save-bench-slow";
  std::filesystem::remove_all(folder);
  app::game_options options;
  options.data_dir = folder;
  options.seed = 1;
  auto g = std::make_unique<app::game>(options);
  platform::clock::set(std::make_shared<platform::step_clock>(g->engine, 1767139200));
  g->engine.step();
  platform::files::set_fault_hook([](platform::files::operation op, const std::filesystem::path& path) {
    if (op == platform::files::operation::write && path.filename().string().starts_with("cundang"))
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return 0;
  });
  double slowest = 0;
  for (auto _ : state) {
    const auto began = std::chrono::steady_clock::now();
    g->engine.step();
    slowest =
        std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
  }
  state.counters["slowest_step_ms"] = slowest;
  g.reset();
  platform::files::set_fault_hook(nullptr);
  platform::clock::set(nullptr);
}

}  // namespace

BENCHMARK(bare_dump)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(serialise)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(encipher)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(serialise_and_encipher)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(file_write)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(hand_over_copy)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(hand_over_text)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_on_step)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_to_disk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(step_with_slow_disk)->Iterations(1000)->Unit(benchmark::kMicrosecond);
