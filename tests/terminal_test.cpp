// What the program shows on its terminal: the page address and the few lines a
// player needs, while the whole log goes to xianlu.log in the data folder.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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

  // Starts xianlu with its standard output and error on one pipe.
  void launch(std::vector<std::string> args) {
    int pipe_fds[2];
    ASSERT_EQ(::pipe2(pipe_fds, O_CLOEXEC), 0);
    args.insert(args.begin(), {XIANLU_BINARY, "--data-dir", data.string()});
    pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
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
  std::string log_file() const {
    std::ifstream in(data / "xianlu.log");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  fs::path data;
  pid_t pid = -1;
  int out = -1;
  std::string shown;
};

// A port of our own: bound, so nothing else takes it, and refusing until it listens.
struct refusing_port {
  refusing_port() {
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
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
  EXPECT_EQ(lines.back(), "xianlu: saving and quitting") << shown;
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
