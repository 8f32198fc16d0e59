// A small tmpfs mounted over a test's folder for the life of one object. It
// mounts only as root and only in a mount namespace of the test's own: ctest
// runs the suites named *_mounted through tests/in_private_mounts.sh, so whatever a test that dies mid-way leaves
// mounted goes away with its namespace instead of staying on the host.
#pragma once

#include <filesystem>
#include <string>

class tmpfs_mount {
 public:
  // options as mount(8) takes them after -o, with "ro" for a read-only mount.
  tmpfs_mount(std::filesystem::path at, const std::string& options);
  ~tmpfs_mount();
  tmpfs_mount(const tmpfs_mount&) = delete;
  tmpfs_mount& operator=(const tmpfs_mount&) = delete;

  explicit operator bool() const { return refusal_.empty(); }
  // Why nothing was mounted, for the test's skip; "" when mounted.
  const std::string& refusal() const { return refusal_; }

 private:
  std::filesystem::path at_;
  std::string refusal_;
};
