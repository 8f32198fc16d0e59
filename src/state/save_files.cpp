// Save files and the text cipher.
#include "state/save_files.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "build_settings.h"
#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/utf8.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/save_writer.h"

namespace JsonSaveLoadModule {
namespace {
namespace cipher = platform::cipher;
namespace files = platform::files;

// The key and vector texts are the bytes themselves (ASCII), fixed at build time.
constexpr std::string_view key = platform::build_settings::cipher_key;
constexpr std::string_view iv = platform::build_settings::cipher_iv;
static_assert(key.size() == 32 && iv.size() == 16, "the cipher needs a 32-character key and a 16-character vector");

const std::string login_conflict_text = std::string("游戏商店") + "登陆冲突,不要登陆!";
constexpr const char* banned_text = "此账号已被封禁,解封找作者!";
constexpr const char* outdated_text = "出现错误或者不是最新版本!";
constexpr const char* unusable_text = "这个档已经不能用了!";
constexpr const char* login_conflict_why = "the store reported a login conflict";
constexpr const char* banned_why = "the game server has banned this account";
constexpr const char* outdated_why = "the game server reported an error or an outdated version";
constexpr const char* unusable_why = "this save can no longer be used";

// Main thread: the files whose saving is off in this run (and why), and
// whether the newest save call of each file was handed to the writer (an
// empty refusal) or why not.
std::map<std::string, std::string, std::less<>> off;
std::map<std::string, std::string, std::less<>> refused;

// Writer thread: whether the writes of a file are failing, why the last one
// failed (read on the main thread once a flush has returned), and who is told.
std::map<std::filesystem::path, bool> failing;
std::map<std::filesystem::path, std::string> last_error;
std::mutex notice_mutex;
std::function<void(const std::string&)> notice;
// Main thread: the first copy a restore kept in this run. It holds what was
// played before any restore of the run, so later restores, whose saves descend
// from a backup, never push it out.
std::optional<std::uint64_t> first_kept;
// Main thread: the names of kept copies that are no regular files, each
// logged the first time a restore meets it in a run.
std::set<std::string, std::less<>> foreign_logged;

void tell(const std::string& text) {
  std::function<void(const std::string&)> to;
  {
    std::lock_guard lock(notice_mutex);
    to = notice;
  }
  if (to) to(text);
}

// One log line and one toast when a file's writes start failing, and when
// they work again; nothing while they stay as they are.
void on_outcome(const save_writer::outcome& o) {
  last_error[o.path] = o.error;
  bool& was_failing = failing[o.path];
  if (o.ok != was_failing) return;
  was_failing = !o.ok;
  const bool backup = o.path.filename() == backup_save_name;
  if (!o.ok) {
    platform::log::notice(platform::log::level::error, "cannot save " + platform::log::shortened(o.path.string()) +
                                                           ": " + o.error + "; the file on disk stays as it was");
    tell(std::string(backup ? backup_failing_text : failing_text));
  } else {
    platform::log::notice(platform::log::level::info,
                          "saving " + platform::log::shortened(o.path.string()) + " works again");
    tell(std::string(backup ? backup_resumed_text : resumed_text));
  }
}

save_writer& writer() {
  static save_writer& w = []() -> save_writer& {
    static save_writer instance;
    instance.set_listener(on_outcome);
    return instance;
  }();
  return w;
}

// Hands a copy of the live record to the writer (copying measures cheaper on
// the step than making the text, which the writer does).
void write_save(std::string_view name) {
  std::string& why = refused[std::string(name)];
  if (const auto o = off.find(name); o != off.end()) {
    why = o->second.empty() ? "saving " + std::string(name) + " is off in this run" : o->second;
    return;
  }
  writer().hand_over(files::in_data(name), globe::cundang_data);
  why.clear();
}

std::filesystem::path kept_path(const std::filesystem::path& main, std::uint64_t n) {
  std::filesystem::path p = main;
  p += std::string(kept_infix) + std::to_string(n);
  return p;
}

// The copies restores kept beside the main save: the numbers of those that
// are regular files, lowest first, and the next number, one above every name
// of that form. A name whose number has no successor that fits is not counted.
struct kept_copies {
  std::vector<std::uint64_t> regular;
  std::uint64_t next = 1;
};
kept_copies kept_beside(const std::filesystem::path& main) {
  kept_copies k;
  for (const std::uint64_t n : files::numbered_beside(main, kept_infix)) {
    if (n == std::numeric_limits<std::uint64_t>::max()) continue;
    k.next = std::max(k.next, n + 1);
    const auto p = kept_path(main, n);
    if (files::regular_size(p, files::links::refuse)) {
      k.regular.push_back(n);
    } else if (foreign_logged.insert(p.filename().string()).second) {
      platform::log::warning(platform::log::shortened(p.string()) +
                             " is not a regular file: it is left alone and not taken for a kept save");
    }
  }
  return k;
}

// Whether the regular file holds exactly these bytes; only a file of their
// size is read, and never past it.
bool holds(const std::filesystem::path& p, const std::string& bytes, files::links follow) {
  const auto size = files::regular_size(p, follow);
  if (!size || *size != bytes.size()) return false;
  const auto r = files::read_regular(p, bytes.size(), follow);
  return r.what == files::read_result::status::ok && r.content == bytes;
}

// Keeps the save a restore is about to replace, so a tap by mistake costs
// nothing. A hard link needs no space, and the next write renames a new file
// over the name, so the link goes on holding the old one.
kept_save keep_replaced(const std::filesystem::path& main) {
  const auto give_up = [&](const std::string& why) {
    platform::log::notice(platform::log::level::error, "cannot keep the save the restore replaces (" +
                                                           platform::log::shortened(main.string()) + ") " + why +
                                                           "; nothing is restored and the save stays as it is");
    return kept_save{kept_save::status::failed, ""};
  };
  const auto current = files::read_regular(main);
  if (current.what != files::read_result::status::ok) {
    if (current.what == files::read_result::status::failed && !files::exists(main)) return {};
    return give_up("as it cannot be read (" + current.error + ")");
  }
  // Tapping the restore again and again must not push the real progress out.
  if (holds(main.parent_path() / backup_save_name, current.content, files::links::follow)) return {};
  const kept_copies copies = kept_beside(main);
  for (const std::uint64_t n : copies.regular) {
    if (!holds(kept_path(main, n), current.content, files::links::refuse)) continue;
    platform::log::notice(platform::log::level::info, "the save the restore replaces is already kept as " +
                                                          platform::log::shortened(kept_path(main, n).string()));
    return {kept_save::status::kept, kept_path(main, n).filename().string()};
  }
  const auto to = kept_path(main, copies.next);
  std::string error;
  if (!files::link_beside(main, to, &error))
    return give_up("as " + platform::log::shortened(to.string()) + ": " + error);
  platform::log::notice(platform::log::level::info, "the save the restore replaces is kept as " +
                                                        platform::log::shortened(to.string()) +
                                                        "; to bring it back, stop the game and copy it over " +
                                                        platform::log::shortened(main.string()));
  if (!first_kept) first_kept = copies.next;
  // The newest kept_restores stay; the oldest others go, never the run's first.
  std::size_t excess = copies.regular.size() + 1 > kept_restores ? copies.regular.size() + 1 - kept_restores : 0;
  for (const std::uint64_t n : copies.regular) {
    if (excess == 0) break;
    if (n == first_kept) continue;
    files::remove(kept_path(main, n));
    --excess;
  }
  return {kept_save::status::kept, to.filename().string()};
}

// why: the reason in words for the terminal, toast: what the player sees.
void refuse(std::string_view name, const std::string& why, const std::string& toast) {
  refused[std::string(name)] = why;
  globe::queue_toast(toast);
}
}  // namespace

std::string Encrypt(std::string_view plainText) {
  return cipher::base64_encode(cipher::aes_cbc_encrypt(plainText, key, iv));
}

std::optional<std::string> Decrypt(std::string_view cipherText) {
  const auto bytes = cipher::base64_decode(cipherText);
  if (!bytes) return std::nullopt;
  auto plain = cipher::aes_cbc_decrypt(*bytes, key, iv);
  if (!plain || !platform::utf8::valid(*plain)) return std::nullopt;
  return plain;
}

std::string to_save_text(const dang& d) { return platform::json::write_indented(d); }

void SaveData() {
  const int status = globe::jiasu;
  const auto name = main_save_name;
  if (status == globe::jiasu_err) return refuse(name, login_conflict_why, login_conflict_text);
  if (status == globe::jiasu_fenghao) return refuse(name, banned_why, banned_text);
  if (status == globe::jiasu_banben) return refuse(name, outdated_why, outdated_text);
  if (globe::cundang_data.yundang_cs == "-1") return refuse(name, unusable_why, unusable_text);
  write_save(name);
}

void SaveData2() {
  const int status = globe::jiasu;
  const auto name = backup_save_name;
  if (status == globe::jiasu_fenghao) return refuse(name, banned_why, banned_text);
  if (status == globe::jiasu_banben) return refuse(name, outdated_why, outdated_text);
  if (globe::cundang_data.yundang_cs == "-1") return refuse(name, unusable_why, unusable_text);
  write_save(name);
}

loaded LoadData(std::string_view fileName) {
  flush();
  const auto path = files::in_data(fileName);
  if (!files::exists(path)) {
    platform::log::warning("File not found: " + platform::log::shortened(path.string()));
    return {};
  }
  const auto unreadable = [&](std::string_view why) {
    platform::log::warning("save file " + platform::log::shortened(path.string()) + " is unreadable (" +
                           platform::log::shortened(why) + ")");
    return loaded{loaded::status::unreadable, std::nullopt, std::string(why)};
  };
  // Anything but a regular file of at most read_bound bytes under that name is
  // no save (and is never opened in a way that could wait or read for ever).
  const auto text = files::read_regular(path);
  if (text.what == files::read_result::status::failed) {
    platform::log::warning("save file " + platform::log::shortened(path.string()) + " cannot be opened (" + text.error +
                           ")");
    return {loaded::status::unopenable, std::nullopt, "cannot be opened: " + text.error};
  }
  if (text.what != files::read_result::status::ok) return unreadable(text.error);
  const auto plain = Decrypt(text.content);
  if (!plain) return unreadable("does not decipher");
  try {
    return {loaded::status::ok, platform::json::parse<dang>(*plain), ""};
  } catch (const platform::json::load_error& e) {
    return unreadable(e.what());
  }
}

kept_save keep_before_restore() {
  if (saving_off(main_save_name)) return {};
  flush();
  return keep_replaced(files::in_data(main_save_name));
}

void chongkai2() {
  flush();
  files::remove(files::in_data(backup_save_name));
}

void flush() { writer().flush(); }

bool on_disk(std::string_view fileName) { return settle(fileName).what == settled::status::written; }

settled settle(std::string_view fileName) {
  flush();
  const auto r = refused.find(fileName);
  if (r == refused.end()) return {};
  if (!r->second.empty()) return {settled::status::refused, r->second};
  const auto path = files::in_data(fileName);
  if (writer().written(path)) return {settled::status::written, ""};
  return {settled::status::failed, last_error[path]};
}

void turn_saving_off(std::string_view fileName, std::string why) {
  off.insert_or_assign(std::string(fileName), std::move(why));
}
bool saving_off(std::string_view fileName) { return off.contains(fileName); }

void set_write_notice(std::function<void(const std::string&)> to) {
  std::lock_guard lock(notice_mutex);
  notice = std::move(to);
}

void end_run() {
  writer().stop();
  off.clear();
  refused.clear();
  failing.clear();
  last_error.clear();
  first_kept.reset();
  foreign_logged.clear();
}

std::string ret_shiming_id() {
  const auto path = files::in_data(identity_name);
  if (files::exists(path)) {
    if (auto text = files::read_whole(path)) return *text;
  }
  const std::string id = globe::fzstring(platform::random::range_f(1e9f, 1e10f));
  files::write_atomic(path, id);
  return id;
}

}  // namespace JsonSaveLoadModule
