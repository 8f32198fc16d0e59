// Tables of the equipment panels (name prefixes, slots, qualities, sprites,
// special effects), the guild (experience per level, member gains), the growth
// features (artifacts, immortal swords, reincarnation skills, battlefield
// floors) and the two lists guild members draw their random names from.
// Numbers kept as text here are shown raw on some panels and parsed where used.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>


namespace globe {

// ---- Equipment ----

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

// ---- Guild ----

// Guild experience needed to pass each guild level 0..72 (0 means no guild, a
// new guild starts at 1). From level 19 on every level needs the same amount.
inline constexpr std::array<std::string_view, 73> jy_gonghui = [] {
  constexpr std::array<std::string_view, 19> rising = {"1000",     "10000",    "100000",   "300000",   "800000",
                                                       "1500000",  "3000000",  "5000000",  "10000000", "20000000",
                                                       "22000000", "25000000", "30000000", "35000000", "40000000",
                                                       "45000000", "50000000", "55000000", "60000000"};
  std::array<std::string_view, 73> need{};
  for (std::size_t i = 0; i < need.size(); ++i) need[i] = i < rising.size() ? rising[i] : "65000000";
  return need;
}();

// Guild experience per battle second brought by one member, by the member's
// talent `pz` 0..4 (parsed as floats).
inline constexpr std::array<std::string_view, 5> chengyuan_gain = {"0.1", "0.3", "0.5", "0.8", "1.0"};

// ---- Growth ----

// Artifact names, by artifact 0..5. The length is the number of artifact
// entries of the role record; a boss drops artifact (boss index mod 6).
inline constexpr std::array<std::string_view, 6> shenqi_name = {"龙魂之剑", "生命之泉", "时空之轮",
                                                                "迅影疾行", "穿云之弓", "虚空权杖"};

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

// Reward lines of the battlefield floors: floor row b shows entry b mod 6, and
// the same cycle of six is what each cleared floor adds to the combat stats.
inline constexpr std::array<std::string_view, 6> zc_gain = {"获得攻击:+1000", "获得血量:+4000",    "获得防御:+500",
                                                            "获得速度:+500",  "获得轮回之血:+600", "获得轮回之力:+200"};

// ---- Names of people ----

// One-character surnames, in the order of the traditional surname primer (its
// first hundred, no repeats). A random name is a surname plus a given name,
// each drawn uniformly.
inline constexpr std::array<std::string_view, 100> familyNames = {
    "赵", "钱", "孙", "李", "周", "吴", "郑", "王", "冯", "陈", "褚", "卫", "蒋", "沈", "韩", "杨", "朱",
    "秦", "尤", "许", "何", "吕", "施", "张", "孔", "曹", "严", "华", "金", "魏", "陶", "姜", "戚", "谢",
    "邹", "喻", "柏", "水", "窦", "章", "云", "苏", "潘", "葛", "奚", "范", "彭", "郎", "鲁", "韦", "昌",
    "马", "苗", "凤", "花", "方", "俞", "任", "袁", "柳", "酆", "鲍", "史", "唐", "费", "廉", "岑", "薛",
    "雷", "贺", "倪", "汤", "滕", "殷", "罗", "毕", "郝", "邬", "安", "常", "乐", "于", "时", "傅", "皮",
    "卞", "齐", "康", "伍", "余", "元", "卜", "顾", "孟", "平", "黄", "和", "穆", "萧", "尹"};

// Given names of one or two characters. The first five and the last six are
// the game's own; the ones between are common given names chosen to fill the list.
inline constexpr std::array<std::string_view, 101> givenNames = {
    "子璇", "淼",   "国栋", "夫子", "瑞堂",                                          //
    "浩然", "子轩", "雨涵", "欣怡", "思远", "明轩", "一诺", "梓涵", "博文", "嘉怡",  //
    "俊杰", "晓峰", "文静", "志强", "丽娜", "建华", "海涛", "婷婷", "春燕", "立新",  //
    "伟",   "芳",   "娜",   "敏",   "静",   "磊",   "洋",   "勇",   "艳",   "杰",    //
    "晨曦", "雅琴", "宇航", "思琪", "子墨", "若溪", "诗涵", "皓轩", "沐阳", "清扬",  //
    "嘉欣", "天佑", "振宇", "雪莹", "安然", "书瑶", "景行", "承志", "逸飞", "紫萱",  //
    "鹏飞", "慧敏", "国强", "秀英", "桂兰", "玉梅", "德明", "永康", "美玲", "晓东",  //
    "冰",   "琳",   "鑫",   "涛",   "昊",   "悦",   "蕾",   "帆",   "然",   "颖",    //
    "子涵", "梦瑶", "佳琪", "泽宇", "一鸣", "少华", "雨桐", "宏伟", "家豪", "心怡",  //
    "明哲", "浩宇", "语嫣", "欣妍", "文博", "晓雯", "嘉豪", "思彤", "奕辰", "梓萱",  //
    "天赫", "玥傲", "佳昊", "天昊", "萌萌", "若萌"};

}  // namespace globe
