// The table of fixed handlers: which control a tap reaches, what it does, and
// whether it plays the click sound first. One loop binds them all at start-up.
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/random_text.h"

namespace {
enum class array_of { but, but2 };

struct handler_row {
  array_of array;
  int index;
  void (zhuye::*handler)();
  bool click_sound;
};

// clang-format off
constexpr handler_row fixed_handlers[] = {
  {array_of::but, 46, &zhuye::chang_name, true},
  {array_of::but, 56, &zhuye::first_start_close, false},
};
// clang-format on
}  // namespace

void zhuye::bind_fixed_handlers() {
  for (const handler_row& row : fixed_handlers) {
    platform::button* b = row.array == array_of::but ? arry_but[static_cast<std::size_t>(row.index)]
                                                     : arry_but2[static_cast<std::size_t>(row.index)];
    b->add_listener([this, row] {
      if (row.click_sound) anniu->play();
      (this->*row.handler)();
    });
  }
}

// The first-start panel closes and the new player gets a code, if start-up has not made one yet.
void zhuye::first_start_close() {
  CanvasGroup_dis(arry_but[56], 0);
  if (globe::cundang_data.juse.teshenma == "0") globe::cundang_data.juse.teshenma = globe::GenerateRandomString(8);
}
