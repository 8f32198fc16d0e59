// The data folder and whole-file access. Every write is atomic: a temporary in
// the same folder, flushed and synced, then renamed over the old file and the
// folder synced, so a crash leaves either the old or the new file, never a
// part of one.
//
// Errors come back one way: a call that can fail returns false or nothing and,
// when the caller passes `error`, puts the reason there. Only the folder lock
// throws, since it is taken in a constructor before the game is made at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::files {

// The persistent data folder (set once at start-up, created if missing).
void set_data_folder(const std::filesystem::path& folder);
const std::filesystem::path& data_folder();
// $XDG_DATA_HOME/xianlu, else ~/.local/share/xianlu.
std::filesystem::path default_data_folder();

// Path of a file in the data folder: folder + "/" + name.
std::filesystem::path in_data(std::string_view name);

bool exists(const std::filesystem::path& path);

// Any name in the data folder may be something other than a file: a FIFO (an
// open that waits for ever), a link to a device (a read that never ends), a
// folder. A read therefore takes only a regular file, checked before it is
// opened and again once it is open (opened non-blocking, so a name swapped in
// between cannot make it wait), and reads no more than its bound plus one byte.
inline constexpr std::size_t read_bound = std::size_t{64} << 20;
// Whether a link in the name's last part is followed to what it names.
enum class links { follow, refuse };
struct read_result {
  // failed: it cannot be opened or read (error: the system's reason);
  // not_regular: it is no regular file (with links refused, a link is none);
  // too_large: it holds more than the bound.
  enum class status { ok, failed, not_regular, too_large };
  status what = status::failed;
  std::string content;
  std::string error;  // in words, for the log
};
read_result read_regular(const std::filesystem::path& path, std::size_t max_bytes = read_bound,
                         links follow = links::follow);
// The size of a regular file, or nothing when the name is anything else (or
// nothing at all); with links refused, the name itself must be the file.
std::optional<std::uintmax_t> regular_size(const std::filesystem::path& path, links follow);
// The whole of a regular file up to read_bound (read_regular), or nothing.
std::optional<std::string> read_whole(const std::filesystem::path& path, std::string* error = nullptr);
// Replaces the file with content atomically: a temporary ".<name>.XXXXXX" in
// the same folder, written and synced, renamed over the old file, then the
// folder synced. Returns false on failure, the old file untouched; without
// `error` the reason goes to the log.
bool write_atomic(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);
// Deletes the file; a missing file is no error.
void remove(const std::filesystem::path& path);
// Renames the file beside itself to the first free "<name>.unreadable-<n>",
// never replacing an existing file and needing no free space. Returns the new
// path, or nothing (the file then stays where it was).
std::optional<std::filesystem::path> set_aside(const std::filesystem::path& path, std::string* error = nullptr);
// Gives the file a second name `to`, never replacing a file there: a hard link
// to the file itself, also when `from` is a link to it (atomic, no space
// needed), or on a file system without them a copy written
// as a temporary of the file, synced and renamed into place; then the folder is
// synced. The seam sees it as a write of `to`. Returns false on failure, and
// nothing is left under `to`; without `error` the reason goes to the log.
bool link_beside(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error = nullptr);
// The numbers n of the files "<path><infix><n>" beside path, lowest first
// (n decimal, without leading zeros).
std::vector<std::uint64_t> numbered_beside(const std::filesystem::path& path, std::string_view infix);
// Deletes the temporaries that interrupted writes of the named files left in
// the folder (".<name>.XXXXXX", nothing else) and returns how many went.
int remove_leftover_temporaries(const std::filesystem::path& folder, std::initializer_list<std::string_view> names);

// Adds bytes at the end of the file open for appending on fd (a line of the
// log): a short write is followed by the rest, so a line stays part-written
// only when the disk refuses the rest. 0, or the errno of the write that
// failed; `written` tells how many bytes reached the file either way.
int append(int fd, const std::filesystem::path& path, std::string_view bytes, std::size_t& written);

// Test seam: called before each read, write and set-aside rename of a file,
// on whatever thread does it. It may sleep (a slow disk); a non-zero result is
// taken as the errno of a failure of that operation. nullptr removes it.
// `append` is each write of a log line, under the log's lock: a hook must not
// log then. `link` is the hard link of link_beside (EPERM: a file system
// without them).
enum class operation { read, write, rename, append, link };
using fault_hook = std::function<int(operation, const std::filesystem::path&)>;
void set_fault_hook(fault_hook hook);
// The folder of a log file as a disk of `bytes` (0: the real disk): a log line
// writes what still fits beside the folder's files, then fails with ENOSPC.
void set_disk_bytes(std::uintmax_t bytes);
// What the seam asks of this operation: 0, or the errno it is to fail with.
int injected_fault(operation op, const std::filesystem::path& path);
// The same seam for a whole program under test: when XIANLU_WRITE_DELAY_MS is
// set, every file write first waits that many milliseconds (a slow disk); when
// XIANLU_WRITE_ERRNO is set, every file write then fails with that errno (a
// broken disk); when XIANLU_DISK_BYTES is set, the folder is a disk of that
// size: a file write that would take its files past it fails with ENOSPC, and
// a log line writes what still fits and then fails with ENOSPC (a disk that
// fills).
void write_faults_from_environment();

// One game per data folder: an advisory lock (flock) on a descriptor of the
// folder itself, so that no file name in it can be removed to lift it, and on
// the lock file "xianlu.lock" as well where that can be made or opened, so an
// older build that locks only the file still finds it taken. Held for as long
// as this object lives; the system drops both when the process dies, so a crash
// never leaves the folder locked. Taking it creates the folder and the lock
// file when missing, and nothing else; the lock file is never deleted.
class folder_lock {
 public:
  // Another game (in this or another process) holds the folder.
  struct busy : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  // The folder cannot be locked at all (the reason is in the message).
  struct failed : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  folder_lock() = default;
  // Takes the lock at once or throws busy or failed; it never waits.
  explicit folder_lock(const std::filesystem::path& folder);
  folder_lock(folder_lock&& other) noexcept;
  folder_lock& operator=(folder_lock&& other) noexcept;
  folder_lock(const folder_lock&) = delete;
  folder_lock& operator=(const folder_lock&) = delete;
  ~folder_lock() { release(); }

  bool held() const { return folder_fd_ >= 0 || file_fd_ >= 0; }
  // 0 when this user may write in the folder, else the errno that says why not
  // (a read-only folder is locked all the same; the game then saves nothing).
  int unwritable() const { return unwritable_; }
  void release();

  static constexpr std::string_view file_name = "xianlu.lock";

 private:
  int folder_fd_ = -1;
  int file_fd_ = -1;
  int unwritable_ = 0;
};

}  // namespace platform::files
