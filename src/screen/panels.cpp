// Showing and hiding panels. A panel is a control whose canvas group is either
// visible (alpha 1, interactable, blocking taps) or hidden (alpha 0, neither).
#include "platform/log.h"
#include "screen/zhuye.h"

namespace {
void set_group(platform::node& n, int sz) {
  auto* group = n.get<platform::canvas_group>();
  if (!group) {
    platform::log::error("control " + n.name() + " has no canvas group to show or hide");
    return;
  }
  const bool shown = sz != 0;
  group->alpha = shown ? 1.0f : 0.0f;
  group->interactable = shown;
  group->blocks_raycasts = shown;
}
}  // namespace

void zhuye::CanvasGroup_dis(platform::button* obj, int sz) { set_group(obj->owner(), sz); }
void zhuye::CanvasGroup_image_dis(platform::image* obj, int sz) { set_group(obj->owner(), sz); }
void zhuye::CanvasGroup_Transform_dis(platform::node* obj, int sz) { set_group(*obj, sz); }

void zhuye::button_dis_undis(platform::button* but1, platform::button* but2) {
  but2->add_listener([this, but2] {
    anniu->play();
    CanvasGroup_dis(but2, 0);
  });
  but1->add_listener([this, but2] {
    anniu->play();
    CanvasGroup_dis(but2, 1);
  });
}
