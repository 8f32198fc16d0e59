// Cost of the page on the game: building the visible-scene JSON, and the
// fixed step with and without a page polling the scene.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "app/game.h"
#include "app/scene_view.h"
#include "app/web_front.h"
#include "platform/log.h"

namespace {

// The game's scene, grown to the size the full screen will have: 40 panels of
// ten controls each beside what the game has now.
std::unique_ptr<app::game> full_game() {
  platform::log::set_sink([](platform::log::level, std::string_view) {});
  const auto folder = std::filesystem::temp_directory_path() / "xianlu-scene-bench";
  std::filesystem::remove_all(folder);
  app::game_options options;
  options.data_dir = folder;
  options.seed = 1;
  auto g = std::make_unique<app::game>(options);
  g->engine.step();
  for (int p = 0; p < 40; ++p) {
    platform::node& panel = g->scene.root().add_child("panel" + std::to_string(p));
    panel.add<platform::canvas_group>();
    panel.set_label("面板");
    for (int c = 0; c < 10; ++c) {
      platform::node& n = panel.add_child("control" + std::to_string(c));
      n.set_label("按钮");
      n.add<platform::button>();
      n.add<platform::text>().value = "<color=#FFB700>★★</color>攻击+15%";
      n.add<platform::image>().fill_amount = 0.5f;
    }
  }
  return g;
}

void visible_scene(benchmark::State& state) {
  auto g = full_game();
  for (auto _ : state) benchmark::DoNotOptimize(app::visible_scene_json(g->scene));
}

void fixed_step(benchmark::State& state) {
  auto g = full_game();
  const bool polling = state.range(0) == 1;
  app::web_front page(g->engine, g->scene, {.listen = "127.0.0.1", .port = 0});
  std::string error;
  page.start(error);
  std::atomic<bool> done{false};
  std::thread poller;
  if (polling) {
    // As the page does: ask again with the version it holds, so a poll waits for a change.
    poller = std::thread([&] {
      httplib::Client c("127.0.0.1", page.port());
      std::string version;
      while (!done) {
        auto res = c.Get("/api/scene?token=" + page.token() + "&page=bench&since=" + version);
        if (res && res->status == 200) {
          const auto at = res->body.find("\"v\":") + 4;
          version = res->body.substr(at, res->body.find(',', at) - at);
        }
      }
    });
  }
  for (auto _ : state) g->engine.step();
  done = true;
  g->engine.step(200);  // answer the last poll
  if (poller.joinable()) poller.join();
  page.stop();
  state.SetLabel(polling ? "page polling" : "no page");
}

}  // namespace

BENCHMARK(visible_scene)->Unit(benchmark::kMicrosecond);
BENCHMARK(fixed_step)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
