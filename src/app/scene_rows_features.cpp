// The scene rows of the menu, its pages and the feature panels.
#include "app/scene_rows.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "features", "", "功能"},
};
// clang-format on
}  // namespace

std::span<const row> feature_rows() { return rows; }

}  // namespace app::scene_rows
