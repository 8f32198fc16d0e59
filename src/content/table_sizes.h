// Lengths of the content tables that the save's lists are padded to. The
// tables themselves come with the content; until then their lengths are fixed
// here, and the content's own lengths must agree with them.
#pragma once

#include <cstddef>

namespace globe::table_sizes {
inline constexpr std::size_t map_cells = 506;
inline constexpr std::size_t stage_cells = 422;  // guanka_sz
inline constexpr std::size_t boss_cells = map_cells - stage_cells;
inline constexpr std::size_t item_kinds = 13;
inline constexpr std::size_t achievement_rows = 69;
inline constexpr std::size_t fish_kinds = 8;
inline constexpr std::size_t temples = 9;
inline constexpr std::size_t wenyao_cards = 28;  // wy_int_max
inline constexpr std::size_t artifacts = 6;
inline constexpr std::size_t skills = 10;
}  // namespace globe::table_sizes
