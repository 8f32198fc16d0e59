// Cost of start-up: the map, item and task tables, and loading and repairing a
// large save. The tables' heap use is reported as a counter.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>

#include "content/items_tasks.h"
#include "content/map.h"
#include "platform/files.h"
#include "platform/log.h"
#include "state/globe_state.h"
#include "state/save_files.h"
#include "state/save_repair.h"

namespace {

void build_tables() {
  globe::chushihua_ditu();
  globe::chushihua_wupin();
  globe::chushihua_renwu();
}

void start_up_tables(benchmark::State& state) {
  for (auto _ : state) build_tables();
  globe::ditu_gouzao_sz.clear();
  globe::ditu_gouzao_sz.shrink_to_fit();
  globe::wupin_gouzao_sz.clear();
  globe::wupin_gouzao_sz.shrink_to_fit();
  globe::renwu_gouzao_sz.clear();
  globe::renwu_gouzao_sz.shrink_to_fit();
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

}  // namespace

BENCHMARK(start_up_tables)->Unit(benchmark::kMillisecond);
BENCHMARK(load_and_repair)->Unit(benchmark::kMillisecond);
