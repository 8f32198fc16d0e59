// The item catalogue and the main-line tasks: sizes, sample rows typed from
// the design, the placement of each stage's ladder, and rebuilding in place.
// The tasks are built over a stand-in map whose stage cells 0, 3 and 421 carry
// the real monsters and every other cell a name made from its index.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/items.h"
#include "content/tasks.h"

using namespace globe;

namespace {

constexpr int stages = 422;

std::vector<std::string> stand_in_monsters() {
  std::vector<std::string> m;
  for (int s = 0; s < stages; ++s) m.push_back("M" + std::to_string(s));
  m[0] = "岩猪";
  m[3] = "金猪";
  m[421] = "瑶池鳄博";
  return m;
}

class content_items_tasks : public ::testing::Test {
 protected:
  void SetUp() override {
    chushihua_wupin();
    build_tasks();
  }
  void build_tasks() {
    chushihua_renwu(stages, [this](int s) -> std::string_view { return monsters.at(static_cast<std::size_t>(s)); });
  }
  std::vector<std::string> monsters = stand_in_monsters();
};

// A row's fields in declaration order, so that a row compares, and prints, whole.
using item_fields = std::array<std::string_view, 3>;
using task_fields = std::array<std::string_view, 8>;
item_fields fields(const wupin_gouzao& w) { return {w.name, w.miaoshu, w.pic}; }
task_fields fields(const renwu_gouzao& t) {
  return {t.miaoshu, t.act_1, t.act_2, t.nsz, t.g_miaoshu, t.g_sty, t.g_sz_pz, t.g_wid_wz};
}

}  // namespace

TEST_F(content_items_tasks, sizes) {
  EXPECT_EQ(wupin_gouzao_sz.size(), 13u);
  EXPECT_EQ(renwu_gouzao_sz.size(), 1702u);
}

TEST_F(content_items_tasks, item_rows) {
  struct item_case {
    int kind;
    item_fields expected;  // name, miaoshu, pic
  };
  const item_case cases[] = {
      {wupin_id::jinbi, {"金币", "游戏的硬通货币。", "wid0"}},
      {wupin_id::hunshi, {"魂石", "用来升级武魂的石头。", "wid6"}},
      {wupin_id::lunhui_suipian, {"轮回碎片", "可以用来锻造升星轮回套装。", "wid10"}},
      {wupin_id::daibi, {"代币", "代币可以用来购买资源。", "wid12"}},
  };
  for (const item_case& c : cases)
    EXPECT_EQ(fields(wupin_gouzao_sz.at(static_cast<std::size_t>(c.kind))), c.expected) << "kind " << c.kind;
}

TEST_F(content_items_tasks, task_rows) {
  struct task_case {
    int row;
    task_fields expected;  // miaoshu, act_1, act_2, nsz, g_miaoshu, g_sty, g_sz_pz, g_wid_wz
  };
  const task_case cases[] = {
      {0, {"击败一次岩猪.", "0", "0", "1", "获得当前等级普通武器一件.", "wq", "0", "0"}},
      {1, {"穿戴一次装备.", "1", "-1", "1", "获得当前等级普通战盔一件.", "wq", "0", "1"}},
      {3, {"击败5次岩猪.", "2", "0", "5", "获得当前等级普通战靴一件.", "wq", "0", "3"}},
      {13, {"创建一个公会.", "5", "-1", "1", "获得水晶200.", "wp", "200", "4"}},
      {24, {"击败15次精英M2.", "2", "2", "15", "获得强化石一颗.", "wp", "1", "3"}},
      {25, {"击败5次金猪.", "0", "3", "5", "获得金币5000.", "wp", "5000", "0"}},
      {27, {"击败15次.金猪.", "0", "3", "15", "获得强化石一颗.", "wp", "1", "3"}},
      // Stage 200 starts at row 25 + 4 * 197 = 813; this is its second step.
      {814, {"击败10次M200.", "0", "200", "10", "获得水晶200.", "wp", "200", "4"}},
      {1700, {"击败20次瑶池鳄博.", "0", "421", "20", "获得建造石一颗.", "wp", "1", "2"}},
      {1701, {"任务暂时结束,等等吧.", "-1", "-1", "1", "任务暂时结束,等等吧.", "wq", "0", "1"}},
  };
  for (const task_case& c : cases)
    EXPECT_EQ(fields(renwu_gouzao_sz.at(static_cast<std::size_t>(c.row))), c.expected) << "row " << c.row;
}

TEST_F(content_items_tasks, every_stage_ladder_sits_at_its_rows) {
  for (int s = 3; s < stages; ++s) {
    const std::size_t first = 25 + 4 * static_cast<std::size_t>(s - 3);
    const std::string m = monsters[static_cast<std::size_t>(s)];
    EXPECT_EQ(renwu_gouzao_sz[first + 2].miaoshu, "击败15次." + m + ".") << s;
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(renwu_gouzao_sz[first + k].act_2, std::to_string(s)) << s;
  }
}

TEST_F(content_items_tasks, rows_21_and_23_are_identical) {
  EXPECT_EQ(fields(renwu_gouzao_sz[21]), fields(renwu_gouzao_sz[23]));
}

TEST_F(content_items_tasks, second_call_does_not_double) {
  chushihua_wupin();
  build_tasks();
  EXPECT_EQ(wupin_gouzao_sz.size(), 13u);
  EXPECT_EQ(renwu_gouzao_sz.size(), 1702u);
  EXPECT_EQ(renwu_gouzao_sz.back().act_1, "-1");
}
