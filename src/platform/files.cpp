// Data folder and atomic whole-file writes over POSIX calls.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/log.h"

namespace platform::files {
namespace fs = std::filesystem;

namespace {
fs::path folder_in_use = ".";

std::mutex hook_mutex;
std::shared_ptr<const fault_hook> hook;
std::uintmax_t small_disk_bytes = 0;  // set_disk_bytes, 0 for none

// The errno the test seam asks this operation to fail with, 0 for none.
int injected(operation op, const fs::path& path) {
  std::shared_ptr<const fault_hook> h;
  {
    std::lock_guard lock(hook_mutex);
    h = hook;
  }
  return h ? (*h)(op, path) : 0;
}

std::string reason(int err) { return std::strerror(err); }

bool write_all(int fd, std::string_view content) {
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

fs::path folder_of(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// Makes a rename in the folder durable; 0 or the errno.
int sync_folder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int err = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return err;
}

// Renames without ever replacing: 0, or the errno (EEXIST when the name is taken).
int rename_no_replace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
  // A file system without that rename: a second link, which also refuses a
  // taken name, then the old name goes.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  if (::unlink(from.c_str()) != 0) {
    const int err = errno;
    ::unlink(to.c_str());
    return err;
  }
  return 0;
}

bool is_temporary_of(std::string_view file, std::string_view name) {
  // mkstemp's six characters come from letters and digits.
  if (file.size() != name.size() + 8 || file[0] != '.' || file.substr(1, name.size()) != name ||
      file[name.size() + 1] != '.')
    return false;
  const std::string_view tail = file.substr(name.size() + 2);
  return std::all_of(tail.begin(), tail.end(), [](unsigned char c) { return std::isalnum(c); });
}

}  // namespace

void set_data_folder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) log::error("cannot create data folder " + log::shortened(folder.string()) + ": " + ec.message());
  folder_in_use = folder;
}

const fs::path& data_folder() { return folder_in_use; }

fs::path default_data_folder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "xianlu";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "xianlu";
  return fs::path(".") / "xianlu-data";
}

fs::path in_data(std::string_view name) { return folder_in_use / fs::path(name); }

bool exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

namespace {
// stat or lstat: 0, or the errno.
int status_of(const fs::path& path, links follow, struct stat& st) {
  const int done = follow == links::follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
  return done == 0 ? 0 : errno;
}

// Reads the open regular file fd to its end or past max_bytes by one byte.
read_result read_bounded(int fd, std::size_t max_bytes, std::size_t size_hint) {
  read_result r;
  const std::size_t limit = max_bytes == SIZE_MAX ? max_bytes : max_bytes + 1;
  r.content.reserve(std::min(size_hint, limit));
  char buffer[65536];
  while (r.content.size() < limit) {
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - r.content.size()));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      r.error = reason(errno);
      r.content.clear();
      return r;
    }
    r.content.append(buffer, static_cast<std::size_t>(n));
  }
  if (r.content.size() > max_bytes) {
    r.content.clear();
    r.what = read_result::status::too_large;
    r.error = "it holds more than " + std::to_string(max_bytes) + " bytes";
    return r;
  }
  r.what = read_result::status::ok;
  return r;
}
}  // namespace

read_result read_regular(const fs::path& path, std::size_t max_bytes, links follow) {
  read_result r;
  const auto fail = [&](int err) {
    r.error = reason(err);
    return r;
  };
  const auto not_regular = [&] {
    r.what = read_result::status::not_regular;
    r.error = follow == links::follow ? "it is not a regular file" : "it is not a regular file itself";
    return r;
  };
  if (const int err = injected(operation::read, path)) return fail(err);
  // Nothing but a regular file is opened: opening a FIFO or a device may wait
  // or do something of its own.
  struct stat st {};
  if (const int err = status_of(path, follow, st)) return fail(err);
  if (!S_ISREG(st.st_mode)) return not_regular();
  if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) {
    r.what = read_result::status::too_large;
    r.error = "it holds more than " + std::to_string(max_bytes) + " bytes";
    return r;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow == links::follow ? 0 : O_NOFOLLOW));
  if (fd < 0) return errno == ELOOP && follow == links::refuse ? not_regular() : fail(errno);
  // The name may have been given to something else since the stat.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int err = errno;
    ::close(fd);
    return S_ISREG(st.st_mode) ? fail(err) : not_regular();
  }
  r = read_bounded(fd, max_bytes, static_cast<std::size_t>(st.st_size));
  ::close(fd);
  return r;
}

std::optional<std::uintmax_t> regular_size(const fs::path& path, links follow) {
  struct stat st {};
  if (status_of(path, follow, st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uintmax_t>(st.st_size);
}

std::optional<std::string> read_whole(const fs::path& path, std::string* error) {
  read_result r = read_regular(path);
  if (r.what == read_result::status::ok) return std::move(r.content);
  if (error) *error = r.error;
  return std::nullopt;
}

namespace {
// A new temporary ".<name>.XXXXXX" beside path (the name the start-up clean-up
// knows) holding content, synced. Nothing, with the reason in why, on failure;
// nothing is left behind then.
std::optional<std::string> synced_temporary(const fs::path& path, std::string_view content, std::string& why) {
  std::string temp = (folder_of(path) / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    why = "cannot create a temporary file: " + reason(errno);
    return std::nullopt;
  }
  int err = write_all(fd, content) && ::fsync(fd) == 0 ? 0 : errno;
  ::fchmod(fd, 0644);
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    why = reason(err);
    return std::nullopt;
  }
  return temp;
}
}  // namespace

bool write_atomic(const fs::path& path, std::string_view content, std::string* error) {
  const auto fail = [&](const std::string& why) {
    if (error)
      *error = why;
    else
      log::error("cannot write " + log::shortened(path.string()) + ": " + why);
    return false;
  };
  if (const int err = injected(operation::write, path)) return fail(reason(err));
  std::string why;
  const auto temp = synced_temporary(path, content, why);
  if (!temp) return fail(why);
  if (::rename(temp->c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp->c_str());
    return fail(reason(err));
  }
  if (const int sync_err = sync_folder(folder_of(path)))
    return fail("written, but the folder did not sync: " + reason(sync_err));
  return true;
}

bool link_beside(const fs::path& from, const fs::path& to, std::string* error) {
  const auto fail = [&](const std::string& why) {
    if (error)
      *error = why;
    else
      log::error("cannot write " + log::shortened(to.string()) + ": " + why);
    return false;
  };
  if (const int err = injected(operation::write, to)) return fail(reason(err));
  int err = injected(operation::link, to);
  if (err == 0 && ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) != 0) err = errno;
  if (err != 0) {
    // Only a file system without hard links gets a copy; a taken name, a
    // missing file or a folder that cannot be written is a failure.
    if (err != EPERM && err != EOPNOTSUPP && err != EMLINK) return fail(reason(err));
    std::string why;
    const auto content = read_whole(from, &why);
    if (!content) return fail("no hard link here (" + reason(err) + "), and it cannot be read to copy: " + why);
    const auto temp = synced_temporary(from, *content, why);
    if (!temp) return fail(why);
    if (const int rename_err = rename_no_replace(*temp, to)) {
      ::unlink(temp->c_str());
      return fail(reason(rename_err));
    }
  }
  if (const int sync_err = sync_folder(folder_of(to)))
    log::warning("made " + log::shortened(to.string()) + ", but the folder did not sync: " + reason(sync_err));
  return true;
}

std::vector<std::uint64_t> numbered_beside(const fs::path& path, std::string_view infix) {
  const std::string prefix = path.filename().string() + std::string(infix);
  std::vector<std::uint64_t> found;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_of(path), ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string_view digits = std::string_view(name).substr(prefix.size());
    if (digits.empty() || digits.front() == '0') continue;
    std::uint64_t n = 0;
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (err == std::errc() && end == digits.data() + digits.size()) found.push_back(n);
  }
  std::sort(found.begin(), found.end());
  return found;
}

void remove(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) log::warning("cannot delete " + log::shortened(path.string()) + ": " + ec.message());
}

std::optional<fs::path> set_aside(const fs::path& path, std::string* error) {
  const auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (const int err = injected(operation::rename, path)) return fail(reason(err));
  for (int n = 1; n < 1000000; ++n) {
    fs::path aside = path;
    aside += ".unreadable-" + std::to_string(n);
    const int err = rename_no_replace(path, aside);
    if (err == EEXIST) continue;
    if (err != 0) return fail(reason(err));
    if (const int sync_err = sync_folder(folder_of(path)))
      log::warning("set " + log::shortened(path.string()) + " aside, but the folder did not sync: " + reason(sync_err));
    return aside;
  }
  return fail("no free name");
}

int remove_leftover_temporaries(const fs::path& folder, std::initializer_list<std::string_view> names) {
  int removed = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string file = entry.path().filename().string();
    const bool ours =
        std::any_of(names.begin(), names.end(), [&](std::string_view n) { return is_temporary_of(file, n); });
    if (!ours || !entry.is_regular_file(ec)) continue;
    if (fs::remove(entry.path(), ec)) ++removed;
  }
  return removed;
}

void set_fault_hook(fault_hook h) {
  std::lock_guard lock(hook_mutex);
  hook = h ? std::make_shared<const fault_hook>(std::move(h)) : nullptr;
}

void set_disk_bytes(std::uintmax_t bytes) {
  std::lock_guard lock(hook_mutex);
  small_disk_bytes = bytes;
}

int injected_fault(operation op, const fs::path& path) { return injected(op, path); }

namespace {
// Bytes of the regular files in the folder.
std::uintmax_t folder_bytes(const fs::path& folder) {
  std::uintmax_t total = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec)) total += entry.file_size(ec);
  return total;
}

// What the seam's small disk still takes beside the path; SIZE_MAX without one.
std::size_t room_on_small_disk(const fs::path& path) {
  std::uintmax_t disk;
  {
    std::lock_guard lock(hook_mutex);
    disk = small_disk_bytes;
  }
  if (disk == 0) return SIZE_MAX;
  const std::uintmax_t used = folder_bytes(folder_of(path));
  return used >= disk ? 0 : static_cast<std::size_t>(std::min<std::uintmax_t>(disk - used, SIZE_MAX));
}
}  // namespace

int append(int fd, const fs::path& path, std::string_view bytes, std::size_t& written) {
  written = 0;
  while (written < bytes.size()) {
    if (const int err = injected(operation::append, path)) return err;
    const std::size_t room = room_on_small_disk(path);
    if (room == 0) return ENOSPC;
    const ssize_t n = ::write(fd, bytes.data() + written, std::min(bytes.size() - written, room));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;  // a file that takes nothing would be asked for ever
    written += static_cast<std::size_t>(n);
  }
  return 0;
}

void write_faults_from_environment() {
  const auto number = [](const char* name) {
    const char* text = std::getenv(name);
    return text ? std::max(std::atoll(text), 0LL) : 0LL;
  };
  const int ms = static_cast<int>(number("XIANLU_WRITE_DELAY_MS"));
  const int err = static_cast<int>(number("XIANLU_WRITE_ERRNO"));
  const auto disk = static_cast<std::uintmax_t>(number("XIANLU_DISK_BYTES"));
  if (ms == 0 && err == 0 && disk == 0) return;
  set_fault_hook([ms, err, disk](operation op, const fs::path& path) {
    if (op != operation::write) return 0;
    if (disk > 0) {
      // A small disk: a write that would take the folder past it fails for space
      // (a save is taken to be as big as the file it replaces).
      std::error_code ec;
      const std::uintmax_t replaced = fs::file_size(path, ec);
      if (folder_bytes(folder_of(path)) + (ec ? 0 : replaced) >= disk) return ENOSPC;
    }
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return err;
  });
  // A log line's writes stop at the disk's end in append itself.
  set_disk_bytes(disk);
}

namespace {
// flock at once, never waiting: 0 or the errno.
int lock_now(int fd) {
  int taken;
  do taken = ::flock(fd, LOCK_EX | LOCK_NB);
  while (taken != 0 && errno == EINTR);
  return taken == 0 ? 0 : errno;
}
}  // namespace

folder_lock::folder_lock(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  const auto refuse_busy = [&] {
    release();
    throw busy("another game is using the data folder " + log::shortened(folder.string()));
  };

  // The folder first: a second game stops here, before it makes or opens anything.
  folder_fd_ = ::open(folder.c_str(), O_DIRECTORY | O_RDONLY | O_CLOEXEC);
  if (folder_fd_ < 0)
    throw failed("cannot open the data folder " + log::shortened(folder.string()) + ": " + reason(errno));
  if (const int why = lock_now(folder_fd_)) {
    if (why == EWOULDBLOCK) refuse_busy();
    ::close(folder_fd_);
    folder_fd_ = -1;
    // Some network file systems lock files but not folders (or only
    // descriptors open for writing, which a folder's never is).
    if (why != EOPNOTSUPP && why != ENOLCK && why != EBADF)
      throw failed("cannot lock the data folder " + log::shortened(folder.string()) + ": " + reason(why));
    log::warning("the data folder " + log::shortened(folder.string()) + " cannot be locked itself (" + reason(why) +
                 "); only the lock file " + std::string(file_name) + " keeps a second game out");
  }

  // Then the lock file. A lock file this user cannot write can still be locked
  // for reading; a folder that cannot be written may hold none, and the folder
  // lock then stands alone.
  const fs::path path = folder / file_name;
  file_fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (file_fd_ < 0) file_fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file_fd_ < 0) {
    const int why = errno;
    if (folder_fd_ < 0) throw failed("cannot open " + log::shortened(path.string()) + ": " + reason(why));
    log::info("no lock file " + log::shortened(path.string()) + " (" + reason(why) +
              "); the lock on the folder holds it");
  } else if (const int why = lock_now(file_fd_)) {
    if (why == EWOULDBLOCK) refuse_busy();
    ::close(file_fd_);
    file_fd_ = -1;
    if (folder_fd_ < 0) throw failed("cannot lock " + log::shortened(path.string()) + ": " + reason(why));
    log::info("cannot lock " + log::shortened(path.string()) + " (" + reason(why) +
              "); the lock on the folder holds it");
  }

  if (::access(folder.c_str(), W_OK) != 0) unwritable_ = errno;
}

folder_lock::folder_lock(folder_lock&& other) noexcept
    : folder_fd_(other.folder_fd_), file_fd_(other.file_fd_), unwritable_(other.unwritable_) {
  other.folder_fd_ = other.file_fd_ = -1;
}

folder_lock& folder_lock::operator=(folder_lock&& other) noexcept {
  if (this != &other) {
    release();
    folder_fd_ = other.folder_fd_;
    file_fd_ = other.file_fd_;
    unwritable_ = other.unwritable_;
    other.folder_fd_ = other.file_fd_ = -1;
  }
  return *this;
}

void folder_lock::release() {
  // Closing the only descriptor of each open file drops its lock; the lock file stays.
  if (file_fd_ >= 0) ::close(file_fd_);
  if (folder_fd_ >= 0) ::close(folder_fd_);
  file_fd_ = folder_fd_ = -1;
}

}  // namespace platform::files
