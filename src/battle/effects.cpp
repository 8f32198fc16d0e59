// The effect components: each acts on the element the scene bound to it and
// does nothing while that element is missing.
#include "battle/effects.h"

#include <algorithm>

#include "battle/battle_shared.h"

namespace {

void hide(platform::canvas_group& group) {
  group.alpha = 0;
  group.interactable = false;
  group.blocks_raycasts = false;
}

// Each 8-bit channel mixed linearly, the fraction clamped to [0, 1], the
// result truncated as colour channels are.
platform::color32 blend(platform::color32 a, platform::color32 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const auto mix = [t](std::uint8_t from, std::uint8_t to) {
    return static_cast<std::uint8_t>(static_cast<float>(from) + static_cast<float>(to - from) * t);
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace

void jianyin::fixed_step() {
  if (!obj) return;
  auto* group = obj->get<platform::canvas_group>();
  if (!group) return;
  if (group->alpha > 0 && js != -1) {
    js += 1;
    auto& position = obj->xform().local_position;
    position = {position.x, position.y + 1, 0};
    if (js >= 40) group->alpha -= 0.03f;
  } else {
    hide(*group);
    js = -1;
  }
}

void UICustomTextGradient::attach() {
  // The modifier lives in the text of the same node, so it never outlives this component.
  if (auto* t = owner().get<platform::text>()) t->add_modifier([this](auto& vertices) { recolor_mesh(vertices); });
}

void UICustomTextGradient::recolor_mesh(std::vector<platform::text::vertex>& vertices) const {
  if (!enabled || vertices.empty()) return;
  const auto [lowest, highest] =
      std::minmax_element(vertices.begin(), vertices.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
  const float bottom = lowest->y;
  const float height = highest->y - bottom;
  for (auto& v : vertices) {
    // A text flat as a line has no height to spread over: it takes the bottom colour.
    const float f = height > 0 ? (v.y - bottom) / height : 0.0f;
    v.colour = CenterColor(bottomColor, topColor, f);
  }
}

platform::color32 UICustomTextGradient::CenterColor(platform::color32 bc, platform::color32 tc, float time) const {
  if (center == 0) return bc;
  if (center == 1) return tc;
  const platform::color32 mid = blend(bottomColor, topColor, 0.5f);
  if (time < center) return blend(bottomColor, mid, time / center);
  return blend(mid, topColor, (time - center) / (1 - center));
}

void jianyin2::fixed_step() {
  if (!but) return;
  auto* group = but->get<platform::canvas_group>();
  if (!group) return;
  if (group->alpha > 0 && js == 1)
    group->alpha -= 0.05f;
  else
    js = -1;
}

void hong_bai::fixed_step() {
  if (!ima2) return;
  auto& scale = ima2->owner().xform().local_scale;
  if (tt != 1) {
    jc = 0;
    scale = {1, 1, 1};
    return;
  }
  jc += 1;
  if (jc <= 30) {
    const float s = (204 - 4 * jc) / 1020 + 1;
    scale = {s, s, 1};
  } else {
    tt = 0;
    scale = {1, 1, 1};
  }
}

void chufa::ceshi() {
  // The start-up binds the controllers; a short list or a missing effect leaves the hit effect as it is.
  if (!globe::daji_tx || globe::juese_ani_sz.size() <= 4) return;
  if (auto* anim = globe::daji_tx->owner().get<platform::animator>()) anim->set_controller(globe::juese_ani_sz[4]);
}

void FadeEffect::start() {
  spriteRenderer = owner().get<platform::image>();
  if (!spriteRenderer) return;
  fadeStartY = spriteRenderer->rect_y;
  fadeEndY = spriteRenderer->rect_y + spriteRenderer->rect_height;
}

void FadeEffect::fixed_step() {
  if (!spriteRenderer) return;
  // A fade that takes no time is already over.
  const float f = fadeDuration == 0 ? 1.0f : (fadeEndY - spriteRenderer->rect_y) / fadeDuration;
  spriteRenderer->tint.a = 1 - f;
  owner().xform().local_position.y = fadeStartY + f * (fadeEndY - fadeStartY);
}

void NonBreakingSpaceTextComponent::attach() { text = owner().get<platform::text>(); }

void NonBreakingSpaceTextComponent::OnTextChange() {
  if (!text || text->value.find(' ') == std::string::npos) return;
  std::string replaced;
  replaced.reserve(text->value.size() + text->value.size() / 2);
  for (const char c : text->value) {
    if (c == ' ')
      replaced += no_breaking_space;
    else
      replaced += c;
  }
  text->value = std::move(replaced);
}
