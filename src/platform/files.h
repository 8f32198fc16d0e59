// The data folder and whole-file access. Every write is atomic: a temporary in
// the same folder, flushed and synced, then renamed over the old file, so a
// crash leaves either the old or the new file, never a part of one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::files {

// The persistent data folder (set once at start-up, created if missing).
void set_data_folder(const std::filesystem::path& folder);
const std::filesystem::path& data_folder();
// $XDG_DATA_HOME/xianlu, else ~/.local/share/xianlu.
std::filesystem::path default_data_folder();

// Path of a file in the data folder: folder + "/" + name.
std::filesystem::path in_data(std::string_view name);

bool exists(const std::filesystem::path& path);
// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> read_whole(const std::filesystem::path& path);
// Replaces the file with content atomically. Returns false (and logs) on failure;
// the old file is then untouched.
bool write_atomic(const std::filesystem::path& path, std::string_view content);
// Deletes the file; a missing file is no error.
void remove(const std::filesystem::path& path);
// Copies the file beside itself under a name no earlier copy has
// ("<name>.unreadable-<n>"), and returns the copy's path, or nothing on failure.
std::optional<std::filesystem::path> copy_aside(const std::filesystem::path& path);

}  // namespace platform::files
