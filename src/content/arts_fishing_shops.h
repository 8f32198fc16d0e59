// Tables of five main-screen features: divine arts and their tiles, fishing and
// the fish tanks, the temples, the soul hall and the mystic-stone shop. Also the
// one working array here, the divine-art set bonus, rewritten on every recount.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>


namespace globe {

// ---- Divine arts ----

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

// Working array of the divine-art set bonus by bonus kind: the recount first
// stores the worn tiles per kind here, then turns each count into its
// percentage, and the combat stats read it. All 0 until the first recount.
inline std::array<int, 6> gongfa_act{};
static_assert(gongfa_act.size() == gongfa_shuxing_name.size());

// Puts gongfa_act back to its value at start, for a fresh game and for tests.
inline void reset_gongfa_act() { gongfa_act.fill(0); }

// ---- Fishing ----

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

// ---- Temples ----

// Effect of each temple 0..8; the length is the number of temples in the save.
inline constexpr std::array<std::string_view, 9> shenmiao_xiaoguo = {"强攻", "强血", "强防", "强速", "流血",
                                                                     "毒术", "破甲", "抗爆", "爆伤"};

// Deity of each temple, the enemy's name in its battle.
inline constexpr std::array<std::string_view, 9> shenmiao_name = {"宙斯", "阿波罗", "雅典娜", "毗湿奴",  "湿婆",
                                                                  "拉",   "奥丁",   "妈祖",   "释迦牟尼"};
static_assert(shenmiao_name.size() == shenmiao_xiaoguo.size());

// ---- Soul hall ----

// Percentage per level of each soul-hall bonus 0..7.
inline constexpr std::array<int, 8> xiaoguo_int = {1, 1, 1, 1, 1, 5, 1, 2};

// ---- Mystic-stone shop ----

// The shop's goods as item kinds: gold, crystal, merit, energy.
inline constexpr std::array<int, 4> shangdian_wid = {0, 4, 5, 7};

// Items given per mystic stone for each good, same index as shangdian_wid.
inline constexpr std::array<int, 4> shangdian_bili = {1000, 100, 2, 2};

}  // namespace globe
