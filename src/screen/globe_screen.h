// The main screen's part of `globe`: control lists that other parts draw into.
#pragma once

#include <vector>

#include "platform/scene.h"

namespace globe {

inline std::vector<platform::button*> list_button_paihang;  // the 15 ranking rows
inline std::vector<platform::button*> list_button_yugang;   // one fish-tank row per fish kind
// The ranking on show: 0 a zone's, 1 a searched one.
inline int paihang_style = 0;

// Back to the state at program start.
inline void reset_screen() {
  list_button_paihang.clear();
  list_button_yugang.clear();
  paihang_style = 0;
}

}  // namespace globe
