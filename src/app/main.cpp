// xianlu: command line, data folder, then the engine loop until stopped.
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>

#include "app/game.h"
#include "app/web_front.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "state/save_files.h"

namespace {
// Every socket to the page costs a file descriptor: the game takes as many as the system lets it.
void raise_descriptor_limit() {
  rlimit fds{};
  if (::getrlimit(RLIMIT_NOFILE, &fds) != 0 || fds.rlim_cur >= fds.rlim_max) return;
  fds.rlim_cur = fds.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &fds);
}

// The second quit line, once the last save is settled, and the exit status: 1
// only when a save that should have been written could not be.
int tell_last_save(const JsonSaveLoadModule::settled& last) {
  using status = JsonSaveLoadModule::settled::status;
  namespace log = platform::log;
  switch (last.what) {
    case status::written:
      log::notice(log::level::info, "saved");
      return 0;
    case status::failed:
      log::notice(log::level::error,
                  "the last save failed (" + last.why + "); the progress since the last good save is lost");
      return 1;
    case status::refused:
      log::notice(log::level::warning, "not saved: " + last.why);
      return 0;
    case status::none:
      break;
  }
  log::notice(log::level::warning, "not saved: no save was made in this run");
  return 0;
}

// A validator of an identifier made only of characters of one class.
CLI::Validator only(int (*is_class)(int), std::size_t exact_size, const std::string& need, const std::string& name) {
  return CLI::Validator(
      [=](const std::string& id) {
        const bool of_class = std::all_of(id.begin(), id.end(), [&](unsigned char c) { return is_class(c) != 0; });
        const bool sized = exact_size ? id.size() == exact_size : !id.empty();
        return sized && of_class ? std::string() : need;
      },
      name);
}

// What the command line asks for.
struct command_line {
  std::string data_dir = platform::files::default_data_folder().string();
  bool headless = false;
  bool verbose = false;
  long long steps = -1;  // -1: in real time
  std::optional<std::uint64_t> seed;
  app::web_options web;
  platform::store_settings store;
  online::link_settings server;
  platform::ad_settings ads;
};

// Reads the command line into `out`; an exit status when the program ends
// here (help, version, or a line it cannot read).
std::optional<int> read_command_line(int argc, char** argv, command_line& out) {
  CLI::App cli{"xianlu: an idle cultivation game"};
  std::uint64_t seed = 0;
  cli.add_option("--data-dir", out.data_dir, "folder of the save files")->capture_default_str();
  cli.add_flag("--headless", out.headless, "run without the page");
  cli.add_flag("--verbose", out.verbose, "show the whole log on the terminal, not only what matters");
  cli.add_option("--steps", out.steps, "with --headless: run N fixed steps on a simulated clock, save and exit")
      ->check(CLI::NonNegativeNumber);
  auto* seed_option = cli.add_option("--seed", seed, "random seed, for reproducible runs");
  cli.add_option("--port", out.web.port, "port of the page (0: any free port)")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  cli.add_option("--listen", out.web.listen, "address the page listens on")->capture_default_str();
  cli.add_option("--store-client-id", out.store.client_id, "store client identifier (18 letters)")
      ->capture_default_str()
      ->check(only(std::isalpha, 18, "needs 18 letters", "18 LETTERS"));
  cli.add_option("--review-app-id", out.store.review_app_id, "store app identifier of the review page")
      ->capture_default_str()
      ->check(only(std::isdigit, 0, "needs digits", "DIGITS"));
  cli.add_option("--identity-result", out.store.identity_result,
                 "result code the identity check reports (500: may play)")
      ->capture_default_str();
  cli.add_option("--server", out.server.server_address, "IPv4 address of the game server")
      ->capture_default_str()
      ->check(CLI::ValidIPV4);
  auto* server_port = cli.add_option("--server-port", "port of the game server, in place of the port table")
                          ->check(CLI::Range(1, 65535));
  cli.add_option("--ad-slot-id", out.ads.slot_id, "ad slot code identifier of the rewarded videos")
      ->capture_default_str()
      ->check(only(std::isdigit, 0, "needs digits", "DIGITS"));
  cli.set_version_flag("--version", XIANLU_VERSION);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "xianlu: %s (see --help)\n", platform::log::inert(e.what()).c_str());
    return 2;
  }
  if (out.steps >= 0 && !out.headless) {
    std::fprintf(stderr, "xianlu: --steps needs --headless (see --help)\n");
    return 2;
  }
  if (*seed_option) out.seed = seed;
  if (*server_port) out.server.port_override = server_port->as<int>();
  return std::nullopt;
}

// Plays until stopped: the given number of steps, in real time, or in real
// time with the page. An exit status when the page cannot start.
std::optional<int> play(app::game& game, const command_line& line) {
  if (line.steps >= 0) {
    for (long long i = 1; i < line.steps && !game.engine.stop_requested(); ++i) game.engine.step();
  } else if (line.headless) {
    game.engine.run_realtime();
  } else {
    app::web_front page(game.engine, game.scene, line.web);
    std::string error;
    if (!page.start(error)) {
      platform::log::notice(platform::log::level::error, error + "; try --port N");
      return 1;
    }
    // The last line of the start, kept in this form: scripts read the address from it.
    platform::log::info("page: open " + page.address());
    platform::log::stdout_line("xianlu: open " + page.address());
    game.engine.run_realtime();
    page.stop();
  }
  return std::nullopt;
}
}  // namespace

int main(int argc, char** argv) {
  // A terminal or pipe that has gone must not kill the game before it saves.
  platform::engine::ignore_broken_pipes();
  raise_descriptor_limit();
  command_line line;
  if (const auto status = read_command_line(argc, argv, line)) return *status;

  // The terminal shows what a player needs; the whole log goes to a file in
  // the data folder, which gets the lines logged before it opens as well.
  platform::log::start(line.verbose ? platform::log::terminal::whole_log : platform::log::terminal::notices);

  app::game_options options;
  options.data_dir = line.data_dir;
  if (line.seed) options.seed = *line.seed;
  options.store = line.store;
  options.server = line.server;
  options.ads = line.ads;
  platform::files::write_faults_from_environment();
  std::optional<app::game> held;
  try {
    held.emplace(options);
  } catch (const platform::files::folder_lock::busy& e) {
    // It names the folder, a text from outside: the terminal gets it escaped.
    platform::log::notice(platform::log::level::error, e.what());
    return 1;
  } catch (const platform::files::folder_lock::failed& e) {
    platform::log::notice(platform::log::level::error, e.what());
    return 1;
  }
  app::game& game = *held;
  platform::engine::stop_on_signals();
  // Only now, with the data folder locked, does the log file open: a start that
  // was refused above leaves the running game's log alone.
  const auto log_file = platform::files::in_data("xianlu.log");
  if (!platform::log::open_file(log_file))
    platform::log::notice(platform::log::level::warning, "cannot open the log file " +
                                                             platform::log::shortened(log_file.string()) + ": " +
                                                             std::strerror(errno) + "; the game goes on without it");
  platform::log::info("data folder: " + platform::log::shortened(platform::files::data_folder().string()));

  if (line.steps >= 0) {
    // As fast as the machine allows, on a clock that advances 20 ms a step.
    platform::clock::set(std::make_shared<platform::step_clock>(game.engine, platform::clock::now()));
  }
  // The first step runs the start-up; a mistake in the scene, or a start that stops, ends the program.
  if (!game.start_up(log_file)) return 1;
  if (const auto status = play(game, line)) return *status;

  // From here a second Ctrl-C ends the program at once, whatever the disk does.
  platform::engine::quitting_begins();
  platform::log::notice(platform::log::level::info, "saving and quitting (Ctrl-C again to quit without waiting)");
  const int status = tell_last_save(game.save_before_exit());
  platform::clock::set(nullptr);
  // The quit lines reach a terminal that reads; one that does not holds the end up a second at most.
  platform::log::finish_terminal(std::chrono::seconds(1));
  return status;
}
