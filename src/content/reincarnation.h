// Tables of what reincarnation grows: the immortal swords, and the skills with
// their gain per level and descriptions. Numbers kept as text are shown raw on
// the skill detail and parsed where used.
#pragma once

#include <array>
#include <string_view>

namespace globe {

// Immortal sword names, by sword 0..4 (the five entries of `dang.xianjian`).
inline constexpr std::array<std::string_view, 5> xianjian_name = {"鸿蒙斩魄剑", "混沌开元剑", "洪荒寂灭剑",
                                                                  "乾坤定命剑", "太古诛仙剑"};

// Reincarnation skill names, by skill 0..9 (the ten entries of `dang.jineng`).
inline constexpr std::array<std::string_view, 10> jineng_name = {"强攻", "强血", "强防", "强速", "叠击",
                                                                 "叠血", "叠防", "叠速", "经验", "破甲"};

// Percentage per skill level, by skill; the detail shows level x entry.
// Entries 10 and 11 belong to no skill.
inline constexpr std::array<std::string_view, 12> jineng_float = {"2",   "2",   "2", "2", "0.5", "0.5",
                                                                  "0.5", "0.5", "2", "2", "2",   "2"};

// Skill descriptions, by skill 0..9.
inline constexpr std::array<std::string_view, 10> jineng_miaoshu = {
    "对角色的攻击力进行百分比加成:",
    "对角色的血量进行百分比加成:",
    "对角色的防御进行百分比加成:",
    "对角色的速度进行百分比加成:",
    "战斗时,角色每次出手都会百分比增加攻击(只当局有效):",
    "战斗时,角色每次出手都会百分比增加血量(只当局有效):",
    "战斗时,角色每次出手都会百分比增加防御(只当局有效):",
    "战斗时,角色每次出手都会百分比增加速度(只当局有效):",
    "玩家战斗后获得的经验加成:",
    "战斗时降低对方的防御:"};

}  // namespace globe
