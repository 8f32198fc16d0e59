// Resets every part of the shared state, layer by layer.
#include "screen/globe_reset.h"

#include "battle/battle_shared.h"
#include "online/globe_online.h"
#include "screen/globe_screen.h"
#include "state/experience.h"
#include "state/globe_state.h"

namespace globe {
void reset_for_new_game() {
  reset_state();
  reset_battle();
  reset_rules();
  reset_screen();
  reset_online();
}
}  // namespace globe
