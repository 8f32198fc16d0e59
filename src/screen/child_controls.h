// The texts and images of a control by their place: its own component first,
// then its children's in hierarchy order, as the scene lays list entries out.
#pragma once

#include <cstddef>

#include "platform/scene.h"

// The k-th text of a button's node and its children.
inline platform::text* text_of(platform::button* b, std::size_t k) {
  return b->owner().get_in_children<platform::text>().at(k);
}
// The k-th image of a button's node and its children.
inline platform::image* image_of(platform::button* b, std::size_t k) {
  return b->owner().get_in_children<platform::image>().at(k);
}
