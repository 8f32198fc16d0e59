// Builds the world map: the stage path segment by segment, the stage names by
// zone, the boss cells beside their stages, then the neighbour links.
#include "content/map.h"

#include <cstddef>
#include <map>
#include <string_view>
#include <utility>

#include "content/table_storage.h"

namespace globe {
namespace {

struct point {
  int x, y;
};

// One straight run of the path. Bosses on it stand one step to the side the
// path does not use, so that no boss touches any cell but its own stage.
struct segment {
  int first_cell, last_cell;
  point (*at)(int i);  // coordinates of stage cell i
  point boss_offset;
};

// clang-format off
constexpr std::array<segment, 7> segments = {{
    {0, 11, [](int i) { return point{0, i}; }, {1, 0}},
    {12, 21, [](int i) { return point{i - 11, 11}; }, {0, 1}},
    {22, 51, [](int i) { return point{10, 32 - i}; }, {1, 0}},
    {52, 61, [](int i) { return point{61 - i, -19}; }, {0, -1}},
    {62, 81, [](int i) { return point{0, 42 - i}; }, {1, 0}},
    {82, 91, [](int i) { return point{i - 81, -39}; }, {0, -1}},
    {92, 421, [](int i) { return point{10, 52 - i}; }, {-1, 0}},
}};
// clang-format on

const segment& segment_of(int cell) {
  for (const segment& s : segments)
    if (cell <= s.last_cell) return s;
  return segments.back();
}

// The twelve opening stages each have a place and monster of their own.
constexpr std::array<std::array<std::string_view, 2>, 12> opening_stages = {{
    {"熔岩洞", "岩猪"},
    {"灌木丛", "巨林鼠"},
    {"无尽草原", "绿蛙"},
    {"无尽丛林", "金猪"},
    {"砾石坡", "兽人"},
    {"辛地沙漠", "沙漠屠夫"},
    {"苦山1", "稻草人"},
    {"苦山2", "绿鸭子"},
    {"苦山3", "猎人"},
    {"苦山4", "小丑"},
    {"苦山5", "鱼人"},
    {"苦山6", "幽灵"},
}};

constexpr int first_zone_cell = 12;
constexpr int zone_length = 10;

// Every ten-cell zone fights these kinds in this order, behind its own prefix.
constexpr std::array<std::string_view, zone_length> monster_kinds = {"巨石", "茂凯", "巨锤", "飞机", "翼魔",
                                                                     "岩狼", "敌法", "镰刀", "飞鸡", "鳄博"};

// Zone name, monster prefix.
constexpr std::array<std::array<std::string_view, 2>, 41> zones = {{
    {"古墓", "古墓"},     {"天空之城", "天空"}, {"洪荒遗迹", "洪荒"}, {"荒古秘境", "荒古"}, {"九天十地", "九天"},
    {"妖族圣地", "妖族"}, {"虚空幻界", "虚空"}, {"混沌神域", "混沌"}, {"魔族禁地", "魔族"}, {"神兽山脉", "神兽"},
    {"龙族海域", "龙族"}, {"幽影大陆", "幽影"}, {"星辰幻域", "星辰"}, {"元素领域", "元素"}, {"遗忘之地", "遗忘"},
    {"龙脉山脊", "龙脉"}, {"幻梦绿洲", "幻梦"}, {"暮光沼泽", "暮光"}, {"宿命轮回", "轮回"}, {"轮回幻境", "幻境"},
    {"轮回魔力", "魔力"}, {"轮回深渊", "深渊"}, {"轮回沼泽", "沼泽"}, {"轮回绿洲", "绿洲"}, {"轮回幻域", "幻域"},
    {"轮回山脉", "山脉"}, {"轮回海域", "海域"}, {"轮回禁地", "禁地"}, {"轮回神域", "神域"}, {"轮回圣地", "圣地"},
    {"轮回沙漠", "沙漠"}, {"轮回熔岩", "熔岩"}, {"轮回迷雾", "迷雾"}, {"轮回冥河", "冥河"}, {"轮回玄洞", "玄洞"},
    {"轮回谧谷", "谧谷"}, {"轮回霓屿", "霓屿"}, {"轮回皓原", "皓原"}, {"轮回璃湖", "璃湖"}, {"轮回渊海", "渊海"},
    {"轮回瑶池", "瑶池"},
}};

constexpr int stage_count = first_zone_cell + zone_length * static_cast<int>(zones.size());  // 422
constexpr int boss_count = 84;

// Bosses 1..32 have names and monsters of their own (repeats kept as designed).
constexpr std::array<std::array<std::string_view, 2>, 32> named_bosses = {{
    {"巫族领域", "炎狱魔龙"},  {"扶桑神树", "焚天火龙"},  {"南岳衡山", "冥海魔龙"},  {"泑山领域", "黯影魔龙"},
    {"九江流域", "幽冥魔龙"},  {"北方之地", "幽冥魔龙"},  {"混沌鸿蒙", "雷霆魔龙"},  {"东胜神洲", "风暴魔龙"},
    {"镇崆峒山", "霜寒魔龙"},  {"湘水之神", "寒冰魔龙"},  {"沉睡谷", "岩铁魔龙"},    {"麻姑洞", "岩铠魔龙"},
    {"乌皓宫", "深渊魔龙"},    {"金山玉洞", "黑暗魔龙"},  {"洞阳宫", "暗影魔龙"},    {"彤华宫", "血影魔龙"},
    {"财神庙", "嗜血魔龙"},    {"元阳宫", "毒雾魔龙"},    {"太阳宫殿", "腐毒魔龙"},  {"月宫", "烈焰魔龙"},
    {"海底龙宫", "焚魂魔龙"},  {"河底宫殿", "天怒魔龙"},  {"太阳宫殿2", "天谴魔龙"}, {"月宫2", "天煞魔龙"},
    {"海底龙宫2", "天威魔龙"}, {"河底宫殿2", "星陨魔龙"}, {"星辰宫殿", "地裂魔龙"},  {"河底宫殿2", "地煞魔龙"},
    {"元素宫殿", "地灵魔龙"},  {"元素宫殿2", "地狱魔龙"}, {"遗忘宫殿", "水晶魔龙"},  {"遗忘宫殿2", "水灵魔龙"},
}};

// Bosses from 33 on take the prefix of zone 15 + m, two per zone.
constexpr int first_prefix_boss = 33;
constexpr int first_prefix_zone = 15;

// Stage cell beside boss k (1-based): the 3rd and 8th cell of each zone,
// except boss 1, which stands early on the opening run.
int boss_stage(int k) { return k == 1 ? 3 : 5 * k - 1; }

std::string joined(std::string_view a, std::string_view b) {
  std::string s(a);
  s += b;
  return s;
}

void add_stages(std::vector<ditu_gouzao>& cells) {
  for (int i = 0; i < stage_count; ++i) {
    ditu_gouzao c;
    const point p = segment_of(i).at(i);
    c.x = p.x;
    c.y = p.y;
    c.gw_nandu = std::to_string(i + 1);
    if (i < first_zone_cell) {
      const auto& own = opening_stages[static_cast<std::size_t>(i)];
      c.name = own[0];
      c.gw_name = own[1];
    } else {
      const int z = (i - first_zone_cell) / zone_length;
      const int n = (i - first_zone_cell) % zone_length;  // 0-based place in the zone
      const auto& zone = zones[static_cast<std::size_t>(z)];
      c.name = joined(zone[0], std::to_string(n + 1));
      c.gw_name = joined(zone[1], monster_kinds[static_cast<std::size_t>(n)]);
    }
    cells.push_back(std::move(c));
  }
}

void add_bosses(std::vector<ditu_gouzao>& cells) {
  for (int k = 1; k <= boss_count; ++k) {
    ditu_gouzao c;
    const int s = boss_stage(k);
    const point off = segment_of(s).boss_offset;
    const ditu_gouzao& stage = cells[static_cast<std::size_t>(s)];
    c.x = stage.x + off.x;
    c.y = stage.y + off.y;
    c.gw_nandu = "-" + std::to_string(k);
    if (k < first_prefix_boss) {
      const auto& own = named_bosses[static_cast<std::size_t>(k - 1)];
      c.name = own[0];
      c.gw_name = own[1];
    } else {
      const int m = (k - first_prefix_boss) / 2;
      const bool second = (k - first_prefix_boss) % 2 == 1;
      const std::string_view prefix = zones[static_cast<std::size_t>(first_prefix_zone + m)][1];
      c.name = joined(prefix, second ? "宫殿2" : "宫殿");
      c.gw_name = joined(prefix, second ? "魔龙2" : "魔龙");
    }
    cells.push_back(std::move(c));
  }
}

// Coordinates are unique, so looking each neighbour up by position gives the
// same links as comparing every pair of cells.
void link_neighbours(std::vector<ditu_gouzao>& cells) {
  std::map<std::pair<int, int>, int> by_position;
  for (std::size_t i = 0; i < cells.size(); ++i)
    by_position.emplace(std::pair{cells[i].x, cells[i].y}, static_cast<int>(i));
  constexpr std::array<point, 4> directions = {{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};  // up, down, left, right
  for (ditu_gouzao& c : cells) {
    for (std::size_t d = 0; d < directions.size(); ++d) {
      const auto found = by_position.find({c.x + directions[d].x, c.y + directions[d].y});
      c.id_sz[d] = found == by_position.end() ? -1 : found->second;
    }
  }
}

}  // namespace

namespace built {
std::vector<ditu_gouzao> ditu_gouzao_sz;
int guanka_sz = 0;
}  // namespace built

constinit const std::vector<ditu_gouzao>& ditu_gouzao_sz = built::ditu_gouzao_sz;
constinit const int& guanka_sz = built::guanka_sz;

void chushihua_ditu() {
  std::vector<ditu_gouzao>& cells = built::ditu_gouzao_sz;
  cells.clear();
  cells.reserve(static_cast<std::size_t>(stage_count + boss_count));
  add_stages(cells);
  built::guanka_sz = static_cast<int>(cells.size());
  add_bosses(cells);
  link_neighbours(cells);
}

}  // namespace globe
