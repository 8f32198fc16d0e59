// Builds the scene from the table of controls and fills the arrays through
// which the main screen addresses them.
#pragma once

#include "platform/scene.h"

class zhuye;

namespace app {
void build_scene(platform::scene& scene, zhuye& screen);
}
