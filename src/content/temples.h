// Tables of the temples: the effect each temple grants and the deity fought in it.
#pragma once

#include <array>
#include <string_view>

namespace globe {

// Effect of each temple 0..8; the length is the number of temples in the save.
inline constexpr std::array<std::string_view, 9> shenmiao_xiaoguo = {"强攻", "强血", "强防", "强速", "流血",
                                                                     "毒术", "破甲", "抗爆", "爆伤"};

// Deity of each temple, the enemy's name in its battle.
inline constexpr std::array<std::string_view, 9> shenmiao_name = {"宙斯", "阿波罗", "雅典娜", "毗湿奴",  "湿婆",
                                                                  "拉",   "奥丁",   "妈祖",   "释迦牟尼"};
static_assert(shenmiao_name.size() == shenmiao_xiaoguo.size());

}  // namespace globe
