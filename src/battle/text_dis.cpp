// Toast motion on the canvas group of the toast's own element.
#include "battle/text_dis.h"

void text_dis::fixed_step() {
  auto* group = owner().get<platform::canvas_group>();
  if (!group) return;
  if (jc > 118 && group->alpha == 1) {
    group->alpha = 0;
    group->interactable = false;
    group->blocks_raycasts = false;
    jc = 0;
    return;
  }
  if (group->alpha != 1) return;
  jc += 1;
  if (jc < 80) owner().xform().local_position = {0, 80.0f + 5.0f * static_cast<float>(jc), 0};
}
