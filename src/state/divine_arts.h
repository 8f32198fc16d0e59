// The counting rules of divine arts: how many worn tiles of a kind make which
// set-bonus tier, and what an art is worth in merit when it is decomposed; and
// the set bonus of the worn arts, live game state the combat stats read.
#pragma once

#include <array>
#include <cstdint>

#include "content/divine_arts.h"

namespace globe {

// Tier of a count of worn tiles of one kind: the number of thresholds
// 1, 3, 6, ..., 55 (triangular up to 55), then 66, 77, ... 286 (steps of 11)
// that are at most the count; 0 for a count of 0 or less.
int shentong_ret(int sz);

// The least threshold above the count: the tile count of the next tier.
int shentong_ret_need(int sz);

// Merit an art of a star level gives back: the four tiles of its synthesis
// plus every blank tile its star-ups took.
std::int64_t art_merit_value(int level);

// Working array of the divine-art set bonus by bonus kind: the recount first
// stores the worn tiles per kind here, then turns each count into its
// percentage, and the combat stats read it. All 0 until the first recount.
inline std::array<int, 6> gongfa_act{};
static_assert(gongfa_act.size() == gongfa_shuxing_name.size());

// Puts gongfa_act back to its value at start, for a fresh game and for tests.
inline void reset_gongfa_act() { gongfa_act.fill(0); }

}  // namespace globe
