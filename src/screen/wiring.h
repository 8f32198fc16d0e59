// The table of fixed handlers of the main screen's controls.
#pragma once

#include <span>

#include "platform/scene.h"
#include "screen/slots.h"

class zhuye;

namespace wiring {

// Whether a tap plays the click sound before it does its work.
enum class sound {
  click,  // plays the click
  none,   // plays nothing
};

// Rows bound by the map travel and the menu themselves.
inline constexpr const char* bound_by_map_travel = "map travel";  // zhuye::bind_map_travel
inline constexpr const char* bound_by_menu = "the bottom menu";   // zhuye::bind_menu

struct handler_row {
  slot::button control;                // the button the row is for
  wiring::sound sound = sound::click;  // for a row bound elsewhere: what its binder plays
  void (*run)(zhuye&) = nullptr;       // what a tap does
  bool closes_panel = false;           // the tap hides the control itself: a panel closed by a tap on it
  const char* bound_by = nullptr;      // for a row bound elsewhere: who binds it (map travel or the menu)
};

// A panel that a tap on it closes.
constexpr handler_row closes_itself(slot::button panel, sound s = sound::click) {
  return {.control = panel, .sound = s, .closes_panel = true};
}

std::span<const handler_row> rows();                          // every row of the table
platform::button* control(zhuye& z, const handler_row& row);  // the scene's button of a row

}  // namespace wiring
