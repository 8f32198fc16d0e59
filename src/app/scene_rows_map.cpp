// The scene rows of the map header, the direction buttons and the battle entry panels.
#include "app/scene_rows.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "map_area", "", "地图"},
};
// clang-format on
}  // namespace

std::span<const row> map_rows() { return rows; }

}  // namespace app::scene_rows
