// The save writer: one thread that turns the save records the step hands over
// into files, so the step never waits for the disk. Per file only the newest
// record waits; an older one still waiting is superseded by a newer one. The
// text written is the one a synchronous write of that record gives.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "state/records.h"

namespace JsonSaveLoadModule {

class save_writer {
 public:
  // What became of the newest write of a file, told on the writer thread.
  struct outcome {
    std::filesystem::path path;
    bool ok = true;
    std::string error;  // why it failed
  };
  using listener = std::function<void(const outcome&)>;

  save_writer() = default;
  save_writer(const save_writer&) = delete;
  save_writer& operator=(const save_writer&) = delete;
  ~save_writer() { stop(); }

  // Called with every write's outcome (on the writer thread).
  void set_listener(listener l);
  // Hands a record over to be written to path; returns at once.
  void hand_over(const std::filesystem::path& path, dang record);
  // Returns once every record handed over so far is written or has failed.
  void flush();
  // After a flush: whether the newest record handed over for path is on disk.
  bool written(const std::filesystem::path& path);
  // Flushes and ends the thread (a later hand-over starts it again).
  void stop();

 private:
  struct file_state {
    std::optional<dang> waiting;
    std::uint64_t handed = 0;  // hand-overs so far
    std::uint64_t done = 0;    // the hand-over whose write finished last
    bool ok = true;            // how that write went
    std::uint64_t since = 0;   // when the waiting record began to wait
  };
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::filesystem::path, file_state> files_;
  std::uint64_t order_ = 0;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
  listener listener_;
};

}  // namespace JsonSaveLoadModule
