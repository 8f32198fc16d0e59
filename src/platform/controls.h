// An array of scene controls addressed by slot, as the game's screens address
// them (arry_text, arry_but, ...). An index the scene does not provide is
// an error that names the array and the index, never a null dereference.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct missing_control : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Slot is the array's own slot type: a number in .number, made only
// explicitly, so that the array takes its own slots and no other array's.
// at_number is for what walks the array by number (the scene checks, a dump).
template <class T, class Slot>
class control_array {
 public:
  explicit control_array(std::string name) : name_(std::move(name)) {}

  T* operator[](Slot s) const { return at_number(s.number); }
  T* at_number(std::size_t i) const {
    if (i >= items_.size() || !items_[i])
      throw missing_control("the scene has no " + name_ + "[" + std::to_string(i) + "]");
    return items_[i];
  }
  bool has(Slot s) const { return has_number(s.number); }
  bool has_number(std::size_t i) const { return i < items_.size() && items_[i]; }
  // Each slot is given once; a second control for it is a mistake in the scene.
  void set(Slot s, T* item) {
    const std::size_t i = s.number;
    if (i >= items_.size()) items_.resize(i + 1, nullptr);
    if (items_[i]) throw std::logic_error("the scene gives " + name_ + "[" + std::to_string(i) + "] twice");
    items_[i] = item;
  }
  std::size_t size() const { return items_.size(); }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::vector<T*> items_;
};

}  // namespace platform
