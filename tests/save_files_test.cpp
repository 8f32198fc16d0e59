// Save files and the text cipher: round trips, refusals, unreadable saves set
// aside, the backup, the local identity and one game per data folder.
#include "state/save_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>
#include <vector>

#include "platform/cipher.h"
#include "platform/files.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "support/game_fixture.h"

using namespace JsonSaveLoadModule;

TEST(cipher, round_trips_and_matches_the_fixed_key) {
  for (const std::string& text : std::vector<std::string>{"", "hello", "仙路 xianlu", std::string(1000, 'x')}) {
    const auto back = Decrypt(Encrypt(text));
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, text);
  }
  // Enciphered with the game's key and vector by an independent tool.
  EXPECT_EQ(Encrypt(""), "shGqk8THtPVldPePNzboJg==");
  EXPECT_EQ(Encrypt("仙路 xianlu"), "tab+hH8ILYR93eDxgxbANg==");
}

TEST(cipher, rejects_what_is_not_its_own_output) {
  const std::string not_ours[] = {
      "",
      "not base64!",
      "abc",
      "shGqk8THtPVldPePNzboJg=",  // wrong padding
      "shGqk8THtPVldPePNzboJg==\n",
      platform::cipher::base64_encode("0123456789abcdef"),
      platform::cipher::base64_encode("short"),
  };
  for (const auto& text : not_ours) EXPECT_FALSE(Decrypt(text).has_value()) << text;
}

TEST(base64, decodes_what_it_encodes) {
  for (const std::string bytes : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
    EXPECT_EQ(platform::cipher::base64_decode(platform::cipher::base64_encode(bytes)), bytes);
  }
  EXPECT_EQ(platform::cipher::base64_encode("foobar"), "Zm9vYmFy");
  EXPECT_EQ(platform::cipher::base64_encode("fo"), "Zm8=");
}

class save_files : public game_fixture {};

TEST_F(save_files, refusals_by_server_status_and_unusable_save) {
  struct refusal_case {
    int jiasu;
    const char* yundang_cs;
    const char* toast;  // "" when the main save is written
    bool backup_written;
  };
  const refusal_case cases[] = {
      {globe::jiasu_ok, "0", "", true},
      {globe::jiasu_err, "0", "游戏商店登陆冲突,不要登陆!", true},
      {globe::jiasu_fenghao, "0", "此账号已被封禁,解封找作者!", false},
      {globe::jiasu_banben, "0", "出现错误或者不是最新版本!", false},
      {globe::jiasu_ok, "-1", "这个档已经不能用了!", false},
      {globe::jiasu_err, "-1", "游戏商店登陆冲突,不要登陆!", false},
  };
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "jiasu " << c.jiasu << ", yundang_cs " << c.yundang_cs);
    std::filesystem::remove(data_path("cundang.json"));
    std::filesystem::remove(data_path("cundang2.json"));
    globe::xinxi_sz.clear();
    globe::jiasu = c.jiasu;
    globe::cundang_data.yundang_cs = c.yundang_cs;
    SaveData();
    EXPECT_EQ(has_file("cundang.json"), std::string(c.toast).empty());
    SaveData2();
    EXPECT_EQ(has_file("cundang2.json"), c.backup_written);
    if (*c.toast) {
      ASSERT_FALSE(globe::xinxi_sz.empty());
      EXPECT_EQ(globe::xinxi_sz.front(), c.toast);
    }
  }
}

TEST_F(save_files, a_written_save_reads_back_whole) {
  start();
  globe::cundang_data.juse.name = "张三丰";
  globe::cundang_data.time.time_sh = 4102444800LL;  // past 2^31
  SaveData();
  const auto loaded = LoadData("cundang.json");
  ASSERT_EQ(loaded.what, loaded::status::ok);
  EXPECT_EQ(loaded.record->juse.name, "张三丰");
  EXPECT_EQ(loaded.record->time.time_sh, 4102444800LL);
  // One line of Base64, nothing else.
  const std::string text = read_file("cundang.json");
  EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
}

TEST_F(save_files, missing_and_unreadable_files_are_told_apart) {
  EXPECT_EQ(LoadData("cundang.json").what, loaded::status::missing);
  EXPECT_EQ(log_count(platform::log::level::warning, "File not found: " + data_path("cundang.json").string()), 1);
  write_file("cundang.json", "garbage");
  EXPECT_EQ(LoadData("cundang.json").what, loaded::status::unreadable);
  EXPECT_EQ(log_count(platform::log::level::warning, data_path("cundang.json").string() + " is unreadable"), 1);
}

TEST_F(save_files, unreadable_saves_are_set_aside_and_a_new_game_starts) {
  const std::pair<const char*, std::string> bad_saves[] = {
      {"empty file", ""},
      {"random bytes", std::string("\x8f\x01\xff\xfe garbage \x00\x13", 16)},
      {"Base64 of garbage", platform::cipher::base64_encode("0123456789abcdefXYZ")},
      {"cipher text of non-JSON", Encrypt("this is not JSON")},
      {"JSON of another shape", Encrypt("[1, 2, 3]")},
      {"JSON with wrong types", Encrypt(R"({"jingying": 1, "juse": {"level": "9"}})")},
      {"clock out of range", Encrypt(R"({"time": {"time": 4294967296, "time_sh": 0}})")},
  };
  for (const auto& [what, content] : bad_saves) {
    SCOPED_TRACE(what);
    for (const auto& f : std::filesystem::directory_iterator(data_path(""))) std::filesystem::remove(f.path());
    write_file("cundang.json", content);
    start();
    EXPECT_EQ(read_file("cundang.json.unreadable-1"), content);
    EXPECT_EQ(screen().chongshang, 0);
    const dang fresh = read_save();
    EXPECT_EQ(fresh.juse.name, "编号9527");
    EXPECT_EQ(fresh.time.time, 10);
    stop();
  }
}

TEST_F(save_files, a_second_unreadable_save_never_overwrites_the_first_copy) {
  write_file("cundang.json", "first");
  start();
  stop();
  write_file("cundang.json", "second");
  start();
  EXPECT_EQ(read_file("cundang.json.unreadable-1"), "first");
  EXPECT_EQ(read_file("cundang.json.unreadable-2"), "second");
}

TEST_F(save_files, a_saved_game_is_loaded_at_the_next_start) {
  start();
  globe::cundang_data.juse.level = "37";
  stop();
  start();
  EXPECT_EQ(screen().chongshang, 1);
  EXPECT_EQ(globe::cundang_data.juse.level, "37");
  EXPECT_FALSE(std::filesystem::exists(data_path("cundang.json.unreadable-1")));
}

TEST_F(save_files, the_backup_is_deleted_and_a_missing_one_is_no_error) {
  start();
  SaveData2();
  ASSERT_TRUE(has_file("cundang2.json"));
  chongkai2();
  EXPECT_FALSE(std::filesystem::exists(data_path("cundang2.json")));
  chongkai2();
  EXPECT_FALSE(std::filesystem::exists(data_path("cundang2.json")));
}

TEST_F(save_files, the_identity_is_made_once_and_kept_across_restarts) {
  start();
  const std::string id = ret_shiming_id();
  const double value = std::stod(id);
  EXPECT_GE(value, 1e9);
  EXPECT_LE(value, 1e10);
  EXPECT_EQ(id.find_first_of("eE"), std::string::npos);
  EXPECT_EQ(ret_shiming_id(), id);
  stop();
  start();
  EXPECT_EQ(ret_shiming_id(), id);
  EXPECT_EQ(read_file("zurorariv.json"), id);
}

TEST(atomic_write, replaces_whole_and_leaves_no_temporary) {
  const auto folder = std::filesystem::temp_directory_path() / "xianlu-atomic-write";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto path = folder / "f.txt";
  ASSERT_TRUE(platform::files::write_atomic(path, "old"));
  ASSERT_TRUE(platform::files::write_atomic(path, "new content"));
  EXPECT_EQ(platform::files::read_whole(path), "new content");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  // A folder that does not exist: the write fails and says so.
  EXPECT_FALSE(platform::files::write_atomic(folder / "missing" / "f.txt", "x"));
  std::filesystem::remove_all(folder);
}

namespace {
struct run_result {
  int status = -1;  // exit status, -1 when killed by a signal
  std::string output;
};

// Runs the game program to its end, its standard error and output captured.
run_result run_program(const std::string& args) {
  run_result r;
  FILE* pipe = ::popen((std::string(XIANLU_BINARY) + " " + args + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
  const int status = ::pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

pid_t start_program(const std::vector<std::string>& args) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<char*> argv{const_cast<char*>(XIANLU_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execv(XIANLU_BINARY, argv.data());
    ::_exit(127);
  }
  return pid;
}

// Every file of a folder with a hash of its bytes and its modification time,
// once the saves handed to the writer are on disk.
std::map<std::string, std::pair<std::size_t, std::filesystem::file_time_type>> snapshot(
    const std::filesystem::path& folder) {
  flush();
  std::map<std::string, std::pair<std::size_t, std::filesystem::file_time_type>> out;
  for (const auto& f : std::filesystem::directory_iterator(folder))
    out[f.path().filename().string()] = {std::hash<std::string>{}(platform::files::read_whole(f.path()).value_or("?")),
                                         f.last_write_time()};
  return out;
}
}  // namespace

TEST_F(save_files, a_second_game_on_a_held_folder_stops_at_once_and_touches_nothing) {
  start();
  step(100);
  const auto before = snapshot(data_path(""));
  // In this process: the second game is refused before it resets anything.
  const std::string level = globe::cundang_data.juse.level = "42";
  app::game_options same_folder;
  same_folder.data_dir = data_path("");
  EXPECT_THROW(app::game{same_folder}, platform::files::folder_lock::busy);
  EXPECT_EQ(globe::cundang_data.juse.level, level);
  // Another process: status 1 and one line that says why.
  const auto second = run_program("--headless --steps 500 --data-dir " + data_path("").string());
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.output, "xianlu: another game is using the data folder " + data_path("").string() + "\n");
  EXPECT_EQ(snapshot(data_path("")), before);
  // Once this game has ended, the folder is free again, in this process too.
  stop();
  start();
  EXPECT_EQ(screen().chongshang, 1);
}

TEST_F(save_files, a_killed_game_leaves_the_folder_free) {
  const pid_t pid = start_program({"--headless", "--data-dir", data_path("").string()});
  ASSERT_GT(pid, 0);
  for (int i = 0; i < 400 && !std::filesystem::exists(data_path("cundang.json")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  ASSERT_TRUE(std::filesystem::exists(data_path("cundang.json")));
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  EXPECT_EQ(run_program("--headless --steps 50 --data-dir " + data_path("").string()).status, 0);
}
