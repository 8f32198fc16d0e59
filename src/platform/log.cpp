// Leveled log: one line per message, "[level] text", written whole under a lock.
#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace platform::log {
namespace {
std::mutex log_mutex;
sink current_sink;
}  // namespace

std::string_view name(level lv) {
  switch (lv) {
    case level::info: return "info";
    case level::warning: return "warning";
    case level::error: return "error";
  }
  return "?";
}

void write(level lv, std::string_view message) {
  std::lock_guard lock(log_mutex);
  if (current_sink) {
    current_sink(lv, message);
    return;
  }
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name(lv).size()), name(lv).data(),
               static_cast<int>(message.size()), message.data());
}

void set_sink(sink s) {
  std::lock_guard lock(log_mutex);
  current_sink = std::move(s);
}

}  // namespace platform::log
