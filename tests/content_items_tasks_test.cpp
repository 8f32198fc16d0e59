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

struct item_case {
  int kind;
  std::string_view name, miaoshu, pic;
};

struct task_case {
  int row;
  std::string_view miaoshu, act_1, act_2, nsz, g_miaoshu, g_sty, g_sz_pz, g_wid_wz;
};

}  // namespace

TEST_F(content_items_tasks, sizes) {
  EXPECT_EQ(wupin_gouzao_sz.size(), 13u);
  EXPECT_EQ(renwu_gouzao_sz.size(), 1702u);
}

TEST_F(content_items_tasks, item_rows) {
  const std::array<item_case, 4> cases = {{
      {wupin_id::jinbi, "金币", "游戏的硬通货币。", "wid0"},
      {wupin_id::hunshi, "魂石", "用来升级武魂的石头。", "wid6"},
      {wupin_id::lunhui_suipian, "轮回碎片", "可以用来锻造升星轮回套装。", "wid10"},
      {wupin_id::daibi, "代币", "代币可以用来购买资源。", "wid12"},
  }};
  for (const item_case& c : cases) {
    SCOPED_TRACE(c.kind);
    const wupin_gouzao& w = wupin_gouzao_sz.at(static_cast<std::size_t>(c.kind));
    EXPECT_EQ(w.name, c.name);
    EXPECT_EQ(w.miaoshu, c.miaoshu);
    EXPECT_EQ(w.pic, c.pic);
  }
}

TEST_F(content_items_tasks, task_rows) {
  const std::array<task_case, 10> cases = {{
      {0, "击败一次岩猪.", "0", "0", "1", "获得当前等级普通武器一件.", "wq", "0", "0"},
      {1, "穿戴一次装备.", "1", "-1", "1", "获得当前等级普通战盔一件.", "wq", "0", "1"},
      {3, "击败5次岩猪.", "2", "0", "5", "获得当前等级普通战靴一件.", "wq", "0", "3"},
      {13, "创建一个公会.", "5", "-1", "1", "获得水晶200.", "wp", "200", "4"},
      {24, "击败15次精英M2.", "2", "2", "15", "获得强化石一颗.", "wp", "1", "3"},
      {25, "击败5次金猪.", "0", "3", "5", "获得金币5000.", "wp", "5000", "0"},
      {27, "击败15次.金猪.", "0", "3", "15", "获得强化石一颗.", "wp", "1", "3"},
      // Stage 200 starts at row 25 + 4 * 197 = 813; this is its second step.
      {814, "击败10次M200.", "0", "200", "10", "获得水晶200.", "wp", "200", "4"},
      {1700, "击败20次瑶池鳄博.", "0", "421", "20", "获得建造石一颗.", "wp", "1", "2"},
      {1701, "任务暂时结束,等等吧.", "-1", "-1", "1", "任务暂时结束,等等吧.", "wq", "0", "1"},
  }};
  for (const task_case& c : cases) {
    SCOPED_TRACE(c.row);
    const renwu_gouzao& t = renwu_gouzao_sz.at(static_cast<std::size_t>(c.row));
    EXPECT_EQ(t.miaoshu, c.miaoshu);
    EXPECT_EQ(t.act_1, c.act_1);
    EXPECT_EQ(t.act_2, c.act_2);
    EXPECT_EQ(t.nsz, c.nsz);
    EXPECT_EQ(t.g_miaoshu, c.g_miaoshu);
    EXPECT_EQ(t.g_sty, c.g_sty);
    EXPECT_EQ(t.g_sz_pz, c.g_sz_pz);
    EXPECT_EQ(t.g_wid_wz, c.g_wid_wz);
  }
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
  const renwu_gouzao& a = renwu_gouzao_sz[21];
  const renwu_gouzao& b = renwu_gouzao_sz[23];
  EXPECT_EQ(a.miaoshu, b.miaoshu);
  EXPECT_EQ(a.act_1, b.act_1);
  EXPECT_EQ(a.act_2, b.act_2);
  EXPECT_EQ(a.nsz, b.nsz);
  EXPECT_EQ(a.g_miaoshu, b.g_miaoshu);
  EXPECT_EQ(a.g_sty, b.g_sty);
  EXPECT_EQ(a.g_sz_pz, b.g_sz_pz);
  EXPECT_EQ(a.g_wid_wz, b.g_wid_wz);
}

TEST_F(content_items_tasks, second_call_does_not_double) {
  chushihua_wupin();
  build_tasks();
  EXPECT_EQ(wupin_gouzao_sz.size(), 13u);
  EXPECT_EQ(renwu_gouzao_sz.size(), 1702u);
  EXPECT_EQ(renwu_gouzao_sz.back().act_1, "-1");
}
