// The save writer thread.
#include "state/save_writer.h"

#include <algorithm>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"
#include "state/save_files.h"

namespace JsonSaveLoadModule {

void save_writer::set_listener(listener l) {
  std::lock_guard lock(mutex_);
  listener_ = std::move(l);
}

void save_writer::hand_over(const std::filesystem::path& path, dang record) {
  {
    std::lock_guard lock(mutex_);
    file_state& f = files_[path];
    // A record that replaces a waiting one keeps the older place in line: with main at 1 and
    // backup at 2, saving main again leaves it at 1.
    if (!f.waiting) f.since = ++order_;
    f.waiting = std::move(record);  // a record still waiting is superseded
    ++f.handed;
    // Started by the first save, and again by the first one after stop().
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  changed_.notify_all();
}

void save_writer::flush() {
  std::unique_lock lock(mutex_);
  // waiting is emptied before the write begins, so busy_ must be checked too. The listener must
  // not call this: busy_ stays true until it returns.
  changed_.wait(lock, [this] {
    return !busy_ && std::none_of(files_.begin(), files_.end(), [](const auto& f) { return f.second.waiting; });
  });
}

bool save_writer::written(const std::filesystem::path& path) {
  flush();
  std::lock_guard lock(mutex_);
  const auto f = files_.find(path);
  return f != files_.end() && f->second.done == f->second.handed && f->second.ok;
}

void save_writer::stop() {
  std::unique_lock lock(mutex_);
  if (thread_.joinable()) {
    stopping_ = true;
    // run() needs the mutex to see stopping_ and return, so joining while holding it would
    // deadlock.
    lock.unlock();
    changed_.notify_all();
    thread_.join();
    lock.lock();
    stopping_ = false;
    thread_ = std::thread();
  }
}

void save_writer::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // The file that has waited longest goes first, so a busy main save never
    // holds the backup back.
    auto next = files_.end();
    for (auto f = files_.begin(); f != files_.end(); ++f)
      if (f->second.waiting && (next == files_.end() || f->second.since < next->second.since)) next = f;
    if (next == files_.end()) {
      // Checked only when nothing waits, so stop() still gets the last records written.
      if (stopping_) return;
      changed_.wait(lock);
      continue;
    }
    const std::filesystem::path path = next->first;
    dang record = std::move(*next->second.waiting);
    next->second.waiting.reset();
    // Taken with the record: if save 4 arrives while 3 is being written, done becomes 3 and
    // written() waits for the next pass.
    const std::uint64_t handed = next->second.handed;
    busy_ = true;
    lock.unlock();

    std::string error;
    const std::string text = Encrypt(to_save_text(record));
    // The log keeps this much free for the saves, and gives way to them.
    platform::log::room_for_save(text.size());
    const bool ok = platform::files::write_atomic(path, text, &error);
    if (ok) platform::log::save_succeeded();

    lock.lock();
    file_state& f = files_[path];
    f.done = handed;
    f.ok = ok;
    const listener told = listener_;
    lock.unlock();
    // Called unlocked but before busy_ clears, so a returned flush() means last_error is already
    // set for settle().
    if (told) told({path, ok, error});
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace JsonSaveLoadModule
