// Data folder and atomic whole-file writes over POSIX calls.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace platform::files {
namespace fs = std::filesystem;

namespace {
fs::path folder_in_use = ".";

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

}  // namespace

void set_data_folder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) log::error("cannot create data folder " + folder.string() + ": " + ec.message());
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

std::optional<std::string> read_whole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(out).str();
}

bool write_atomic(const fs::path& path, std::string_view content) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    log::error("cannot create a temporary file beside " + path.string() + ": " + std::strerror(errno));
    return false;
  }
  const bool written = write_all(fd, content) && ::fsync(fd) == 0;
  const int saved_errno = errno;
  ::fchmod(fd, 0644);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
    log::error("cannot write " + path.string() + ": " + std::strerror(written ? errno : saved_errno));
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

void remove(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) log::warning("cannot delete " + path.string() + ": " + ec.message());
}

std::optional<fs::path> copy_aside(const fs::path& path) {
  const auto content = read_whole(path);
  if (!content) {
    log::error("cannot read " + path.string() + " to copy it aside");
    return std::nullopt;
  }
  for (int n = 1; n < 1000000; ++n) {
    fs::path copy = path;
    copy += ".unreadable-" + std::to_string(n);
    if (files::exists(copy)) continue;
    if (!write_atomic(copy, *content)) return std::nullopt;
    return copy;
  }
  return std::nullopt;
}

folder_lock::folder_lock(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path path = folder / file_name;
  // A lock file this user cannot write can still be locked for reading.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw failed("cannot open " + path.string() + ": " + std::strerror(errno));
  int taken;
  do taken = ::flock(fd, LOCK_EX | LOCK_NB);
  while (taken != 0 && errno == EINTR);
  if (taken != 0) {
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) throw busy("another game is using the data folder " + folder.string());
    throw failed("cannot lock " + path.string() + ": " + std::strerror(why));
  }
  fd_ = fd;
}

folder_lock& folder_lock::operator=(folder_lock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

void folder_lock::release() {
  // Closing the only descriptor of the open file drops the lock.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace platform::files
