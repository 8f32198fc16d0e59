// The two lists guild members draw their random names from.
#pragma once

#include <array>
#include <string_view>

namespace globe {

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
