// The visible scene as JSON for the page: active nodes whose own and
// ancestors' canvas groups are shown, with their texts, buttons, input
// fields, images and bars. Built on the main thread.
#pragma once

#include <string>

#include "platform/scene.h"

namespace app {

std::string visible_scene_json(const platform::scene& scene);

}  // namespace app
