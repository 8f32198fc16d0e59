// Save files and the text cipher: round trips, refusals, unreadable saves set
// aside (among them names that are no regular file), the backup and the copies
// a restore keeps (whatever else is planted beside them), the local identity
// and one game per data folder (a folder lock no file name can lift, a
// read-only folder played unsaved).
#include "state/save_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/cipher.h"
#include "platform/files.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "support/game_fixture.h"
#include "support/tmpfs_mount.h"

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
// The tests that mount a tmpfs, run by ctest in a mount namespace of their own.
class save_files_mounted : public save_files {};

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

pid_t start_program(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    for (const auto& e : env) ::putenv(const_cast<char*>(e.c_str()));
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

TEST(folder_lock, holds_the_folder_itself_and_the_lock_file_an_older_build_looks_at) {
  namespace fs = std::filesystem;
  using platform::files::folder_lock;
  std::string pattern = (fs::temp_directory_path() / "xianlu-lock-XXXXXX").string();
  const fs::path folder = ::mkdtemp(pattern.data());
  const fs::path lock_file = folder / folder_lock::file_name;
  const auto lock_as_older_build = [&] {
    const int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
  };
  {
    const folder_lock held(folder);
    EXPECT_EQ(held.unwritable(), 0);
    // An older build started beside it finds the lock file taken.
    EXPECT_EQ(lock_as_older_build(), -1);
    // Removing the lock file's name lifts nothing, and the refused start makes no new one.
    fs::remove(lock_file);
    EXPECT_THROW(folder_lock{folder}, folder_lock::busy);
    EXPECT_FALSE(fs::exists(lock_file));
  }
  {
    // An older build that holds only the lock file keeps this one out too,
    // and the refused start holds nothing once it has given up.
    const int older = lock_as_older_build();
    ASSERT_GE(older, 0);
    EXPECT_THROW(folder_lock{folder}, folder_lock::busy);
    ::close(older);
  }
  EXPECT_TRUE(folder_lock(folder).held());
  // The lock file is left in place for the next game.
  EXPECT_TRUE(fs::exists(lock_file));
  fs::remove_all(folder);
}

TEST_F(save_files, removing_every_file_name_under_a_running_game_still_keeps_a_second_one_out) {
  namespace fs = std::filesystem;
  const pid_t pid = start_program({"--headless", "--data-dir", data_path("").string()});
  ASSERT_GT(pid, 0);
  // Once it has saved and logged in, it writes only its saves.
  const auto running = [&] {
    return fs::exists(data_path("cundang.json")) && fs::exists(data_path("store_login.json"));
  };
  for (int i = 0; i < 400 && !running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  ASSERT_TRUE(running());
  for (const auto& f : fs::directory_iterator(data_path(""))) fs::remove(f.path());

  const auto second = run_program("--headless --steps 50 --data-dir " + data_path("").string());
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.output, "xianlu: another game is using the data folder " + data_path("").string() + "\n");
  // The second start made nothing: only the running game's own saves may be back.
  for (const auto& f : fs::directory_iterator(data_path(""))) {
    const std::string name = f.path().filename().string();
    EXPECT_TRUE(name == "cundang.json" || name.starts_with(".cundang.json.")) << name;
  }
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(save_files_mounted, a_read_only_data_folder_is_played_with_saving_off_and_the_reason_told) {
  const auto folder = data_path("read-only");
  std::filesystem::create_directories(folder);
  // Root ignores a folder's mode; a read-only mount stops it as well.
  const bool as_root = ::geteuid() == 0;
  const int expected = as_root ? EROFS : EACCES;
  // Declared first, so that it runs after the unmount.
  struct restore_mode {
    std::filesystem::path at;
    ~restore_mode() { std::filesystem::permissions(at, std::filesystem::perms::owner_all); }
  } const restore_at_end{folder};
  std::optional<tmpfs_mount> read_only;
  if (as_root) {
    read_only.emplace(folder, "ro,size=64k");
    if (!*read_only) GTEST_SKIP() << "running as root, which ignores the folder's mode: " << read_only->refusal();
  } else {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  }

  const auto run = run_program("--headless --steps 100 --verbose --data-dir " + folder.string());
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string reason =
      "the data folder " + folder.string() + " cannot be written (" + std::strerror(expected) + ")";
  EXPECT_NE(run.output.find("[error] " + reason + "; the game plays on and saves nothing in this run\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("[info] toast: " + std::string(folder_read_only_text) + "\n"), std::string::npos)
      << run.output;
  EXPECT_TRUE(run.output.ends_with("[warning] not saved: " + reason + "\n")) << run.output;
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

namespace {
// Fails (or slows) the file operations the test names, for files whose name
// is given; everything else goes through.
struct fault_scope {
  explicit fault_scope(platform::files::fault_hook h) { platform::files::set_fault_hook(std::move(h)); }
  ~fault_scope() { platform::files::set_fault_hook(nullptr); }
};

platform::files::fault_hook fail(platform::files::operation op, std::string name, int err) {
  return [=](platform::files::operation o, const std::filesystem::path& p) {
    return o == op && p.filename() == name ? err : 0;
  };
}

int count_with(const std::vector<std::pair<platform::log::level, std::string>>& lines, const std::string& part) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const auto& l) { return l.second.find(part) != std::string::npos; }));
}
}  // namespace

namespace {
// The copies of the main save that restores kept, by name.
std::vector<std::string> kept_copies(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& f : std::filesystem::directory_iterator(folder))
    if (f.path().filename().string().starts_with("cundang.json.before-restore-"))
      names.push_back(f.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

TEST_F(save_files, a_restore_by_mistake_keeps_the_save_it_replaced_to_bring_back) {
  start();
  dang& d = globe::cundang_data;
  SaveData2();  // the sign-in's backup
  const std::string backup = read_file("cundang2.json");
  // Play since then: gold, a level, a weapon worn.
  d.wupin.wp_sz.at(0).count = "21300";
  d.juse.level = "5";
  zhuangbei& weapon = d.zhuangbei.zb_sz.emplace_back();
  weapon.level = "5", weapon.pz = "2", weapon.atk = "45", weapon.hp = "0", weapon.def = "0", weapon.sudu = "0";
  weapon.shiyong = "1", weapon.sty = "0";
  SaveData();
  const std::string played = to_save_text(d);
  clear_log();

  screen().caidan_dis(menu_page::activities);
  ASSERT_TRUE(screen().arry_but2[slot::but2::restore_backup]->tap());
  EXPECT_EQ(d.juse.level, "1");
  EXPECT_EQ(read_file("cundang.json"), backup);
  EXPECT_EQ(read_file("cundang2.json"), backup);
  EXPECT_EQ(shown_toasts(), std::vector<std::string>{"已恢复备份存档;原存档保存为 cundang.json.before-restore-1"});
  EXPECT_EQ(to_save_text(read_save("cundang.json.before-restore-1")), played);
  const auto where = data_path("cundang.json.before-restore-1").string();
  EXPECT_EQ(log_count(platform::log::level::info, "kept as " + where + "; to bring it back"), 1);

  // Brought back as the README says: the game stopped, the copy over the save.
  step(100);
  stop();
  std::filesystem::copy_file(where, data_path("cundang.json"), std::filesystem::copy_options::overwrite_existing);
  start();
  EXPECT_EQ(to_save_text(globe::cundang_data), played);
}

TEST_F(save_files, repeated_restores_keep_the_three_newest_different_saves) {
  struct restores_case {
    const char* what;
    std::vector<const char*> played;                        // the level played before each restore, nullptr for none
    bool restart_between;                                   // each restore in a run of its own
    int restored_write_error;                               // how writing each restored save fails, 0 for not
    std::vector<std::pair<const char*, const char*>> kept;  // kept file, its level
    const char* last_told;                                  // the copy the last toast names, nullptr for none
  };
  const restores_case cases[] = {
      {"four restores of four saves, each in its own run",
       {"11", "12", "13", "14"},
       true,
       0,
       {{"cundang.json.before-restore-2", "12"},
        {"cundang.json.before-restore-3", "13"},
        {"cundang.json.before-restore-4", "14"}},
       "cundang.json.before-restore-4"},
      // Played on after each restore by mistake: the saves after the first
      // restore descend from the backup, so the first copy holds the progress.
      {"four restores of four saves in one run",
       {"11", "12", "13", "14"},
       false,
       0,
       {{"cundang.json.before-restore-1", "11"},
        {"cundang.json.before-restore-3", "13"},
        {"cundang.json.before-restore-4", "14"}},
       "cundang.json.before-restore-4"},
      // The save on disk is then the backup itself: nothing is replaced.
      {"the restore tapped again and again",
       {"7", nullptr, nullptr, nullptr},
       false,
       0,
       {{"cundang.json.before-restore-1", "7"}},
       nullptr},
      // The save on disk then stays the one already kept.
      {"the restored save failing to write",
       {"7", nullptr, nullptr},
       false,
       ENOSPC,
       {{"cundang.json.before-restore-1", "7"}},
       "cundang.json.before-restore-1"},
  };
  start();
  globe::cundang_data.juse.level = "1";
  SaveData2();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stop();
    for (const auto& name : kept_copies(data_path(""))) std::filesystem::remove(data_path(name));
    start();
    for (const char* level : c.played) {
      if (c.restart_between) {
        stop();
        start();
      }
      if (level) {
        globe::cundang_data.juse.level = level;
        SaveData();
        flush();
      }
      const fault_scope faults(fail(platform::files::operation::write, "cundang.json", c.restored_write_error));
      ASSERT_TRUE(screen().reload_cundang2());
      flush();
    }
    EXPECT_EQ(last_toast(), c.last_told ? std::string(restored_kept_text) + c.last_told : std::string(restored_text));
    std::vector<std::string> names;
    for (const auto& [name, level] : c.kept) {
      names.push_back(name);
      EXPECT_EQ(read_save(name).juse.level, level) << name;
    }
    EXPECT_EQ(kept_copies(data_path("")), names);
  }
}

TEST_F(save_files, a_restore_keeps_nothing_without_a_backup_or_with_saving_off) {
  struct nothing_case {
    const char* what;
    std::string main_save;  // written before the start; "" for a new game
    std::string backup;     // "" for none
    bool saving_off;        // the save can be neither read nor set aside
  };
  const nothing_case cases[] = {
      {"no backup", "", "", false},
      {"an unreadable backup", "", "not a save", false},
      {"saving off", "damaged", Encrypt(to_save_text(dang{})), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& f : std::filesystem::directory_iterator(data_path(""))) std::filesystem::remove(f.path());
    if (!c.main_save.empty()) write_file("cundang.json", c.main_save);
    if (!c.backup.empty()) write_file("cundang2.json", c.backup);
    const fault_scope faults(c.saving_off ? fail(platform::files::operation::rename, "cundang.json", EACCES) : nullptr);
    start();
    globe::cundang_data.juse.level = "9";
    SaveData();
    const std::string before = read_file("cundang.json");
    screen().reload_cundang2();
    EXPECT_EQ(read_file("cundang.json"), before);
    step(100);  // and the saves of the second after it
    EXPECT_EQ(kept_copies(data_path("")), std::vector<std::string>{});
    stop();
  }
}

TEST_F(save_files, without_hard_links_the_replaced_save_is_kept_as_a_copy) {
  start();
  SaveData2();
  globe::cundang_data.juse.level = "5";
  SaveData();
  const std::string played = read_file("cundang.json");
  {
    const fault_scope faults(fail(platform::files::operation::link, "cundang.json.before-restore-1", EPERM));
    ASSERT_TRUE(screen().reload_cundang2());
    flush();
  }
  EXPECT_EQ(read_file("cundang.json.before-restore-1"), played);
  std::vector<std::string> temporaries;
  for (const auto& f : std::filesystem::directory_iterator(data_path("")))
    if (f.path().filename().string().starts_with(".")) temporaries.push_back(f.path().filename().string());
  EXPECT_EQ(temporaries, std::vector<std::string>{});
}

TEST_F(save_files, a_restore_whose_copy_fails_restores_nothing_and_says_so) {
  // By the settings' button and by the code box's command, which then keeps the backup too.
  const std::pair<const char*, std::function<void(zhuye&)>> ways[] = {
      {"the button",
       [](zhuye& z) {
         z.caidan_dis(4);
         EXPECT_TRUE(z.arry_but2[slot::but2::restore_backup]->tap());
       }},
      {"the code box",
       [](zhuye& z) {
         z.caidan_dis(4);  // the box sits in the settings too
         z.arry_Input[slot::input::gift_code_input]->value = "x]存底qq";
         EXPECT_TRUE(z.arry_but[slot::but::gift_code]->tap());
       }},
  };
  for (const auto& [way, restore] : ways) {
    SCOPED_TRACE(way);
    for (const auto& f : std::filesystem::directory_iterator(data_path(""))) std::filesystem::remove(f.path());
    start();
    SaveData2();
    const std::string backup = read_file("cundang2.json");
    globe::cundang_data.juse.level = "5";
    SaveData();
    const std::string played = read_file("cundang.json");
    clear_log();
    {
      const fault_scope faults(fail(platform::files::operation::write, "cundang.json.before-restore-1", EIO));
      restore(screen());
      EXPECT_EQ(last_toast(), not_kept_text);
      EXPECT_TRUE(read_file("cundang.json") == played);
    }
    step(100);  // and the game plays on with its own save
    EXPECT_EQ(read_save().juse.level, "5");
    EXPECT_EQ(globe::cundang_data.juse.level, "5");
    EXPECT_TRUE(read_file("cundang2.json") == backup);
    EXPECT_EQ(kept_copies(data_path("")), std::vector<std::string>{});
    EXPECT_EQ(log_count(platform::log::level::error, "cannot keep the save the restore replaces"), 1);
    EXPECT_EQ(log_count(platform::log::level::error, "nothing is restored"), 1);
    stop();
  }
}

namespace {
// A figure of /proc/self/status in kB ("VmRSS", or "VmHWM", the peak since
// the last reset_peak_memory).
long status_kb(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field)) return std::atol(line.c_str() + field.size() + 1);
  return -1;
}
void reset_peak_memory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Runs body on a thread of its own and waits at most `limit` for it, while
// resident memory stays within `memory_kb` of where it was. A file operation
// that hangs or reads for ever cannot be called off, so either fault ends the
// whole test program with the reason.
void within(std::chrono::seconds limit, long memory_kb, const std::function<void()>& body) {
  const long before = status_kb("VmRSS");
  std::packaged_task<void()> task(body);
  auto done = task.get_future();
  std::thread runner(std::move(task));
  const auto end = std::chrono::steady_clock::now() + limit;
  while (done.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
    const long grown = status_kb("VmRSS") - before;
    if (std::chrono::steady_clock::now() < end && grown <= memory_kb) continue;
    std::fprintf(stderr, "FAILED: still running after %lld s, resident memory %+ld kB; the program stops here\n",
                 static_cast<long long>(limit.count()), grown);
    std::fflush(stderr);
    std::_Exit(1);
  }
  runner.join();
  done.get();
}

// The ways a name in the data folder can be something else than a save.
void plant_fifo(const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0) << std::strerror(errno); }
void plant_endless(const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }
void plant_folder(const std::filesystem::path& p) { std::filesystem::create_directory(p); }
void plant_sparse(const std::filesystem::path& p, std::uintmax_t bytes) {
  std::ofstream(p).put('x');
  std::filesystem::resize_file(p, bytes);
}
constexpr long flat_kb = 48 * 1024;  // what a restore and a few saves may take under the sanitizers
}  // namespace

TEST_F(save_files, a_save_that_is_no_regular_file_or_too_large_is_unreadable_and_never_waited_for) {
  namespace fs = std::filesystem;
  struct odd_case {
    const char* what;
    const char* name;
    std::function<void(const fs::path&)> plant;
    fs::file_type set_aside;  // what is then found as "<name>.unreadable-1"; none: it is a save
  };
  const auto save_elsewhere = [this](const fs::path& p) {
    dang d{};
    d.juse.level = "33";
    write_file("elsewhere.json", Encrypt(to_save_text(d)));
    fs::create_symlink(data_path("elsewhere.json"), p);
  };
  const odd_case cases[] = {
      {"a FIFO as the backup", "cundang2.json", plant_fifo, fs::file_type::fifo},
      {"a link to an endless device as the backup", "cundang2.json", plant_endless, fs::file_type::symlink},
      {"a FIFO as the save", "cundang.json", plant_fifo, fs::file_type::fifo},
      {"a link to an endless device as the save", "cundang.json", plant_endless, fs::file_type::symlink},
      {"a save of 64 MiB and a byte", "cundang.json",
       [](const fs::path& p) { plant_sparse(p, platform::files::read_bound + 1); }, fs::file_type::regular},
      // A player may keep the saves elsewhere through links.
      {"a link to a save as the backup", "cundang2.json", save_elsewhere, fs::file_type::none},
      {"a link to a save as the save", "cundang.json", save_elsewhere, fs::file_type::none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& f : fs::directory_iterator(data_path(""))) fs::remove(f.path());
    c.plant(data_path(c.name));
    within(std::chrono::seconds(30), flat_kb, [&] {
      const bool backup = c.name == std::string("cundang2.json");
      const bool a_save = c.set_aside == fs::file_type::none;
      start();
      EXPECT_EQ(screen().chongshang, !backup && a_save ? 1 : 0);
      if (backup) {
        globe::cundang_data.juse.level = "9";
        SaveData();
        EXPECT_EQ(screen().reload_cundang2(), a_save);
        EXPECT_EQ(globe::cundang_data.juse.level, a_save ? "33" : "9");
      }
      step(100);  // the game plays on and saves
      EXPECT_EQ(read_save().juse.level, backup ? (a_save ? "33" : "9") : (a_save ? "33" : "1"));
      stop();
    });
    const auto aside = data_path(std::string(c.name) + ".unreadable-1");
    EXPECT_EQ(fs::symlink_status(aside).type(),
              c.set_aside == fs::file_type::none ? fs::file_type::not_found : c.set_aside);
  }
}

TEST_F(save_files, names_planted_beside_the_save_cost_no_progress_memory_or_time) {
  namespace fs = std::filesystem;
  struct planted_case {
    const char* what;
    const char* number;  // of the name "cundang.json.before-restore-<number>"
    std::function<void(const fs::path&)> plant;
    fs::file_type type;
    std::pair<const char*, const char*> copies;  // the numbers two restores keep the progress under
  };
  const planted_case cases[] = {
      {"a link to an endless device", "1", plant_endless, fs::file_type::symlink, {"2", "3"}},
      {"a FIFO", "2", plant_fifo, fs::file_type::fifo, {"3", "4"}},
      {"a folder", "1", plant_folder, fs::file_type::directory, {"2", "3"}},
      // Its number has no successor: it is not counted.
      {"the largest number",
       "18446744073709551615",
       [](const fs::path& p) { std::ofstream(p) << "planted"; },
       fs::file_type::regular,
       {"1", "2"}},
      // Of another size than the save, so never read.
      {"a 100 MB file",
       "1",
       [](const fs::path& p) { plant_sparse(p, 100'000'000); },
       fs::file_type::regular,
       {"2", "3"}},
  };
  const std::string prefix = "cundang.json.before-restore-";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& f : fs::directory_iterator(data_path(""))) fs::remove_all(f.path());
    const auto planted = data_path(prefix + c.number);
    c.plant(planted);
    clear_log();
    const auto planted_size = fs::symlink_status(planted).type() == fs::file_type::regular ? fs::file_size(planted) : 0;
    reset_peak_memory();
    const long before = status_kb("VmRSS");
    within(std::chrono::seconds(30), flat_kb, [&] {
      start();
      SaveData2();
      for (const char* copy : {c.copies.first, c.copies.second}) {
        globe::cundang_data.juse.level = std::string("2") + copy;  // a save of its own before each restore
        SaveData();
        const std::string played = read_file("cundang.json");
        screen().caidan_dis(4);
        ASSERT_TRUE(screen().arry_but2[slot::but2::restore_backup]->tap());
        EXPECT_EQ(last_toast(), std::string(restored_kept_text) + prefix + copy);
        EXPECT_TRUE(read_file(prefix + copy) == played) << prefix + copy;
      }
      step(100);
      stop();
    });
    EXPECT_LT(status_kb("VmHWM") - before, flat_kb);
    EXPECT_EQ(fs::symlink_status(planted).type(), c.type);
    if (c.type == fs::file_type::regular) {
      EXPECT_EQ(fs::file_size(planted), planted_size);
    }
    EXPECT_EQ(log_count(platform::log::level::warning, "is not a regular file"),
              c.type == fs::file_type::regular ? 0 : 1);
  }
}

TEST_F(save_files, a_save_that_cannot_be_set_aside_stays_whole_and_is_never_written) {
  using platform::files::operation;
  struct keep_case {
    const char* what;
    operation failing;
    std::string content;
  };
  const keep_case cases[] = {
      {"unreadable, the rename fails", operation::rename, "level 150, but damaged"},
      {"cannot be opened at all", operation::read, Encrypt(to_save_text(dang{}))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& f : std::filesystem::directory_iterator(data_path(""))) std::filesystem::remove(f.path());
    write_file("cundang.json", c.content);
    clear_log();
    {
      const fault_scope faults(fail(c.failing, "cundang.json", EACCES));
      start();
      EXPECT_EQ(last_toast(), saving_off_text);
      step(300);  // six one-second saves
      EXPECT_EQ(read_file("cundang.json"), c.content);
      stop();
    }
    EXPECT_EQ(read_file("cundang.json"), c.content);
    EXPECT_FALSE(std::filesystem::exists(data_path("cundang.json.unreadable-1")));
    EXPECT_EQ(log_count(platform::log::level::error, data_path("cundang.json").string() + " "), 1);
    EXPECT_EQ(count_with(log_lines(), "toast: " + std::string(saving_off_text)), 1);
    // The next run, with the file readable again, plays on with it.
    start();
    EXPECT_FALSE(saving_off("cundang.json"));
    stop();
  }
}

TEST_F(save_files_mounted, an_unreadable_save_is_set_aside_on_a_full_disk) {
  const auto mount_point = data_path("small-disk");
  std::filesystem::create_directories(mount_point);
  const tmpfs_mount small_disk(mount_point, "size=256k");
  if (!small_disk) GTEST_SKIP() << "cannot mount a small tmpfs here: " << small_disk.refusal();
  const std::string damaged(100000, 'x');
  {
    std::ofstream(mount_point / "cundang.json") << damaged;
    std::ofstream(mount_point / "xianlu.lock");
    // Fill what is left, so that no copy of the save could be made.
    std::ofstream filler(mount_point / "filler", std::ios::binary);
    const std::string block(4096, '\0');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
  }
  const auto run = run_program("--headless --steps 100 --data-dir " + mount_point.string());
  EXPECT_EQ(platform::files::read_whole(mount_point / "cundang.json.unreadable-1"), damaged);
  EXPECT_NE(run.output.find("set aside"), std::string::npos) << run.output;
}

TEST_F(save_files, a_failing_save_is_told_once_and_so_is_its_recovery) {
  start();
  const std::string before = read_file("cundang.json");
  clear_log();
  {
    const fault_scope faults(fail(platform::files::operation::write, "cundang.json", ENOSPC));
    step(500);  // ten one-second saves, each failing
    flush();
    step();  // the news reaches the main thread
    EXPECT_EQ(read_file("cundang.json"), before);
    EXPECT_FALSE(on_disk("cundang.json"));
  }
  step(100);
  SaveData();
  flush();
  step();
  const auto lines = log_lines();
  EXPECT_EQ(count_with(lines, "toast: " + std::string(failing_text)), 1);
  EXPECT_EQ(count_with(lines, "cannot save " + data_path("cundang.json").string()), 1);
  EXPECT_EQ(count_with(lines, "toast: " + std::string(resumed_text)), 1);
  EXPECT_EQ(count_with(lines, "works again"), 1);
  EXPECT_EQ(read_save().time.time, globe::cundang_data.time.time);
}

TEST_F(save_files, the_step_never_waits_for_the_disk_and_the_newest_save_wins) {
  // The writer is held in its first write until the steps below are done; a
  // step that waited for the disk would never get there.
  std::mutex m;
  std::condition_variable cv;
  bool release = false;
  std::atomic<int> writes{0};
  const fault_scope faults([&](platform::files::operation op, const std::filesystem::path& p) {
    if (op != platform::files::operation::write || p.filename() != "cundang.json") return 0;
    if (writes++ == 1) {
      std::unique_lock lock(m);
      cv.wait_for(lock, std::chrono::seconds(20), [&] { return release; });
    }
    return 0;
  });
  start();  // the start-up save: the first write
  flush();
  step(1000);  // twenty seconds, twenty saves
  SaveData();
  {
    std::lock_guard lock(m);
    release = true;
  }
  cv.notify_all();
  flush();
  // The held write, then only the newest of the saves that waited behind it,
  // in the very bytes a write on the spot would give.
  EXPECT_EQ(writes.load(), 3);
  EXPECT_EQ(read_save().time.time, globe::cundang_data.time.time);
  EXPECT_TRUE(read_file("cundang.json") == Encrypt(to_save_text(globe::cundang_data)));
}

TEST_F(save_files, one_seed_gives_the_same_save_bytes) {
  std::string first;
  for (int run = 0; run < 2; ++run) {
    for (const auto& f : std::filesystem::directory_iterator(data_path(""))) std::filesystem::remove(f.path());
    start();
    step(3000);
    stop();
    if (run == 0) first = read_file("cundang.json");
  }
  EXPECT_EQ(read_file("cundang.json"), first);
}

TEST_F(save_files, killed_mid_write_every_save_reads_and_the_next_start_tidies_up) {
  for (int kill = 0; kill < 30; ++kill) {
    const pid_t pid = start_program({"--headless", "--steps", "10000000", "--data-dir", data_path("").string()});
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(40 + 7 * kill));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    if (!std::filesystem::exists(data_path("cundang.json"))) continue;
    SCOPED_TRACE(kill);
    EXPECT_NO_THROW(read_save());
  }
  // As interrupted writes leave them, whether or not a kill above hit one.
  write_file(".cundang.json.Ab3xYz", "half a sa");
  write_file(".cundang2.json.q9W2e1", "");
  write_file(".cundang.json.notes", "not a temporary");
  write_file("cundang.json.tmp", "not ours either");
  write_file("cundang.json.before-restore-1", "what a restore replaced");
  EXPECT_EQ(run_program("--headless --steps 1 --data-dir " + data_path("").string()).status, 0);
  // Only the game's own temporaries went; the files it keeps and foreign
  // files stay, and no save had to be set aside.
  std::vector<std::string> left;
  for (const auto& f : std::filesystem::directory_iterator(data_path(""))) {
    const std::string name = f.path().filename().string();
    if (name != "store_login.json" && name != "zurorariv.json") left.push_back(name);
  }
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".cundang.json.notes", "cundang.json", "cundang.json.before-restore-1",
                                            "cundang.json.tmp", "xianlu.lock", "xianlu.log"}));
  EXPECT_NO_THROW(read_save());
}

TEST_F(save_files, a_stopped_game_has_its_last_save_on_disk) {
  // A first run makes the files written once (identity, store login).
  ASSERT_EQ(run_program("--headless --steps 1 --data-dir " + data_path("").string()).status, 0);
  // Each write takes 2 s: at the signal the file still holds the start-up
  // save, and the newest save is still to be written.
  const auto began = std::chrono::steady_clock::now();
  const pid_t pid = start_program({"--headless", "--data-dir", data_path("").string()}, {"XIANLU_WRITE_DELAY_MS=2000"});
  ASSERT_GT(pid, 0);
  for (int i = 0; i < 400 && !std::filesystem::exists(data_path("cundang.json")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const std::int32_t seen = read_save().time.time;
  const auto played =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began).count();
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(seen, 10);
  EXPECT_GE(read_save().time.time, 10 + played - 1);
}
