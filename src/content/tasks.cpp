// Builds the main-line task table. The first 25 tasks are a hand-made
// tutorial over stages 0..2; every later stage repeats the same four-step
// ladder of 5, 10, 15 and 20 wins.
#include "content/tasks.h"

#include <array>
#include <cstddef>
#include <string>

#include "content/map.h"
#include "content/table_storage.h"

namespace globe {
namespace {

// A task without its stage filled in. With stage >= 0 the task text is
// `text` + monster of that stage + "."; with stage -1 `text` is the whole text.
struct task_row {
  std::string_view text;
  int stage;
  std::string_view act_1, nsz, g_miaoshu, g_sty, g_sz_pz, g_wid_wz;
};

// The tutorial. Row 3 counts elite wins under the text of a plain win, and
// the "传说" rewards give quality 2; both are kept as the game ships them.
constexpr std::array<task_row, 25> opening = {{
    {"击败一次", 0, "0", "1", "获得当前等级普通武器一件.", "wq", "0", "0"},
    {"穿戴一次装备.", -1, "1", "1", "获得当前等级普通战盔一件.", "wq", "0", "1"},
    {"击败5次", 0, "0", "5", "获得当前等级普通战甲一件.", "wq", "0", "2"},
    {"击败5次", 0, "2", "5", "获得当前等级普通战靴一件.", "wq", "0", "3"},
    {"以不吃药,不掉血的方式击败一次", 0, "3", "1", "获得当前等级极品武器一件.", "wq", "1", "0"},
    {"击败5次", 1, "0", "5", "获得当前等级极品战盔一件.", "wq", "1", "1"},
    {"击败10次*", 1, "0", "10", "获得当前等级极品战甲一件.", "wq", "1", "2"},
    {"击败15次*", 1, "0", "15", "获得当前等级极品战靴一件.", "wq", "1", "3"},
    {"击败1次精英*", 1, "2", "1", "获得当前等级传说武器一件.", "wq", "2", "0"},
    {"击败5次精英*", 1, "2", "5", "获得强化石一颗.", "wp", "1", "3"},
    {"强化装备一次.", -1, "4", "1", "获得金币5000.", "wp", "5000", "0"},
    {"以不吃药,不掉血的方式击败一次", 1, "3", "1", "获得当前等级极品战靴一件.", "wq", "1", "3"},
    {"击败10次精英*", 1, "2", "10", "获得建造石一枚.", "wp", "1", "2"},
    {"创建一个公会.", -1, "5", "1", "获得水晶200.", "wp", "200", "4"},
    {"给公会召唤一个成员.", -1, "6", "1", "获得金币5000.", "wp", "5000", "0"},
    {"击败15次精英*", 1, "2", "15", "获得强化石一颗.", "wp", "1", "3"},
    {"击败5次", 2, "0", "5", "获得50个血瓶.", "wp", "50", "1"},
    {"击败10次", 2, "0", "10", "获得一个建造石.", "wp", "1", "2"},
    {"击败1次精英", 2, "2", "1", "获得当前等级传说战盔一件.", "wq", "2", "1"},
    {"击败5次精英", 2, "2", "5", "获得强化石一颗.", "wp", "1", "3"},
    {"击败15次", 2, "0", "15", "获得当前等级传说战甲一件.", "wq", "2", "2"},
    {"击败10次精英", 2, "2", "10", "获得强化石一颗.", "wp", "1", "3"},
    {"击败20次", 2, "0", "20", "获得当前等级传说战靴一件.", "wq", "2", "3"},
    {"击败10次精英", 2, "2", "10", "获得强化石一颗.", "wp", "1", "3"},
    {"击败15次精英", 2, "2", "15", "获得强化石一颗.", "wp", "1", "3"},
}};

// The ladder of every stage from 3 on; `stage` is unused here. The full stop
// after 次 in the third step is how the game words it.
constexpr std::array<task_row, 4> ladder = {{
    {"击败5次", 0, "0", "5", "获得金币5000.", "wp", "5000", "0"},
    {"击败10次", 0, "0", "10", "获得水晶200.", "wp", "200", "4"},
    {"击败15次.", 0, "0", "15", "获得强化石一颗.", "wp", "1", "3"},
    {"击败20次", 0, "0", "20", "获得建造石一颗.", "wp", "1", "2"},
}};

// Stays the current task for good: no event has kind -1.
constexpr task_row terminal = {"任务暂时结束,等等吧.", -1, "-1", "1", "任务暂时结束,等等吧.", "wq", "0", "1"};

renwu_gouzao make_task(const task_row& r, int stage, std::string_view monster) {
  renwu_gouzao t;
  t.miaoshu = std::string(r.text);
  if (stage >= 0) {
    t.miaoshu += monster;
    t.miaoshu += ".";
  }
  t.act_1 = std::string(r.act_1);
  t.act_2 = std::to_string(stage);
  t.nsz = std::string(r.nsz);
  t.g_miaoshu = std::string(r.g_miaoshu);
  t.g_sty = std::string(r.g_sty);
  t.g_sz_pz = std::string(r.g_sz_pz);
  t.g_wid_wz = std::string(r.g_wid_wz);
  return t;
}

}  // namespace

namespace built {
std::vector<renwu_gouzao> renwu_gouzao_sz;
}  // namespace built

constinit const std::vector<renwu_gouzao>& renwu_gouzao_sz = built::renwu_gouzao_sz;

void chushihua_renwu(int guanka_sz, const std::function<std::string_view(int)>& gw_name_of) {
  // A map with fewer than three stages leaves the tutorial's monster blank
  // rather than reading past the map.
  auto monster = [&](int s) { return s < guanka_sz ? gw_name_of(s) : std::string_view{}; };
  std::vector<renwu_gouzao>& tasks = built::renwu_gouzao_sz;
  tasks.clear();
  const int stages_with_ladder = guanka_sz > 3 ? guanka_sz - 3 : 0;
  tasks.reserve(opening.size() + ladder.size() * static_cast<std::size_t>(stages_with_ladder) + 1);
  for (const task_row& r : opening)
    tasks.push_back(make_task(r, r.stage, r.stage >= 0 ? monster(r.stage) : std::string_view{}));
  for (int s = 3; s < guanka_sz; ++s)
    for (const task_row& r : ladder) tasks.push_back(make_task(r, s, monster(s)));
  tasks.push_back(make_task(terminal, -1, {}));
}

void chushihua_renwu() {
  chushihua_renwu(guanka_sz,
                  [](int s) -> std::string_view { return ditu_gouzao_sz[static_cast<std::size_t>(s)].gw_name; });
}

}  // namespace globe
