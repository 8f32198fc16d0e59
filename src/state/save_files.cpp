// Save files and the text cipher.
#include "state/save_files.h"

#include "build_settings.h"
#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/utf8.h"
#include "state/globe_state.h"
#include "state/number_text.h"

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

void write_save(std::string_view name) {
  files::write_atomic(files::in_data(name), Encrypt(to_save_text(globe::cundang_data)));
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
  if (status == globe::jiasu_err) return globe::queue_toast(login_conflict_text);
  if (status == globe::jiasu_fenghao) return globe::queue_toast(banned_text);
  if (status == globe::jiasu_banben) return globe::queue_toast(outdated_text);
  if (globe::cundang_data.yundang_cs == "-1") return globe::queue_toast(unusable_text);
  write_save(main_save_name);
}

void SaveData2() {
  const int status = globe::jiasu;
  if (status == globe::jiasu_fenghao) return globe::queue_toast(banned_text);
  if (status == globe::jiasu_banben) return globe::queue_toast(outdated_text);
  if (globe::cundang_data.yundang_cs == "-1") return globe::queue_toast(unusable_text);
  write_save(backup_save_name);
}

loaded LoadData(std::string_view fileName) {
  const auto path = files::in_data(fileName);
  if (!files::exists(path)) {
    platform::log::warning("File not found: " + path.string());
    return {};
  }
  const auto unreadable = [&](std::string_view why) {
    platform::log::warning("save file " + path.string() + " is unreadable (" + std::string(why) + ")");
    return loaded{loaded::status::unreadable, std::nullopt};
  };
  const auto text = files::read_whole(path);
  if (!text) return unreadable("cannot be read");
  const auto plain = Decrypt(*text);
  if (!plain) return unreadable("does not decipher");
  try {
    return {loaded::status::ok, platform::json::parse<dang>(*plain)};
  } catch (const platform::json::load_error& e) {
    return unreadable(e.what());
  }
}

void chongkai2() { files::remove(files::in_data(backup_save_name)); }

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
