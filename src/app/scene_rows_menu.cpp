// The scene rows of the bottom menu, its twelve pages, the item bag and the artifact panel.
#include "app/scene_rows.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "menu_area", "", "菜单"},
};
// clang-format on
}  // namespace

std::span<const row> menu_rows() { return rows; }

}  // namespace app::scene_rows
