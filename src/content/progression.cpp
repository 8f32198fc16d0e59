// Experience needs per level, built from their ranges.
#include "content/progression.h"

#include <cstdint>
#include <initializer_list>

namespace globe {
namespace {

// Levels are 1-based and both ends are inclusive. Level l needs need + step * (l - first_level),
// so the row from 194 to 196 gives 44000000, 48000000 and 52000000.
struct need_range {
  int first_level, last_level;
  // 64 bits wide because level 201 needs 400000000000, which a 32-bit integer cannot hold.
  std::int64_t need;      // for the whole range, unless step is set
  std::int64_t step = 0;  // added per level after the first
};

std::array<std::string, 201> build_jy_need() {
  // Levels 1..56 one by one.
  constexpr std::int64_t first_levels[] = {
      5,       20,      100,     500,     600,     700,     800,     900,    1000,   1200,   2000,    2500,
      3000,    3500,    4000,    5000,    6000,    8000,    10000,   12000,  20000,  50000,  100000,  150000,
      200000,  250000,  260000,  270000,  280000,  290000,  300000,  320000, 340000, 360000, 400000,  440000,
      480000,  550000,  600000,  650000,  700000,  750000,  800000,  850000, 900000, 950000, 1000000, 1100000,
      1200000, 1300000, 1400000, 1500000, 1600000, 1700000, 1800000, 1900000};
  // Rows must run on from level 57 to 201 without gaps. A skipped level would keep an empty
  // string, an overlapping one would take the later row's value, and a level above 201 would write
  // past the array.
  const need_range ranges[] = {
      {57, 60, 2000000},    {61, 64, 2200000},    {65, 70, 2500000},
      {71, 76, 3000000},    {77, 80, 3500000},    {81, 84, 4000000},
      {85, 88, 4500000},    {89, 90, 5000000},    {91, 92, 6000000},
      {93, 97, 7000000},    {98, 100, 7500000},   {101, 103, 8000000},
      {104, 107, 8500000},  {108, 110, 9000000},  {111, 120, 10000000, 1000000},
      {121, 123, 20000000}, {124, 125, 21000000}, {126, 127, 22000000},
      {128, 129, 23000000}, {130, 134, 24000000}, {135, 140, 25000000},
      {141, 145, 26000000}, {146, 150, 27000000}, {151, 155, 28000000},
      {156, 160, 29000000}, {161, 163, 30000000}, {164, 167, 31000000},
      {168, 170, 32000000}, {171, 173, 33000000}, {174, 176, 34000000},
      {177, 180, 35000000}, {181, 183, 36000000}, {184, 187, 37000000},
      {188, 190, 38000000}, {191, 193, 40000000}, {194, 196, 44000000, 4000000},
      {197, 199, 56000000}, {200, 200, 60000000}, {201, 201, 400000000000},
  };
  std::array<std::string, 201> need;
  int level = 1;
  // The first entry, 5, is for level 1 and lands at index 0.
  for (const std::int64_t n : first_levels) need[static_cast<std::size_t>(level++ - 1)] = std::to_string(n);
  for (const need_range& r : ranges)
    for (int l = r.first_level; l <= r.last_level; ++l)
      need[static_cast<std::size_t>(l - 1)] = std::to_string(r.need + r.step * (l - r.first_level));
  return need;
}

}  // namespace

// Filled during dynamic initialisation, so static initialisers in other source files must not read
// it: their order relative to this one is not fixed.
const std::array<std::string, 201> jy_need = build_jy_need();

}  // namespace globe
