// Builds the item catalogue from its rows of names and descriptions.
#include "content/items.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "content/table_storage.h"

namespace globe {
namespace {

struct item_row {
  std::string_view name, miaoshu;
};

// In kind order; the sprite name follows from the kind.
constexpr std::array<item_row, 13> items = {{
    {"金币", "游戏的硬通货币。"},
    {"血瓶", "战斗时可以自动加血的物品。"},
    {"建造石", "用来建造和升级公会的石头。"},
    {"强化石", "用来强化装备的石头。"},
    {"水晶", "比较稀缺的货币。"},
    {"功德", "用来升级神通。"},
    {"魂石", "用来升级武魂的石头。"},
    {"精力", "可以用来钓鱼。"},
    {"玄石", "可以用来购买。"},
    {"仙剑碎片", "可以用来升级仙剑。"},
    {"轮回碎片", "可以用来锻造升星轮回套装。"},
    {"文耀币", "文耀币可以用来文耀10连抽。"},
    {"代币", "代币可以用来购买资源。"},
}};

}  // namespace

namespace built {
std::vector<wupin_gouzao> wupin_gouzao_sz;
}  // namespace built

constinit const std::vector<wupin_gouzao>& wupin_gouzao_sz = built::wupin_gouzao_sz;

void chushihua_wupin() {
  std::vector<wupin_gouzao>& kinds = built::wupin_gouzao_sz;
  kinds.clear();
  kinds.reserve(items.size());
  for (std::size_t k = 0; k < items.size(); ++k) {
    wupin_gouzao w;
    w.name = std::string(items[k].name);
    w.miaoshu = std::string(items[k].miaoshu);
    w.pic = "wid" + std::to_string(k);
    kinds.push_back(std::move(w));
  }
}

}  // namespace globe
