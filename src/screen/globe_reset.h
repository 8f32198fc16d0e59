// One place that puts all of `globe` back to its state at program start.
#pragma once

namespace globe {
void reset_for_new_game();  // puts every layer's part of globe back as it was at program start
}
