// Tables of the wenyao cards: kinds, rarity labels, rarity chances and draw
// experience.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace globe {

// Wenyao kinds 0..6; kind 4 is the experience card.
inline constexpr std::array<std::string_view, 7> wy_name = {"强击", "强血",     "强防",    "强速",
                                                            "经验", "轮回之血", "轮回之力"};

// Rarity labels, appended to the kind's name. Cards use rarities 0..3 only.
inline constexpr std::array<std::string_view, 7> wy_level = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ"};

// Number of wenyao cards: 7 kinds x 4 rarities, card index = kind + 7 x rarity.
inline constexpr int wy_int_max = 28;
static_assert(wy_int_max == static_cast<int>(wy_name.size()) * 4);

// Rarity chances of a wenyao draw in percent: row = draw level 0..20, column =
// rarity 0..3. From level 17 on every level draws with the same chances.
inline constexpr std::array<std::array<int, 4>, 21> wenyao_gl = [] {
  std::array<std::array<int, 4>, 21> rows{{
      {100, 0, 0, 0},
      {95, 5, 0, 0},
      {90, 10, 0, 0},
      {85, 10, 5, 0},
      {80, 15, 5, 0},
      {75, 15, 10, 0},
      {70, 15, 15, 0},
      {70, 15, 10, 5},
      {65, 20, 10, 5},
      {60, 20, 15, 5},
      {55, 25, 15, 5},
      {50, 25, 15, 10},
      {45, 25, 20, 10},
      {40, 30, 20, 10},
      {35, 35, 20, 10},
      {35, 30, 25, 10},
      {30, 30, 30, 10},
  }};
  for (std::size_t level = 17; level < rows.size(); ++level) rows[level] = {30, 30, 25, 15};
  return rows;
}();

// Draw experience needed to pass each draw level 0..18. Level 18 needs far
// more than the others, so levels 19 and 20 of the chances are hardly reached.
inline constexpr std::array<int, 19> wenyao_jy = {50,   500,  1000, 1500, 2000, 2500, 3000, 3500, 4000,     4500,
                                                  5000, 5500, 6000, 6500, 7000, 7500, 8000, 8500, 950000000};

}  // namespace globe
