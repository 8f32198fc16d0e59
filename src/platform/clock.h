// The wall clock: Unix seconds and the local day of the month. Game code reads
// time only through here, so tests and headless runs can replace it.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class wall_clock {
 public:
  virtual ~wall_clock() = default;
  virtual std::int64_t now() const = 0;  // Unix seconds
};

// The machine's clock.
class system_clock final : public wall_clock {
 public:
  std::int64_t now() const override;
};

// A clock that stands still until told otherwise (tests).
class fixed_clock final : public wall_clock {
 public:
  explicit fixed_clock(std::int64_t t) : t_(t) {}
  std::int64_t now() const override { return t_; }
  void set(std::int64_t t) { t_ = t; }
  void advance(std::int64_t seconds) { t_ += seconds; }

 private:
  std::int64_t t_;
};

namespace clock {
// The clock in use; the system clock unless replaced.
const wall_clock& current();
void set(std::shared_ptr<const wall_clock> c);  // nullptr restores the system clock
inline std::int64_t now() { return current().now(); }
// Day of the month (1..31) of Unix second t in the local time zone (TZ).
int day_of_month(std::int64_t t);
}  // namespace clock

}  // namespace platform
