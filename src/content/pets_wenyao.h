// Tables of the two draw features: the pet chest (pet kinds, effects, qualities,
// chest experience and quality weights) and the wenyao cards (kinds, rarity
// labels, rarity chances and draw experience). Numbers kept as text here are
// shown raw on some panels and parsed where they are used.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>


namespace globe {

// Names of the pet kinds, by kind. The names repeat on purpose: kinds are told
// apart by index and shown by sprite, and the length is the number of kinds.
inline constexpr std::array<std::string_view, 42> chongwu_name = {
    "小豆", "棉花糖", "雪球",   "贝贝", "乐乐", "星星", "巧克力", "皮皮", "点点",   "花花", "旺财",
    "萌萌", "珍珠",   "彩虹",   "乖乖", "疾风", "金宝", "露娜",   "珍珠", "彩虹",   "乖乖", "疾风",
    "金宝", "露娜",   "巧克力", "皮皮", "点点", "花花", "旺财",   "萌萌", "巧克力", "皮皮", "点点",
    "花花", "旺财",   "萌萌",   "珍珠", "彩虹", "乖乖", "疾风",   "金宝", "露娜"};

// Pet effect kinds, by a pet's effect index: 0..3 raise the pets' flat attack,
// health, defence and speed, 4 is the chance of double chest experience, 5 and
// 6 add crit chance and crit damage.
inline constexpr std::array<std::string_view, 7> chongwu_texiao = {"灵击", "灵血", "灵防", "灵速",
                                                                   "异升", "暴击", "暴伤"};

// Pet qualities, by quality 0..8.
inline constexpr std::array<std::string_view, 9> chongwu_pz_name = {"普通", "稀有", "史诗", "传说", "极品",
                                                                    "仙品", "完美", "无暇", "至宝"};

// Chest experience needed to pass each chest level 0..41. The last entry is
// still within a signed 32-bit integer.
inline constexpr std::array<std::string_view, 42> chongwu_jy_need = {
    "10",      "50",      "100",     "500",       "1000",      "1500",      "2000",   "2500",    "3000",
    "4000",    "5000",    "6000",    "7000",      "8000",      "9000",      "10000",  "11000",   "12000",
    "13000",   "14000",   "18000",   "22000",     "24000",     "30000",     "60000",  "100000",  "150000",
    "300000",  "400000",  "500000",  "600000",    "700000",    "800000",    "900000", "1000000", "1000000",
    "2000000", "5000000", "8000000", "160000000", "500000000", "2100000000"};

// Chest quality weights in per mille: row = chest level, column = quality.
// The odds panel also shows the next level's row, hence rows past level 41.
inline constexpr std::array<std::array<std::string_view, 9>, 44> chongwu_pz_gl = {{
    {"800", "200", "0", "0", "0", "0", "0", "0", "0"},
    {"600", "400", "0", "0", "0", "0", "0", "0", "0"},
    {"500", "300", "200", "0", "0", "0", "0", "0", "0"},
    {"450", "300", "250", "0", "0", "0", "0", "0", "0"},
    {"450", "300", "200", "50", "0", "0", "0", "0", "0"},
    {"450", "300", "150", "100", "0", "0", "0", "0", "0"},
    {"450", "300", "150", "50", "50", "0", "0", "0", "0"},
    {"400", "250", "150", "100", "100", "0", "0", "0", "0"},
    {"400", "250", "150", "100", "50", "50", "0", "0", "0"},
    {"350", "250", "100", "100", "100", "100", "0", "0", "0"},
    {"350", "200", "100", "100", "100", "100", "50", "0", "0"},
    {"300", "200", "100", "100", "100", "100", "100", "0", "0"},
    {"300", "150", "100", "100", "100", "100", "100", "50", "0"},
    {"300", "100", "100", "100", "100", "100", "100", "100", "0"},
    {"250", "100", "100", "100", "100", "100", "100", "100", "50"},
    {"200", "100", "100", "100", "100", "100", "100", "100", "100"},
    {"150", "100", "100", "100", "100", "100", "100", "100", "150"},
    {"100", "100", "100", "100", "100", "100", "100", "100", "200"},
    {"50", "100", "100", "100", "100", "100", "100", "150", "200"},
    {"50", "50", "100", "100", "100", "100", "150", "150", "200"},
    {"50", "50", "50", "100", "100", "100", "150", "200", "200"},
    {"50", "50", "50", "50", "100", "100", "200", "200", "200"},
    {"50", "50", "50", "50", "50", "100", "200", "200", "250"},
    {"50", "50", "50", "50", "50", "100", "200", "200", "250"},
    {"50", "50", "50", "50", "50", "50", "200", "250", "250"},
    {"50", "50", "50", "50", "50", "50", "150", "250", "300"},
    {"0", "50", "50", "50", "50", "50", "150", "250", "350"},
    {"0", "0", "0", "50", "50", "50", "150", "350", "350"},
    {"0", "0", "0", "0", "50", "50", "200", "350", "350"},
    {"0", "0", "0", "0", "0", "50", "200", "350", "400"},
    {"0", "0", "0", "0", "0", "0", "200", "400", "400"},
    {"0", "0", "0", "0", "0", "0", "150", "400", "450"},
    {"0", "0", "0", "0", "0", "0", "100", "400", "500"},
    {"0", "0", "0", "0", "0", "0", "50", "450", "500"},
    {"0", "0", "0", "0", "0", "0", "0", "500", "500"},
    {"0", "0", "0", "0", "0", "0", "0", "450", "550"},
    {"0", "0", "0", "0", "0", "0", "0", "400", "600"},
    {"0", "0", "0", "0", "0", "0", "0", "350", "650"},
    {"0", "0", "0", "0", "0", "0", "0", "300", "700"},
    {"0", "0", "0", "0", "0", "0", "0", "250", "750"},
    {"0", "0", "0", "0", "0", "0", "0", "200", "800"},
    {"0", "0", "0", "0", "0", "0", "0", "150", "850"},
    {"0", "0", "0", "0", "0", "0", "0", "100", "900"},
    {"0", "0", "0", "0", "0", "0", "0", "50", "950"},
}};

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
