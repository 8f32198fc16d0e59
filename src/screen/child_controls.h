// The texts and images of a control by their place: its own component first,
// then its children's in hierarchy order, as the scene lays list entries out.
#pragma once

#include <cstddef>

#include "platform/scene.h"

inline platform::text* text_of(platform::button* b, std::size_t k) {
  return b->owner().get_in_children<platform::text>().at(k);
}
inline platform::image* image_of(platform::button* b, std::size_t k) {
  return b->owner().get_in_children<platform::image>().at(k);
}
