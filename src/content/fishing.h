// Tables of fishing and the fish tanks: fish kinds, what each tank bonus is
// paid with, and the rod's experience per level.
#pragma once

#include <array>
#include <string_view>

namespace globe {

// Fish names by kind: 0..3 from shallow water, 4..7 from deep water. The length
// is the number of fish counts in the save.
inline constexpr std::array<std::string_view, 8> yu_name = {"鲫鱼",   "鲤鱼",   "草鱼",   "青鱼",
                                                            "大头鲤", "白条鱼", "赤眼鳟", "石斑鱼"};

// Fish kinds paid for each fish-tank bonus 0..6, three kinds a bonus, each paid
// with (current bonus level + 1) fish.
inline constexpr std::array<std::array<std::string_view, 3>, 7> yu_need = {{
    {"0", "1", "5"},
    {"1", "2", "6"},
    {"2", "3", "7"},
    {"3", "1", "5"},
    {"0", "1", "2"},
    {"0", "4", "6"},
    {"2", "1", "7"},
}};

// Rod experience needed to pass each rod level 0..8. A rod at level 9 gains no
// more experience, so no entry exists for it.
inline constexpr std::array<std::string_view, 9> yugan_jy = {"10",    "100",   "200",    "500",   "1000",
                                                             "10000", "50000", "100000", "500000"};

}  // namespace globe
