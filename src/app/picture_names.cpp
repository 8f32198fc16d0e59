#include "app/picture_names.h"

#include "battle/battle_shared.h"
#include "content/artifacts.h"
#include "content/equipment.h"
#include "content/items.h"
#include "content/pets.h"
#include "content/reincarnation.h"

namespace app {
namespace {

// Equipment pictures are numbered 1..10 by level tier and 11 for forged set pieces.
constexpr int equipment_pictures = 11;
// The ranking list shows medals on its first three rows.
constexpr int ranking_medals = 3;

void add_numbered(std::vector<std::string>& out, std::string_view prefix, std::size_t first, std::size_t count) {
  for (std::size_t i = first; i < first + count; ++i) out.push_back(std::string(prefix) + std::to_string(i));
}

}  // namespace

std::vector<std::string> loadable_sprites() {
  std::vector<std::string> out;
  // Quality frames: "pz0" an empty slot, then one per item quality.
  add_numbered(out, "pz", 0, globe::wuqi_pz_name.size() + 1);
  for (std::string_view slot : globe::wuqi_pic_sz) add_numbered(out, "zb/" + std::string(slot), 1, equipment_pictures);
  add_numbered(out, "wid", 0, globe::wupin_gouzao_sz.size());
  add_numbered(out, "cw", 0, globe::chongwu_name.size());
  add_numbered(out, "jn", 0, globe::jineng_name.size());
  add_numbered(out, "sq", 0, globe::shenqi_name.size());
  // "jian0" is the flying sword of the battle; the immortal swords count from 1.
  add_numbered(out, "jian", 0, globe::xianjian_name.size() + 1);
  add_numbered(out, "Icon_no", 1, ranking_medals);
  for (const char* name : {"openS", "closeS", "Button_Lgary01", "Button_Lgary02"}) out.emplace_back(name);
  // The ground the scene gives the bottom menu's pages, apart from the menu's own button faces.
  out.emplace_back("page_face");
  return out;
}

std::vector<std::string> loadable_figures() {
  std::vector<std::string> out{std::string(player_figure_asset)};
  out.insert(out.end(), globe::DataAsset_sz.begin(), globe::DataAsset_sz.end());
  return out;
}

}  // namespace app
