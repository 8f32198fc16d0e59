// Tables of the equipment panels: name prefixes, slots, qualities, sprites and
// special effects.
#pragma once

#include <array>
#include <string_view>

namespace globe {

// Name prefix of an item, by its level / 10; a forged set piece (level 210)
// gets entry 21. Readers bound the index, since a damaged save may hold any level.
inline constexpr std::array<std::string_view, 28> wuqi_name_sz = {
    "爆裂", "星辰", "裁决", "冥日", "龙旋", "魔音", "冰龙", "幽灵", "泰坦", "邪灵", "白焰", "流光", "荣光", "光明",
    "青锋", "残阳", "纵云", "极风", "紫蕴", "弑神", "缪渊", "轮回", "北斗", "封神", "昆吾", "寒螭", "八卦", "游龙"};

// Slot names, by an item's slot `sty` 0..3: weapon, helmet, armour, boots.
inline constexpr std::array<std::string_view, 4> wuqi_buwei_name = {"武器", "战盔", "战甲", "战靴"};

// Quality names, by an item's quality `pz` 0..4; also a guild member's talent 0..4.
inline constexpr std::array<std::string_view, 5> wuqi_pz_name = {"普通", "极品", "史诗", "传说", "神品"};

// Sprite name prefixes by slot (same index as `wuqi_buwei_name`); the sprite
// loaded is "zb/" + prefix + a number.
inline constexpr std::array<std::string_view, 4> wuqi_pic_sz = {"wuqi_", "tou_", "yifu_", "xie_"};

// Texts of the equipment special effects, by `texiao.sz` 0..3.
inline constexpr std::array<std::string_view, 4> zhuangbei_texiao = {"增加装备15%攻击", "增加装备15%血量",
                                                                     "增加装备15%防御", "增加装备15%速度"};

}  // namespace globe
