// Builds the scene from the table of controls and fills the arrays through
// which the main screen addresses them.
#pragma once

#include <span>
#include <stdexcept>
#include <vector>

#include "app/scene_rows.h"
#include "platform/scene.h"

class zhuye;

namespace app {

// A mistake in the tables of the scene, named by row and slot: a row whose
// kind does not fit its slot, a slot no row gives or two rows give, a parent
// or a place that names no row. The game cannot start on such a scene.
struct scene_mistake : std::logic_error {
  using std::logic_error::logic_error;
};

// The game's tables in the order they are built.
std::vector<scene_rows::table> scene_tables();

// Builds the tables' rows under the scene's root; throws scene_mistake.
void build_scene(platform::scene& scene, zhuye& screen, std::span<const scene_rows::table> tables);

}  // namespace app
