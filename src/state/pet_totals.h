// Adds up every owned pet: flat stats by pet kind and level, percentage
// effects capped by the chest level, crit and double chest experience.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/records.h"
#include "state/stat_block.h"

namespace globe {

struct pet_totals {
  chongwu_shuxing totals;
  std::array<int, 7> uncapped{};  // effect sums by kind 0..6 before the cap
};

// The flat stat a pet of kind k at level L adds to stat kind k mod 4.
std::int64_t pet_flat_value(std::size_t k, std::string_view level);

// The totals of the pets of d; the chest level is read as stored.
pet_totals sum_pets(const dang& d);

}  // namespace globe
