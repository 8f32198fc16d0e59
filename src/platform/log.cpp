// Where a line goes: a test's sink when one is set, else the terminal and the
// log file, escaped. The levels' names.
#include "platform/log.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/log_internal.h"

namespace platform::log {
namespace {

// Tests' sinks, called outside the log's lock: a call holds its own reference
// to the sink, and set_sink waits until no call holds the old one.
struct sink_slot {
  std::mutex mutex;
  std::condition_variable released;
  std::shared_ptr<const sink> current;
};

sink_slot& sinks() {
  static sink_slot s;
  return s;
}

}  // namespace

bool detail::to_sink(level lv, std::string_view message) {
  sink_slot& slot = sinks();
  std::shared_ptr<const sink> s;
  {
    std::lock_guard lock(slot.mutex);
    if (!slot.current) return false;
    s = slot.current;
  }
  (*s)(lv, message);
  std::lock_guard lock(slot.mutex);
  s.reset();
  slot.released.notify_all();
  return true;
}

void detail::emit(level lv, std::string_view raw, bool is_notice) {
  if (to_sink(lv, raw)) return;
  // Lines carry outside text (server messages, names, file names): the file
  // and the terminal get it escaped, one inert line whatever it holds.
  to_outputs(lv, inert(raw), is_notice);
}

std::string_view name(level lv) {
  switch (lv) {
    case level::info:
      return "info";
    case level::warning:
      return "warning";
    case level::error:
      return "error";
  }
  return "?";
}

void write(level lv, std::string_view message) { detail::emit(lv, message, false); }

void notice(level lv, std::string_view message) { detail::emit(lv, message, true); }

void set_sink(sink s) {
  sink_slot& slot = sinks();
  std::unique_lock lock(slot.mutex);
  std::shared_ptr<const sink> old =
      std::exchange(slot.current, s ? std::make_shared<const sink>(std::move(s)) : nullptr);
  slot.released.wait(lock, [&] { return !old || old.use_count() == 1; });
}

}  // namespace platform::log
