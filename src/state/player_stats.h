// The player's combat stats: the whole save turned into a fighter stat block.
#pragma once

#include "state/stat_block.h"

namespace globe {

// Fills obj from the live save record and the pet totals, and recomputes the
// experience bonus of completed achievements (chengjiu_add_jy). Members it does
// not write (level, lh_maxhp, nandu, huixue, the bleed and poison states,
// cri_die) keep what obj held.
void chushihua_player(shuxing_obj& obj);

// The combat power of the player's stat block battler_p: health, four times the
// attack and twelve times defence plus speed, raised by the crit chance and the
// crit damage. Saturates instead of wrapping for very strong players.
int zhanli_jisuan();

}  // namespace globe
