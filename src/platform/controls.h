// An array of scene controls addressed by index, as the game's screens address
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

template <class T>
class control_array {
 public:
  explicit control_array(std::string name) : name_(std::move(name)) {}

  T* operator[](std::size_t i) const {
    if (i >= items_.size() || !items_[i])
      throw missing_control("the scene has no " + name_ + "[" + std::to_string(i) + "]");
    return items_[i];
  }
  bool has(std::size_t i) const { return i < items_.size() && items_[i]; }
  // Each index is given once; a second control for it is a mistake in the scene.
  void set(std::size_t i, T* item) {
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
