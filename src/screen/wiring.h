// The table of fixed handlers of the main screen's controls.
#pragma once

#include <span>

#include "platform/scene.h"

class zhuye;

namespace wiring {

enum class array_of { but, but2 };

// Rows bound by the map travel and the menu themselves.
inline constexpr const char* bound_by_map_travel = "map travel";
inline constexpr const char* bound_by_menu = "the bottom menu";

struct handler_row {
  array_of array;
  int index;
  bool click_sound;
  void (*run)(zhuye&);   // what a tap does; nullptr for a row bound elsewhere
  const char* bound_by;  // for a row without a handler: who binds it (map travel or the menu)
};

std::span<const handler_row> rows();
platform::button* control(zhuye& z, const handler_row& row);

}  // namespace wiring
