// The counting rules of divine arts: how many worn tiles of a kind make which
// set-bonus tier, and what an art is worth in merit when it is decomposed.
#pragma once

#include <cstdint>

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

}  // namespace globe
