// The app's three files and the text cipher: the main save "cundang.json", the
// backup "cundang2.json" (both the enciphered, indented JSON of the save
// record) and the local identity "zurorariv.json". Main thread only, except
// Encrypt and Decrypt, which keep no state and serve the receive thread too.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/records.h"

namespace JsonSaveLoadModule {

inline constexpr std::string_view main_save_name = "cundang.json";
inline constexpr std::string_view backup_save_name = "cundang2.json";
inline constexpr std::string_view identity_name = "zurorariv.json";

std::string Encrypt(std::string_view plainText);
// Nothing when the text is not Base64, does not decipher, or is not UTF-8.
std::optional<std::string> Decrypt(std::string_view cipherText);

// The save record as the indented JSON text of the save files.
std::string to_save_text(const dang& d);

// Write the live save record, or refuse with a toast (server status, unusable save).
void SaveData();
void SaveData2();

struct loaded {
  enum class status { ok, missing, unreadable };
  status what = status::missing;
  std::optional<dang> record;
};
// Reads a save file of the data folder. A missing file and an unreadable one are
// told apart; both are logged with the path.
loaded LoadData(std::string_view fileName);

// Deletes the backup save; a missing file is no error.
void chongkai2();

// The local identity for the store's minor-protection kit, made on first use.
std::string ret_shiming_id();

}  // namespace JsonSaveLoadModule
