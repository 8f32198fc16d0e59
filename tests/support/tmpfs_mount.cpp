// Mounting a tmpfs for one test, only where the mount cannot outlive it.
#include "support/tmpfs_mount.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// tests/in_private_mounts.sh sets this inside the namespace unshare made.
bool in_own_mount_namespace() {
  const char* own = std::getenv("XIANLU_TEST_PRIVATE_MOUNTS");
  return own != nullptr && std::string_view(own) == "1";
}

}  // namespace

tmpfs_mount::tmpfs_mount(std::filesystem::path at, const std::string& options) : at_(std::move(at)) {
  if (::geteuid() != 0) {
    refusal_ = "only root can mount a tmpfs";
    return;
  }
  if (!in_own_mount_namespace()) {
    refusal_ = "not in a mount namespace of its own (ctest runs it under unshare)";
    return;
  }
  unsigned long flags = 0;
  std::string data = options;
  if (data == "ro" || data.starts_with("ro,")) {
    flags |= MS_RDONLY;
    data.erase(0, data.size() == 2 ? 2 : 3);
  }
  if (::mount("tmpfs", at_.c_str(), "tmpfs", flags, data.c_str()) != 0)
    refusal_ = std::string("mounting a tmpfs was refused: ") + std::strerror(errno);
}

tmpfs_mount::~tmpfs_mount() {
  if (refusal_.empty()) ::umount2(at_.c_str(), MNT_DETACH);
}
