// The rules of the pet chest: the quality a chest level draws, the chest
// experience of a draw, the chest level-up, and the level every owned pet
// takes when the player refreshes the pets' levels.
#pragma once

#include <string>

#include "state/records.h"

namespace globe {

// The quality a roll r of 0..999 gives on the quality weights of chest level
// c: the first quality whose running weight sum reaches r.
int pet_quality(int c, int r);

struct pet_draw {
  int quality = 0;
  int experience = 0;  // chest experience of the draw
};

// One quality draw at chest level c. Its chest experience is quality + 1,
// doubled with a chance of yisheng percent. Takes two draws.
pet_draw draw_pet_quality(int c, int yisheng);

// Adds gained chest experience to d; reaching the need of the current level
// rises exactly one level and keeps the rest. The last level has no next one:
// there the experience only gathers, up to that level's need.
void add_chest_experience(dang& d, int gained);

// The level every owned pet takes on a refresh: the player's level before the
// first reincarnation; after n of them 210 plus, for each reincarnation i, a
// share 1 / (i + 4) of 210, or of the current level for the last one.
std::string refreshed_pet_level(const std::string& level, int lunhui_cs);

}  // namespace globe
