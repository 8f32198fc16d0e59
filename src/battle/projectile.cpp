// Projectile flight, its launch, the floating numbers and the panel helper of the battle.
#include "battle/projectile.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_0.h"
#include "battle/battle_shared.h"
#include "battle/effects.h"
#include "platform/engine.h"

// The three weights sum to 1, so t = 0 gives p0 and t = 1 gives p2, while p1 only pulls the curve.
// At t = 0.5 they are 0.25, 0.5 and 0.25: with both ends at y 0 and p1 at y 100, the path peaks at
// 50.
platform::vec3 dandao::CalculateBezierPosition(float t, platform::vec3 p0, platform::vec3 p1, platform::vec3 p2) {
  const float u = 1 - t;
  const auto at = [&](float a, float b, float c) { return u * u * a + 2 * u * t * b + t * t * c; };
  return {at(p0.x, p1.x, p2.x), at(p0.y, p1.y, p2.y), at(p0.z, p1.z, p2.z)};
}

void dandao::fixed_step() {
  auto& xf = owner().xform();
  if (elapsedTime < duration) {
    // Clamping to duration makes the last flying step land exactly on endPoint. A duration of 0
    // never enters this branch, so the division below is not reached with it.
    elapsedTime = std::min(elapsedTime + platform::engine::fixed_delta, duration);
    const platform::vec3 p = CalculateBezierPosition(elapsedTime / duration, startPoint, controlPoint, endPoint);
    xf.local_position = p;
    const float dx = p.x - previousPosition.x, dy = p.y - previousPosition.y;
    // A step without movement keeps the old heading, since it has no direction to take one from.
    if (dx != 0 || dy != 0) xf.local_euler.z = std::atan2(dy, dx) * 57.29578f;
    previousPosition = p;
    return;
  }
  auto* group = owner().get<platform::canvas_group>();
  // The alpha test makes the hiding run once per flight; afterwards the position is left alone
  // until jian() shows the element again.
  if (group && group->alpha != 0) {
    xf.local_position = endPoint;
    group->alpha = 0;
    group->interactable = false;
    group->blocks_raycasts = false;
  }
}

void battle_0::CanvasGroup_Transform_dis(platform::node& obj, int sz) {
  auto* group = obj.get<platform::canvas_group>();
  if (!group) return;
  group->alpha = sz ? 1.0f : 0.0f;
  group->interactable = sz != 0;
  group->blocks_raycasts = sz != 0;
}

void battle_0::jian(int sz) {
  // Entry 0 is skipped: side 0 flies entry 1 and side 1 flies entry 2. A missing entry makes at()
  // throw.
  platform::image* p = globe::g_jian->owner().get_in_children<platform::image>().at(static_cast<std::size_t>(sz + 1));
  p->sprite = "jian0";
  if (auto* flight = p->owner().get<dandao>()) {
    const auto& from = globe::battle_sz.at(static_cast<std::size_t>(sz))->owner().xform().local_position;
    const auto& to = globe::battle_sz.at(static_cast<std::size_t>(1 - sz))->owner().xform().local_position;
    flight->startPoint.x = from.x, flight->startPoint.y = from.y;
    flight->controlPoint.x = sz == 0 ? 150.0f : -150.0f, flight->controlPoint.y = 100;
    flight->endPoint.x = to.x, flight->endPoint.y = to.y;
    // The reset and the showing below belong together: a projectile shown with its time used up
    // would be hidden again on its next fixed step.
    flight->elapsedTime = 0;
  }
  CanvasGroup_Transform_dis(p->owner(), 1);
}

void battle_0::text_pp(const std::string& sh, const platform::node& trs, int sty) {
  struct style {
    platform::color32 top, bottom;
    float extra_height;
  };
  static constexpr style styles[] = {
      {{255, 50, 0, 255}, {255, 184, 0, 255}, 0},      // damage, bleed and poison
      {{30, 129, 204, 255}, {255, 214, 1, 255}, -30},  // shield damage
      {{20, 255, 0, 255}, {0, 190, 255, 255}, 25},     // heals
  };
  if (globe::list_battle_text.empty()) return;
  // pps is a ring cursor over the texts; it is checked before use because the list may have become
  // shorter since the last call.
  if (pps < 0 || static_cast<std::size_t>(pps) >= globe::list_battle_text.size()) pps = 0;
  const style& s = styles[std::clamp(sty, 0, 2)];
  platform::text* t = globe::list_battle_text[static_cast<std::size_t>(pps)];
  if (auto* gradient = t->owner().get<UICustomTextGradient>()) {
    gradient->topColor = s.top;
    gradient->bottomColor = s.bottom;
  }
  t->value = sh;
  // jianyin keeps a text up only while js is not -1 and its alpha is above 0, so both are set
  // here. Reusing a text still in motion restarts its count.
  if (auto* rise = t->owner().get<jianyin>()) rise->js = 1;
  CanvasGroup_Transform_dis(t->owner(), 1);
  const auto& at = trs.xform().local_position;
  t->owner().xform().local_position = {at.x, at.y + 120 + s.extra_height, 0};
  pps = static_cast<std::size_t>(pps + 1) >= globe::list_battle_text.size() ? 0 : pps + 1;
}
