// Tables of the divine arts: tile names, the set bonuses the worn tiles of a
// kind give, and the blank tiles each star of an art costs.
#pragma once

#include <array>
#include <string_view>

namespace globe {

// Tile names by tile kind. Tiles and arts use kinds 0..5; kind k feeds set bonus k.
inline constexpr std::array<std::string_view, 10> gongfa_name = {"怒", "霸", "龙", "狂", "神",
                                                                 "魔", "妖", "雷", "剑", "破"};

// Set bonuses by bonus kind: attack, health, defence, speed, bleed, poison.
inline constexpr std::array<std::string_view, 6> gongfa_shuxing_name = {"强击", "强血", "强防", "强速", "流血", "毒术"};

// Set-bonus percentage by tier 0..21, the tier following from the worn tiles of a kind.
inline constexpr std::array<std::string_view, 22> gongfa_gain_shuxing = {
    "0",  "1",  "3",  "6",   "10",  "15",  "21",  "28",  "36",  "45",  "55",
    "66", "77", "88", "100", "110", "120", "130", "140", "150", "160", "170"};

// Blank tiles of the art's own kind needed for the next star, by current star
// 0..29. The star-up stops at the last index, so 29 is the highest star.
inline constexpr std::array<std::string_view, 30> gongfa_shengxing = {
    "6",   "12",  "20",  "30",  "40",  "50",  "60",  "80",  "100", "120", "120", "150", "180", "180", "200",
    "200", "200", "220", "250", "280", "300", "330", "360", "400", "420", "420", "440", "440", "450", "450"};

}  // namespace globe
