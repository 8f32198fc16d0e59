// The xianlu program as a whole: headless runs, flags and the stop signals.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/json.h"
#include "state/records.h"
#include "state/save_files.h"

namespace {
namespace fs = std::filesystem;

// The tests start the built program as a child process and judge it from outside, by its exit
// status and by the cundang.json it leaves behind. run() goes through the shell and waits, while
// the signal test forks by itself because it needs the child's pid. read() hands back the raw
// file, so a test deciphers it before looking inside. The fixture makes a new directory for each
// test and removes it afterwards.
struct command_line : ::testing::Test {
  command_line() {
    std::string pattern = (fs::temp_directory_path() / "xianlu-cli-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string.
    data = ::mkdtemp(pattern.data());
  }
  ~command_line() override { fs::remove_all(data); }

  int run(const std::string& args) {
    const int status = std::system((std::string(XIANLU_BINARY) + " " + args + " >/dev/null 2>&1").c_str());
    // std::system returns a wait status, not the exit code. Exit codes lie in 0 to 255, so -1
    // cannot be mistaken for one.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string read(const std::string& name) {
    std::ifstream in(data / name);
    std::ostringstream out;
    // A missing file puts no characters into the stream, so read() then returns an empty string.
    out << in.rdbuf();
    return out.str();
  }
  fs::path data;
};
}  // namespace

TEST_F(command_line, a_headless_run_leaves_an_enciphered_indented_save) {
  ASSERT_EQ(run("--headless --seed 3 --steps 500 --data-dir " + data.string()), 0);
  const std::string text = read("cundang.json");
  EXPECT_EQ(text.find('\n'), std::string::npos);
  const auto plain = JsonSaveLoadModule::Decrypt(text);
  ASSERT_TRUE(plain.has_value());
  // rfind with position 0 can match only at the very start, which makes it a prefix test.
  EXPECT_EQ(plain->rfind("{\n  \"jingying\": \"0\",\n", 0), 0u);
  // The members stand in the record's order.
  const auto stored = platform::json::value::parse(*plain);
  // Only the keys are compared, so a default record serves and its values don't matter.
  const auto expected = platform::json::write(dang{});
  std::vector<std::string> stored_keys, expected_keys;
  for (const auto& [k, v] : stored.items()) stored_keys.push_back(k);
  for (const auto& [k, v] : expected.items()) expected_keys.push_back(k);
  EXPECT_EQ(stored_keys, expected_keys);
  // 500 steps are ten seconds on the simulated clock.
  EXPECT_EQ(stored["time"]["time_sh"], 10);
}

TEST_F(command_line, bad_flags_are_refused_with_status_two) {
  EXPECT_EQ(run("--no-such-flag"), 2);
  EXPECT_EQ(run("--headless --steps lots"), 2);
  EXPECT_EQ(run("--steps 5"), 2);  // --steps needs --headless
  EXPECT_EQ(run("--help"), 0);
  EXPECT_EQ(run("--version"), 0);
}

TEST_F(command_line, a_stop_signal_finishes_the_step_saves_and_exits_cleanly) {
  for (const int sig : {SIGTERM, SIGINT}) {
    // Both rounds share one directory. A save left by the SIGTERM round would end the wait below
    // before the second child had started up.
    fs::remove(data / "cundang.json");
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // _exit runs only if execl fails, and it skips destructors, so the child cannot delete the
    // parent's data directory.
    if (pid == 0) {
      ::execl(XIANLU_BINARY, XIANLU_BINARY, "--headless", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Wait for the start-up save, then stop the game.
    for (int i = 0; i < 200 && !fs::exists(data / "cundang.json"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    // The wait gives up after 200 rounds of 25 ms, about five seconds.
    ASSERT_TRUE(fs::exists(data / "cundang.json"));
    ::kill(pid, sig);
    int status = 0;
    // Waiting for the child's end before reading makes sure that the save is the final one.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Without a handler either signal would kill the process, and WIFEXITED would be false.
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << sig;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(JsonSaveLoadModule::Decrypt(read("cundang.json")).has_value());
  }
}
