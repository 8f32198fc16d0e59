// The app's three files and the text cipher: the main save "cundang.json", the
// backup "cundang2.json" (both the enciphered, indented JSON of the save
// record) and the local identity "zurorariv.json". Main thread only, except
// Encrypt and Decrypt, which keep no state and serve the receive thread too.
// The saves are written behind the step by one writer thread (save_writer.h):
// SaveData hands over a copy of the record and returns.
#pragma once

#include <cstddef>
#include <functional>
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

// Write the live save record, or refuse with a toast (server status, unusable
// save). The write itself happens behind, on the writer thread; a file whose
// saving is off is not written.
void SaveData();
void SaveData2();

struct loaded {
  // unreadable: it opens but does not decipher or parse; unopenable: it is
  // there but cannot be opened or read at all.
  enum class status { ok, missing, unreadable, unopenable };
  status what = status::missing;
  std::optional<dang> record;
  std::string why;  // what was wrong with the file
};
// Reads a save file of the data folder, once every write of it handed over is
// on disk. A missing, an unreadable and an unopenable file are told apart; each
// is logged with the path.
loaded LoadData(std::string_view fileName);

// A restore is about to replace the live record: once every save handed over
// so far is on disk, the main save as it stands there is kept as
// "cundang.json.before-restore-<n>" (n one above the highest there; the newest
// kept_restores stay, older ones go, except the first one kept in this run: it
// holds what was played before any restore of the run, and the saves after a
// restore descend from the backup). Nothing new is kept when it is byte for
// byte the backup or one of those copies. Only regular files of that name
// count as copies; anything else there is left alone (and logged once).
struct kept_save {
  // nothing: there is no save to keep (none on disk, its saving is off, or it
  // is the backup itself); kept: it is in `name`, a new copy or one kept
  // before; failed: it could not be kept, which is logged with the reason.
  enum class status { nothing, kept, failed };
  status what = status::nothing;
  std::string name;  // the copy's file name in the data folder
};
kept_save keep_before_restore();
inline constexpr std::string_view kept_infix = ".before-restore-";
inline constexpr std::size_t kept_restores = 3;

// Deletes the backup save (once its writes are done); a missing file is no error.
void chongkai2();

// Returns once every save handed to the writer so far is on disk or has
// failed. Every reader of a save file that must see the latest write calls it.
void flush();
// Flushes, then tells whether the newest SaveData/SaveData2 of the file was
// written: false when it was refused, its saving is off or the write failed.
bool on_disk(std::string_view fileName);
// That file is never written again in this run (it could not be read and
// stays in place, or the data folder cannot be written); why says so at the end.
void turn_saving_off(std::string_view fileName, std::string why = "");
bool saving_off(std::string_view fileName);

// What became of the newest SaveData/SaveData2 of a file, once every write is
// done: on disk; its write failed (why: the error); not written because the
// game's rules refused it or its saving is off (why: the reason, in words for
// the terminal); or no save of it was asked for in this run.
struct settled {
  enum class status { written, failed, refused, none };
  status what = status::none;
  std::string why;
};
settled settle(std::string_view fileName);
// Where the news of a failing save goes: the toast text when writing a save
// file starts failing and when it works again (each also logged). Called on
// the writer thread; the game shows it on the main thread.
void set_write_notice(std::function<void(const std::string&)> notice);
// The end of a game: the last save on disk, the writer thread ended, saving
// on again for every file.
void end_run();

inline constexpr std::string_view failing_text = "存档失败,进度暂未保存!";
inline constexpr std::string_view resumed_text = "存档恢复正常。";
inline constexpr std::string_view backup_failing_text = "备份存档失败!";
inline constexpr std::string_view backup_resumed_text = "备份存档恢复正常。";
inline constexpr std::string_view saving_off_text = "存档文件无法读取,已原样保留,本次不再存档!";
inline constexpr std::string_view backup_saving_off_text = "备份存档无法读取,已原样保留,本次不写备份!";
inline constexpr std::string_view folder_read_only_text = "存档文件夹无法写入,本次不再存档!";
inline constexpr std::string_view restored_text = "已恢复备份存档";
// Followed by the name of the copy that holds the replaced save.
inline constexpr std::string_view restored_kept_text = "已恢复备份存档;原存档保存为 ";
inline constexpr std::string_view not_kept_text = "当前存档无法保留,未恢复备份存档!";

// The local identity for the store's minor-protection kit, made on first use.
std::string ret_shiming_id();

}  // namespace JsonSaveLoadModule
