// Wall clock in use, replaceable for tests and for simulated headless runs.
#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace platform {

std::int64_t system_clock::now() const {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

namespace clock {
namespace {
const std::shared_ptr<const wall_clock> machine = std::make_shared<system_clock>();
std::shared_ptr<const wall_clock> in_use = machine;
}  // namespace

const wall_clock& current() { return *std::atomic_load(&in_use); }

void set(std::shared_ptr<const wall_clock> c) { std::atomic_store(&in_use, c ? c : machine); }

int day_of_month(std::int64_t t) {
  std::time_t tt = static_cast<std::time_t>(t);
  std::tm parts{};
  localtime_r(&tt, &parts);
  return parts.tm_mday;
}
}  // namespace clock

}  // namespace platform
