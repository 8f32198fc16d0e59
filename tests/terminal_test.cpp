// What the program shows on its terminal: the page address and the few lines a
// player needs, while the whole log goes to xianlu.log in the data folder; and
// how it ends: the stop signals, a terminal that has gone, the last save told.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/utf8.h"
#include "state/save_files.h"
#include "support/fake_server.h"
#include "support/hostile_texts.h"
#include "support/idle_sockets.h"
#include "support/loopback_socket.h"
#include "support/tmpfs_mount.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct terminal : ::testing::Test {
  terminal() {
    std::string pattern = (fs::temp_directory_path() / "xianlu-terminal-XXXXXX").string();
    data = ::mkdtemp(pattern.data());
  }
  ~terminal() override {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    if (out >= 0) ::close(out);
    fs::remove_all(data);
  }

  // Starts xianlu with its standard output and error on one pipe, the
  // environment given added to the test's. A stalled terminal is a pipe that
  // is full before the game starts and never read. A descriptor limit, when
  // set, is the game's soft and hard limit both.
  void launch(std::vector<std::string> args, std::vector<std::string> env = {}, bool stalled = false) {
    int pipe_fds[2];
    ASSERT_EQ(::pipe2(pipe_fds, O_CLOEXEC), 0);
    if (stalled) {
      ::fcntl(pipe_fds[1], F_SETPIPE_SZ, 4096);
      // The descriptor's flags are shared with the child: blocking again before it starts.
      const int flags = ::fcntl(pipe_fds[1], F_GETFL);
      ::fcntl(pipe_fds[1], F_SETFL, flags | O_NONBLOCK);
      const std::string block(512, '.');
      while (::write(pipe_fds[1], block.data(), block.size()) > 0) {
      }
      ::fcntl(pipe_fds[1], F_SETFL, flags);
    }
    args.insert(args.begin(), {XIANLU_BINARY, "--data-dir", data.string()});
    pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (std::string& e : env) ::putenv(e.data());
      if (descriptor_limit != 0) {
        const rlimit few{descriptor_limit, descriptor_limit};
        if (::setrlimit(RLIMIT_NOFILE, &few) != 0) ::_exit(126);
      }
      ::dup2(pipe_fds[1], 1);
      ::dup2(pipe_fds[1], 2);
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(pipe_fds[1]);
    out = pipe_fds[0];
  }
  // Reads the terminal until a line holds `part` (true), the output ends or 20 s pass.
  bool read_until_shown(const std::string& part) {
    const auto give_up = std::chrono::steady_clock::now() + 20s;
    while (shown.find(part) == std::string::npos && std::chrono::steady_clock::now() < give_up) {
      pollfd p{out, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      char buf[4096];
      const ssize_t n = ::read(out, buf, sizeof buf);
      if (n <= 0) break;
      shown.append(buf, static_cast<std::size_t>(n));
    }
    return shown.find(part) != std::string::npos;
  }
  // Sends the signal, reads the rest of the terminal and returns the wait status.
  int signal_and_wait(int sig) {
    ::kill(pid, sig);
    return wait_for_end();
  }
  int wait_for_end() {
    read_until(std::chrono::steady_clock::now() + 20s);
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = -1;
    return status;
  }
  // Reads the terminal until `until` (or the end of the output).
  void read_until(std::chrono::steady_clock::time_point until) {
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) return;
      pollfd p{out, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char buf[4096];
      const ssize_t n = ::read(out, buf, sizeof buf);
      if (n <= 0) return;
      shown.append(buf, static_cast<std::size_t>(n));
    }
  }
  // Stops the game as Ctrl-C would and reads the rest of its terminal.
  int interrupt() {
    ::kill(pid, SIGINT);
    read_until(std::chrono::steady_clock::now() + 20s);
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::vector<std::string> shown_lines() const {
    std::vector<std::string> lines;
    std::istringstream in(shown);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The save on disk, as the game reads it.
  std::optional<dang> save() const {
    const auto text = platform::files::read_whole(data / JsonSaveLoadModule::main_save_name);
    const auto plain = text ? JsonSaveLoadModule::Decrypt(*text) : std::nullopt;
    if (!plain) return std::nullopt;
    return platform::json::parse<dang>(*plain);
  }
  void write_save(const dang& d) const {
    ASSERT_TRUE(platform::files::write_atomic(data / JsonSaveLoadModule::main_save_name,
                                              JsonSaveLoadModule::Encrypt(JsonSaveLoadModule::to_save_text(d))));
  }
  std::string log_file() const {
    std::ifstream in(data / "xianlu.log");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Seconds played in the save on disk, -1 while there is none to read.
  int played_on_disk() const {
    const auto on_disk = save();
    return on_disk ? on_disk->time.time : -1;
  }
  static int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  // The game on a disk that fills while a server floods it (the disk as `environment` makes it).
  void flood_on_a_filling_disk(const std::vector<std::string>& environment);
  // A server that sends long texts the game drops, on a disk as `environment` makes it.
  void long_texts_from_the_server(const std::vector<std::string>& environment);
  // Starts a headless game linked to `server` (the disk as `environment` makes
  // it) and waits for its first save on disk; `run_start` is the log by then.
  void launch_linked(fake_server& server, const std::vector<std::string>& environment, std::string& run_start);

  // Reads the terminal until the page's address is shown: its port and token.
  bool read_page_address(int& port, std::string& token) {
    std::smatch address;
    const std::regex address_line(R"(xianlu: open http://127\.0\.0\.1:(\d+)/\?token=(\w+))");
    if (!read_until_shown("/?token=") || !std::regex_search(shown, address, address_line)) return false;
    port = std::stoi(address[1]);
    token = address[2];
    return true;
  }
  // The game's resident memory.
  long rss_kb() const {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return -1;
  }
  // SIGTERM, and the wait for the end within 10 s (a bound generous for the sanitizers): the last
  // line says "saved".
  void quits_with_its_save() {
    const auto asked = std::chrono::steady_clock::now();
    ::kill(pid, SIGTERM);
    int status = 0;
    bool gone = false;
    while (!(gone = ::waitpid(pid, &status, WNOHANG) == pid) && std::chrono::steady_clock::now() < asked + 10s)
      read_until(std::chrono::steady_clock::now() + 20ms);
    ASSERT_TRUE(gone) << "still running 10 s after SIGTERM\n" << shown;
    pid = -1;
    read_until(std::chrono::steady_clock::now() + 1s);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << shown;
    ASSERT_FALSE(shown_lines().empty());
    EXPECT_EQ(shown_lines().back(), "xianlu: saved") << shown;
  }

  fs::path data;
  pid_t pid = -1;
  int out = -1;
  std::string shown;
  rlim_t descriptor_limit = 0;  // 0: the test's own
};

// A port of our own: bound, so nothing else takes it, and refusing until it listens.
struct refusing_port {
  refusing_port() {
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a = fake_server::loopback(0);  // any free port
    socklen_t len = sizeof a;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), len) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      throw std::runtime_error("no free port");
    port = ntohs(a.sin_port);
  }
  ~refusing_port() { ::close(fd); }
  int fd = -1;
  int port = 0;
};

}  // namespace

TEST_F(terminal, ten_seconds_without_a_game_server_leave_a_calm_terminal_and_the_refusals_in_the_log) {
  const refusing_port server;
  const auto start = std::chrono::steady_clock::now();
  launch({"--port", "0", "--server", "127.0.0.1", "--server-port", std::to_string(server.port), "--seed", "2"});

  // The page is opened once, with the address's token.
  std::smatch address;
  const std::regex address_line(R"(xianlu: open http://127\.0\.0\.1:(\d+)/\?token=(\w+))");
  while (!std::regex_search(shown, address, address_line) && std::chrono::steady_clock::now() < start + 20s)
    read_until(std::chrono::steady_clock::now() + 100ms);
  ASSERT_FALSE(address.empty()) << shown;
  httplib::Client page("127.0.0.1", std::stoi(address[1]));
  const auto scene = page.Get("/api/scene?token=" + address[2].str());
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->status, 200);

  read_until(start + 10s);
  EXPECT_EQ(interrupt(), 0);

  const auto lines = shown_lines();
  EXPECT_LE(lines.size(), 5u) << shown;
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with("xianlu: open http://"); }),
            1)
      << shown;
  ASSERT_GE(lines.size(), 2u) << shown;
  EXPECT_EQ(lines[lines.size() - 2], "xianlu: saving and quitting (Ctrl-C again to quit without waiting)") << shown;
  EXPECT_EQ(lines.back(), "xianlu: saved") << shown;
  EXPECT_EQ(count(shown, "SocketException"), 0) << shown;
  EXPECT_EQ(count(shown, "File not found:"), 0) << shown;

  // The whole log is in the file, the page address and the refused connections among it.
  const std::string log = log_file();
  EXPECT_GE(count(log, "[info] SocketException: Connection refused"), 1) << log;
  EXPECT_EQ(count(log, "[warning] File not found:"), count(log, "File not found:")) << log;
  EXPECT_GE(count(log, "File not found:"), 1) << log;
  EXPECT_EQ(count(log, "page: open http://"), 1) << log;
}

TEST_F(terminal, verbose_shows_the_whole_log_on_the_terminal) {
  launch({"--headless", "--steps", "50", "--verbose", "--seed", "2"});
  read_until(std::chrono::steady_clock::now() + 60s);
  EXPECT_EQ(interrupt(), 0);
  EXPECT_GE(count(shown, "[warning] File not found:"), 1) << shown;
  EXPECT_GE(count(shown, "[info] data folder: "), 1) << shown;
  // The file has the same lines.
  EXPECT_EQ(count(log_file(), "[info] data folder: "), 1);
}

TEST_F(terminal, a_page_port_that_is_taken_is_one_line) {
  const refusing_port taken;
  ASSERT_EQ(::listen(taken.fd, 1), 0);
  launch({"--port", std::to_string(taken.port), "--seed", "2"});
  read_until(std::chrono::steady_clock::now() + 60s);
  EXPECT_EQ(interrupt(), 1);
  const auto lines = shown_lines();
  ASSERT_EQ(lines.size(), 1u) << shown;
  EXPECT_TRUE(lines[0].starts_with("xianlu: ") && lines[0].ends_with("; try --port N")) << shown;
}

TEST_F(terminal, a_second_start_on_the_same_folder_leaves_the_log_alone) {
  launch({"--headless", "--seed", "2"});
  const auto give_up = std::chrono::steady_clock::now() + 20s;
  while (count(log_file(), "data folder: ") == 0 && std::chrono::steady_clock::now() < give_up)
    read_until(std::chrono::steady_clock::now() + 50ms);
  const std::string before = log_file();
  ASSERT_NE(before, "");

  const int second = std::system((std::string(XIANLU_BINARY) + " --headless --data-dir " + data.string() + " >" +
                                  (data / "second.txt").string() + " 2>&1")
                                     .c_str());
  EXPECT_EQ(WEXITSTATUS(second), 1);
  std::ifstream said(data / "second.txt");
  std::string line, more;
  std::getline(said, line);
  EXPECT_TRUE(line.starts_with("xianlu: ")) << line;
  EXPECT_FALSE(std::getline(said, more)) << more;
  // The first game goes on logging, the second one added nothing.
  EXPECT_TRUE(log_file().starts_with(before));
  EXPECT_EQ(count(log_file(), "data folder: "), 1);
  EXPECT_FALSE(fs::exists(data / "xianlu.log.1"));
  EXPECT_EQ(interrupt(), 0);
}

namespace {
// How a program's end looks from the shell: exit status n, or killed by signal n.
struct ending {
  bool signalled;
  int code;
  bool operator==(const ending&) const = default;
};
ending ended(int wait_status) {
  if (WIFSIGNALED(wait_status)) return {true, WTERMSIG(wait_status)};
  return {false, WEXITSTATUS(wait_status)};
}
std::ostream& operator<<(std::ostream& out, const ending& e) {
  return out << (e.signalled ? "killed by signal " : "exit status ") << e.code;
}
}  // namespace

TEST_F(terminal, a_terminal_that_has_gone_costs_no_save) {
  // The reader of standard output and error is gone before the game writes a
  // line: each notice fails, the game plays on and saves at the end.
  launch({"--headless", "--steps", "5000", "--seed", "2"});
  ::close(out);
  out = -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  pid = -1;
  EXPECT_EQ(ended(status), (ending{false, 0}));
  const auto on_disk = save();
  ASSERT_TRUE(on_disk);
  EXPECT_EQ(on_disk->time.time, 10 + 5000 / 50 - 1);
}

TEST_F(terminal, the_last_line_says_what_became_of_the_last_save) {
  const refusing_port server;
  const std::vector<std::string> offline{"--server", "127.0.0.1", "--server-port", std::to_string(server.port)};
  const auto headless_steps = [&](const char* steps) {
    std::vector<std::string> args{"--headless", "--steps", steps, "--seed", "2"};
    args.insert(args.end(), offline.begin(), offline.end());
    return args;
  };
  const auto last_line = [&] {
    const auto lines = shown_lines();
    return lines.empty() ? std::string() : lines.back();
  };

  // A closed terminal window (SIGHUP) saves and quits as SIGTERM does.
  std::vector<std::string> realtime{"--port", "0", "--seed", "2"};
  realtime.insert(realtime.end(), offline.begin(), offline.end());
  launch(realtime);
  ASSERT_TRUE(read_until_shown("xianlu: open http://")) << shown;
  EXPECT_EQ(ended(signal_and_wait(SIGHUP)), (ending{false, 0})) << shown;
  EXPECT_EQ(last_line(), "xianlu: saved") << shown;
  const auto good = platform::files::read_whole(data / JsonSaveLoadModule::main_save_name);
  ASSERT_TRUE(good && save());

  // A last save whose write fails: the player is told what is lost, and status 1.
  shown.clear();
  ::close(out);
  launch(headless_steps("100"), {"XIANLU_WRITE_ERRNO=5"});
  EXPECT_EQ(ended(wait_for_end()), (ending{false, 1})) << shown;
  EXPECT_EQ(last_line(),
            "xianlu: the last save failed (Input/output error); the progress since the last good save is lost")
      << shown;
  EXPECT_EQ(platform::files::read_whole(data / JsonSaveLoadModule::main_save_name), good);

  // A save the game's own rules refuse is no failure: the reason, and status 0.
  dang unusable = *save();
  unusable.yundang_cs = "-1";
  write_save(unusable);
  const auto refused = platform::files::read_whole(data / JsonSaveLoadModule::main_save_name);
  shown.clear();
  ::close(out);
  launch(headless_steps("100"));
  EXPECT_EQ(ended(wait_for_end()), (ending{false, 0})) << shown;
  EXPECT_EQ(last_line(), "xianlu: not saved: this save can no longer be used") << shown;
  EXPECT_EQ(platform::files::read_whole(data / JsonSaveLoadModule::main_save_name), refused);
}

TEST_F(terminal, a_second_stop_signal_quits_at_once_while_the_disk_is_slow) {
  const refusing_port server;
  for (const auto& [sig, status] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
    SCOPED_TRACE(status);
    shown.clear();
    if (out >= 0) ::close(out);
    launch({"--headless", "--steps", "50", "--seed", "2"});
    ASSERT_EQ(ended(wait_for_end()), (ending{false, 0})) << shown;
    const auto before = platform::files::read_whole(data / JsonSaveLoadModule::main_save_name);
    ASSERT_TRUE(before && save());

    // Every write takes a minute; the first signal starts the last save, the
    // second ends the program without waiting for it.
    shown.clear();
    ::close(out);
    launch({"--port", "0", "--seed", "2", "--server", "127.0.0.1", "--server-port", std::to_string(server.port)},
           {"XIANLU_WRITE_DELAY_MS=60000"});
    ASSERT_TRUE(read_until_shown("xianlu: open http://")) << shown;
    ::kill(pid, sig);
    ASSERT_TRUE(read_until_shown("xianlu: saving and quitting (Ctrl-C again to quit without waiting)\n")) << shown;
    const auto second = std::chrono::steady_clock::now();
    ::kill(pid, sig);
    int wait_status = 0;
    while (::waitpid(pid, &wait_status, WNOHANG) == 0 && std::chrono::steady_clock::now() < second + 10s)
      std::this_thread::sleep_for(10ms);
    ASSERT_EQ(ended(wait_status), (ending{true, sig})) << shown;
    pid = -1;
    // As a shell shows it.
    EXPECT_EQ(128 + WTERMSIG(wait_status), status);
    EXPECT_EQ(platform::files::read_whole(data / JsonSaveLoadModule::main_save_name), before);
  }
}

TEST_F(terminal, a_terminal_that_does_not_read_holds_up_neither_the_game_nor_quitting) {
  fake_server server;
  launch({"--headless", "--verbose", "--seed", "2", "--server", "127.0.0.1", "--server-port",
          std::to_string(server.port())},
         {}, true);
  ASSERT_TRUE(server.wait_for_connections(1, 20s));
  // A flood of messages the game drops, each one a log line for the terminal.
  std::string flood;
  for (int i = 0; i < 20000; ++i) flood += "nonsense|" + std::to_string(i) + ";";
  for (int i = 0; i < 20; ++i) server.send(flood);

  // Played time on disk goes on advancing while the terminal takes nothing.
  const auto give_up = std::chrono::steady_clock::now() + 30s;
  int first = -1;
  while ((first = played_on_disk()) < 1 && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(100ms);
  ASSERT_GE(first, 1) << "no save with played time";
  int later = first;
  while (later < first + 3 && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(100ms);
    later = played_on_disk();
  }
  EXPECT_GE(later, first + 3);

  // Quitting is not held up by the terminal either.
  const auto asked = std::chrono::steady_clock::now();
  ::kill(pid, SIGTERM);
  int status = 0;
  bool gone = false;
  while (!(gone = ::waitpid(pid, &status, WNOHANG) == pid) && std::chrono::steady_clock::now() < asked + 10s)
    std::this_thread::sleep_for(20ms);
  ASSERT_TRUE(gone) << "still running 10 s after SIGTERM";
  pid = -1;
  EXPECT_EQ(ended(status), (ending{false, 0}));
  EXPECT_GE(played_on_disk(), later);
}

TEST_F(terminal, a_hostile_server_message_is_one_inert_line_in_the_log_and_on_the_terminal) {
  fake_server server;
  launch({"--headless", "--verbose", "--seed", "2", "--server", "127.0.0.1", "--server-port",
          std::to_string(server.port())});
  ASSERT_TRUE(server.wait_for_connections(1, 20s));
  std::vector<const hostile_text*> sent;
  for (const auto& h : hostile_texts) {
    // Bytes that are no UTF-8 are decoded before anything reads a message (the
    // log sees U+FFFD), and ";" ends a message.
    if (!platform::utf8::valid(h.text) || h.text.find(';') != std::string::npos) continue;
    server.send("zz|" + h.text + ";");
    sent.push_back(&h);
    std::this_thread::sleep_for(250ms);  // fewer a second than the log bounds
  }
  server.send("zz|end;");
  ASSERT_TRUE(read_until_shown("zz|end\n")) << shown;
  EXPECT_EQ(ended(signal_and_wait(SIGTERM)), (ending{false, 0})) << shown;

  const std::string log = log_file();
  for (const hostile_text* h : sent) {
    SCOPED_TRACE(h->what);
    const std::string line = ": zz|" + h->logged + "\n";
    EXPECT_EQ(count(shown, "[info] server message dropped ("), count(log, "[info] server message dropped ("));
    EXPECT_EQ(count(shown, line), 1) << shown;
    EXPECT_EQ(count(log, line), 1) << log;
  }
  // No escape reached either, and every line of the file is one of the log's own.
  for (const std::string* text : {static_cast<const std::string*>(&shown), &log}) {
    EXPECT_EQ(text->find('\x1b'), std::string::npos);
    EXPECT_EQ(text->find('\r'), std::string::npos);
  }
  std::istringstream lines(log);
  const std::regex stamped(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[(info|warning|error)\] .*)");
  for (std::string line; std::getline(lines, line);) EXPECT_TRUE(std::regex_match(line, stamped)) << line;
}

// A 2 MiB disk with the older log files of earlier runs on it: the file layer's
// seam (which covers the log's own lines), or a real small file system.
constexpr std::uintmax_t small_disk = 2 * 1024 * 1024;

void terminal::launch_linked(fake_server& server, const std::vector<std::string>& environment, std::string& run_start) {
  launch({"--headless", "--seed", "2", "--server", "127.0.0.1", "--server-port", std::to_string(server.port())},
         environment);
  ASSERT_TRUE(server.wait_for_connections(1, 20s));
  const auto give_up = std::chrono::steady_clock::now() + 60s;
  while (played_on_disk() < 1 && std::chrono::steady_clock::now() < give_up)
    read_until(std::chrono::steady_clock::now() + 100ms);
  run_start = log_file();
  ASSERT_NE(run_start.find("data folder: "), std::string::npos) << run_start;
}

void terminal::flood_on_a_filling_disk(const std::vector<std::string>& environment) {
  constexpr std::uintmax_t disk = small_disk;
  const std::string old_line = "2026-12-30 08:00:00.000 [info] an earlier run\n";
  for (const char* name : {"xianlu.log.1", "xianlu.log.2"}) {
    std::ofstream out(data / name);
    for (std::size_t n = 0; n < 600 * 1024; n += old_line.size()) out << old_line;
  }
  fake_server server;
  std::string run_start;
  launch_linked(server, environment, run_start);
  if (HasFatalFailure()) return;
  const auto give_up = std::chrono::steady_clock::now() + 60s;

  // Another program fills the disk, and the server floods what the game drops.
  const auto bytes_in_folder = [&] {
    std::uintmax_t total = 0;
    for (const auto& f : fs::directory_iterator(data))
      if (f.is_regular_file()) total += f.file_size();
    return total;
  };
  {
    // As much as the disk takes (a real one fills at its block size).
    std::ofstream filler(data / "filler", std::ios::binary);
    filler << std::string(disk - std::min(disk, bytes_in_folder()), 'f') << std::flush;
  }
  std::string flood;
  for (int i = 0; flood.size() < 1024 * 1024; ++i) flood += "nonsense|" + std::to_string(i) + ";";
  for (int i = 0; i < 20; ++i) server.send(flood);

  // The log gives its older files back and the saves go on.
  const int filled = played_on_disk();
  int later = filled;
  while (later < filled + 3 && std::chrono::steady_clock::now() < give_up) {
    read_until(std::chrono::steady_clock::now() + 100ms);
    later = played_on_disk();
  }
  EXPECT_GE(later, filled + 3);
  EXPECT_FALSE(fs::exists(data / "xianlu.log.1"));
  EXPECT_FALSE(fs::exists(data / "xianlu.log.2"));
  EXPECT_EQ(ended(signal_and_wait(SIGTERM)), (ending{false, 0})) << shown;
  EXPECT_EQ(count(shown, "nearly full"), 1) << shown;

  // Twenty megabytes of dropped messages left a few lines, and the run's first ones.
  const std::string log = log_file();
  EXPECT_TRUE(log.starts_with(run_start));
  EXPECT_LT(log.size(), run_start.size() + 64 * 1024);
  EXPECT_GE(count(log, " more lines of \"server message dropped\" were left out of the log"), 1) << log;
}

TEST_F(terminal, a_flood_on_a_filling_disk_keeps_the_saves_going_and_the_first_lines_of_the_log) {
  flood_on_a_filling_disk({"XIANLU_DISK_BYTES=" + std::to_string(small_disk)});
}

// The tests that mount a tmpfs, run by ctest in a mount namespace of their own.
struct terminal_mounted : terminal {};

TEST_F(terminal_mounted, a_flood_on_a_small_real_disk_keeps_the_saves_going_and_the_first_lines_of_the_log) {
  // The free space the log watches for the saves is then the file system's own.
  const tmpfs_mount disk(data, "size=" + std::to_string(small_disk));
  if (!disk) GTEST_SKIP() << "cannot mount a small tmpfs here: " << disk.refusal();
  flood_on_a_filling_disk({});
  if (pid > 0) signal_and_wait(SIGKILL);
}

void terminal::long_texts_from_the_server(const std::vector<std::string>& environment) {
  fake_server server;
  std::string run_start;
  launch_linked(server, environment, run_start);
  if (HasFatalFailure()) return;
  const auto give_up = std::chrono::steady_clock::now() + 60s;

  // Forty unknown keywords of a million control bytes each, four times as long escaped.
  const std::string keyword(1'000'000, '\x01');
  for (int i = 0; i < 40; ++i) server.send(keyword + "|x;");
  const int sent = played_on_disk();
  int later = sent;
  while (later < sent + 3 && std::chrono::steady_clock::now() < give_up) {
    read_until(std::chrono::steady_clock::now() + 100ms);
    later = played_on_disk();
  }
  EXPECT_GE(later, sent + 3);
  EXPECT_EQ(ended(signal_and_wait(SIGTERM)), (ending{false, 0})) << shown;
  EXPECT_EQ(shown_lines().back(), "xianlu: saved") << shown;

  // Each file within its MiB, the run's first lines where they were, the texts told cut.
  for (const auto& f : fs::directory_iterator(data)) {
    if (!f.path().filename().string().starts_with("xianlu.log")) continue;
    EXPECT_LE(f.file_size(), 1024 * 1024 + platform::log::line_most) << f.path();
  }
  const std::string log = log_file();
  EXPECT_TRUE(log.starts_with(run_start)) << log.substr(0, 2000);
  EXPECT_GE(count(log, "unknown keyword \"\\x01\\x01"), 1);
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size() + 1, platform::log::line_most);
}

TEST_F(terminal, long_server_texts_leave_the_log_files_bounded_and_the_first_lines_of_the_run) {
  long_texts_from_the_server({});
}

TEST_F(terminal, long_server_texts_on_a_small_disk_keep_the_saves_going) {
  long_texts_from_the_server({"XIANLU_DISK_BYTES=" + std::to_string(small_disk)});
}

TEST_F(terminal_mounted, long_server_texts_on_a_small_real_disk_keep_the_saves_going) {
  const tmpfs_mount disk(data, "size=" + std::to_string(small_disk));
  if (!disk) GTEST_SKIP() << "cannot mount a small tmpfs here: " << disk.refusal();
  long_texts_from_the_server({});
  if (pid > 0) signal_and_wait(SIGKILL);
}

TEST_F(terminal, a_refused_start_names_a_hostile_data_folder_on_one_inert_line) {
  // A folder name is outside text too: held by another game, it is named escaped.
  const fs::path folder = data / "名\n\x1b[2J\x1b[31mred";
  fs::create_directory(folder);
  const platform::files::folder_lock held(folder);
  const int second = std::system((std::string(XIANLU_BINARY) + " --headless --data-dir '" + folder.string() + "' >" +
                                  (data / "second.txt").string() + " 2>&1")
                                     .c_str());
  EXPECT_EQ(WEXITSTATUS(second), 1);
  std::ifstream said(data / "second.txt");
  std::ostringstream text;
  text << said.rdbuf();
  EXPECT_EQ(text.str(),
            "xianlu: another game is using the data folder " + data.string() + "/名\\n\\x1b[2J\\x1b[31mred\n");
}

TEST_F(terminal, a_flood_of_server_messages_leaves_the_first_lines_of_the_run_in_the_log) {
  fake_server server;
  launch({"--headless", "--seed", "2", "--server", "127.0.0.1", "--server-port", std::to_string(server.port())});
  ASSERT_TRUE(read_until_shown("linked to the game server")) << shown;
  const auto give_up = std::chrono::steady_clock::now() + 60s;
  while (count(log_file(), "linked to the game server") == 0 && std::chrono::steady_clock::now() < give_up)
    read_until(std::chrono::steady_clock::now() + 50ms);
  const std::string run_start = log_file();
  ASSERT_NE(run_start.find("data folder: "), std::string::npos) << run_start;

  // A hundred MiB the game drops, and among them notices of 64 KiB it shows,
  // more than one a step, as fast as the link takes them.
  std::string dropped;
  for (int i = 0; dropped.size() < 1024 * 1024; ++i)
    dropped += "nonsense|" + std::to_string(i) + std::string(1000, 'x') + ";";
  std::string notice_text;
  while (notice_text.size() < 64 * 1024) notice_text += "消息";
  constexpr int notices = 100;
  for (int i = 0; i < 100; ++i) {
    server.send(dropped);
    if (i % 2 == 0) server.send("xinxi|" + notice_text + ";xinxi|" + notice_text + ";");
  }
  // The link's end comes after the whole flood has been read.
  server.close_client();
  ASSERT_TRUE(read_until_shown("lost the link to the game server")) << shown;
  // Every notice shown is a line of the log or counted among those left out.
  const auto notices_told = [&](const std::string& log) {
    int told = count(log, "toast: 消息");
    const std::string counted = " more lines of \"toast\" were left out of the log";
    for (std::size_t end = log.find(counted); end != std::string::npos; end = log.find(counted, end + 1)) {
      const std::size_t begin = log.rfind(' ', end - 1) + 1;
      told += std::stoi(log.substr(begin, end - begin));
    }
    return told;
  };
  // The game shows them one a step; once no line of them came for 1.5 s, all are shown.
  int toast_lines = 0;
  auto last_change = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() < give_up) {
    read_until(std::chrono::steady_clock::now() + 100ms);
    const int now_lines = count(log_file(), "toast: 消息");
    if (now_lines != toast_lines) {
      toast_lines = now_lines;
      last_change = std::chrono::steady_clock::now();
    } else if (toast_lines > 0 && std::chrono::steady_clock::now() - last_change > 1500ms) {
      break;
    }
  }
  EXPECT_EQ(ended(signal_and_wait(SIGTERM)), (ending{false, 0})) << shown;

  // A few lines a second of it, cut short, and the count of the rest: the log
  // never rotated, so the run's first lines are where they were.
  const std::string log = log_file();
  EXPECT_TRUE(log.starts_with(run_start)) << log.substr(0, 2000);
  EXPECT_FALSE(fs::exists(data / "xianlu.log.1"));
  EXPECT_LT(log.size(), run_start.size() + 128 * 1024);
  EXPECT_GE(count(log, " more lines of \"server message dropped\" were left out of the log"), 1);
  EXPECT_EQ(notices_told(log), notices);
  EXPECT_LT(count(log, "toast: 消息"), notices / 2);  // the notices' lines are bounded too
  EXPECT_EQ(count(log, "toast: 消息"), count(log, "... (" + std::to_string(notice_text.size()) + " bytes)\n"));
}

TEST_F(terminal, a_page_listening_beyond_loopback_says_so_at_start) {
  const refusing_port server;
  for (const auto& [listen, warned] : {std::pair{"127.0.0.1", false}, std::pair{"0.0.0.0", true}}) {
    SCOPED_TRACE(listen);
    shown.clear();
    if (out >= 0) ::close(out);
    launch({"--listen", listen, "--port", "0", "--seed", "2", "--server", "127.0.0.1", "--server-port",
            std::to_string(server.port)});
    ASSERT_TRUE(read_until_shown(std::string("xianlu: open http://") + listen + ":")) << shown;
    EXPECT_EQ(interrupt(), 0) << shown;
    const auto lines = shown_lines();
    const auto warning = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string& l) { return l.starts_with("xianlu: warning:"); });
    EXPECT_EQ(warning != lines.end(), warned) << shown;
    if (warning == lines.end()) continue;
    EXPECT_NE(warning->find("reachable from the network"), std::string::npos) << *warning;
    EXPECT_NE(warning->find("unencrypted"), std::string::npos) << *warning;
    EXPECT_EQ(count(shown, "xianlu: warning:"), 1) << shown;
  }
}

TEST_F(terminal, hundreds_of_idle_sockets_to_the_page_stop_neither_the_saves_nor_quitting) {
  const refusing_port server;
  // Few file descriptors, as some systems give: the page's sockets must leave the saves theirs.
  descriptor_limit = 256;
  launch({"--port", "0", "--seed", "2", "--server", "127.0.0.1", "--server-port", std::to_string(server.port)});
  std::smatch address;
  const std::regex address_line(R"(xianlu: open http://127\.0\.0\.1:(\d+)/)");
  ASSERT_TRUE(read_until_shown("/?token=")) << shown;
  ASSERT_TRUE(std::regex_search(shown, address, address_line)) << shown;
  const idle_sockets idle(std::stoi(address[1]), 500);

  // The game plays and saves on while they stay open.
  const auto give_up = std::chrono::steady_clock::now() + 30s;
  int first = -1;
  while ((first = played_on_disk()) < 1 && std::chrono::steady_clock::now() < give_up)
    read_until(std::chrono::steady_clock::now() + 100ms);
  ASSERT_GE(first, 1) << "no save with played time\n" << shown;
  int later = first;
  while (later < first + 3 && std::chrono::steady_clock::now() < give_up) {
    read_until(std::chrono::steady_clock::now() + 100ms);
    later = played_on_disk();
  }
  EXPECT_GE(later, first + 3) << shown;

  // And quits at once, its last save on disk.
  quits_with_its_save();
  EXPECT_EQ(count(shown, "cannot save"), 0) << shown;
}

// Another program on the machine sends heads that never end, on many connections at once.
TEST_F(terminal, a_hundred_connections_of_endless_headers_leave_the_game_s_memory_where_it_was) {
  const refusing_port server;
  launch({"--port", "0", "--seed", "2", "--server", "127.0.0.1", "--server-port", std::to_string(server.port)});
  int port = 0;
  std::string token;
  ASSERT_TRUE(read_page_address(port, token)) << shown;
  read_until(std::chrono::steady_clock::now() + 1s);  // the start settled
  const long before = rss_kb();

  std::string block;
  while (block.size() < 64 * 1024) block += "X-Header-" + std::to_string(block.size()) + ": endless\r\n";
  std::vector<std::thread> senders;
  std::atomic<std::size_t> most_sent{0};
  for (int i = 0; i < 100; ++i)
    senders.emplace_back([&] {
      const int fd = connect_loopback(port);
      const std::string line = "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n";
      std::size_t sent = 0;
      if (fd >= 0 && ::send(fd, line.data(), line.size(), MSG_NOSIGNAL) > 0)
        while (sent < 50'000'000) {
          const ssize_t k = ::send(fd, block.data(), block.size(), MSG_NOSIGNAL);
          if (k <= 0) break;  // the page closed it
          sent += static_cast<std::size_t>(k);
        }
      if (fd >= 0) ::close(fd);
      for (std::size_t m = most_sent; sent > m && !most_sent.compare_exchange_weak(m, sent);) {
      }
    });
  for (auto& t : senders) t.join();
  read_until(std::chrono::steady_clock::now() + 500ms);
  EXPECT_LT(most_sent.load(), 50'000'000u) << "a connection was read to its end";
  EXPECT_LT(rss_kb() - before, 20 * 1024) << "kB, from " << before << " kB";

  httplib::Client page("127.0.0.1", port);
  const auto res = page.Get("/api/scene?token=" + token);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  quits_with_its_save();
}

// Sockets that cost the game a descriptor each and nothing more: the page's requests, the long
// poll among them, go through at once.
TEST_F(terminal, a_thousand_trickling_and_a_thousand_idle_sockets_leave_the_page_answering) {
  using clock = std::chrono::steady_clock;
  constexpr auto answers_in = 500ms;
  rlimit ours{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &ours), 0);
  const rlimit all{ours.rlim_max, ours.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &all), 0);
  // Where the system allows fewer, the limit less 100, half of each kind.
  const int each = ours.rlim_max >= 2100 ? 1000 : static_cast<int>(ours.rlim_max - 100) / 2;
  const refusing_port server;
  launch({"--port", "0", "--seed", "2", "--server", "127.0.0.1", "--server-port", std::to_string(server.port)});
  int port = 0;
  std::string token;
  ASSERT_TRUE(read_page_address(port, token)) << shown;
  {
    const trickling_sockets slow(port, each);
    const idle_sockets idle(port, each);
    EXPECT_TRUE(slow.sockets.accepting && idle.accepting);
    read_until(clock::now() + 1500ms);  // a few bytes trickled

    httplib::Client page("127.0.0.1", port);
    page.set_read_timeout(30, 0);
    const httplib::Headers auth{{"X-Xianlu-Token", token}};
    const auto ms = [](clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };
    auto asked = clock::now();
    const auto index = page.Get("/");
    EXPECT_LT(clock::now() - asked, answers_in) << "the page took " << ms(clock::now() - asked) << " ms";
    ASSERT_TRUE(index);
    EXPECT_EQ(index->status, 200);

    asked = clock::now();
    const auto first = page.Get("/api/scene?page=crowd&since=0", auth);
    EXPECT_LT(clock::now() - asked, answers_in) << "the first poll took " << ms(clock::now() - asked) << " ms";
    ASSERT_TRUE(first);
    ASSERT_EQ(first->status, 200);
    const auto scene = platform::json::value::parse(first->body);
    std::uint64_t welcome = 0;
    for (const auto& node : scene["nodes"])
      if (node.value("name", "") == "first_start") welcome = node["id"];
    ASSERT_NE(welcome, 0u) << "no welcome note to tap";

    // A tap, and the poll that follows it as the page's does: it brings the tap's change.
    asked = clock::now();
    const auto tap = page.Post("/api/tap", auth, "{\"id\": " + std::to_string(welcome) + "}", "application/json");
    EXPECT_LT(clock::now() - asked, answers_in) << "the tap took " << ms(clock::now() - asked) << " ms";
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->status, 200);
    asked = clock::now();
    const auto next = page.Get("/api/scene?page=crowd&since=" + std::to_string(scene["v"].get<std::uint64_t>()), auth);
    EXPECT_LT(clock::now() - asked, answers_in) << "the next poll took " << ms(clock::now() - asked) << " ms";
    ASSERT_TRUE(next);
    ASSERT_EQ(next->status, 200);
    const auto changes = platform::json::value::parse(next->body);
    EXPECT_NE(std::find(changes["gone"].begin(), changes["gone"].end(), welcome), changes["gone"].end())
        << "the welcome note is still shown: " << next->body.substr(0, 300);
    quits_with_its_save();
  }
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &ours), 0);
}
