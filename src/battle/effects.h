// Small effects the scene hangs on its elements: the rise and fade of a floating
// battle number, the two-colour gradient of a text, the fade-out of a defeated
// fighter, a scale pulse, the switch of the hit-effect animation, a sprite tied
// to its rectangle, and texts whose spaces never break a line. The scene builder
// sets their element pointers; an effect whose element is missing does nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

// Rises `obj` one unit a step and, from the 40th count on, fades it; hides it
// once its alpha is gone. The floating number starts it by setting js to 1.
class jianyin : public platform::behaviour_of<jianyin> {
 public:
  platform::node* obj = nullptr;  // the element that rises and fades (has a canvas group)
  int js = -1;                    // -1 idle, 1 started, then +1 a step

  void fixed_step() override;
  std::string_view kind() const override { return "jianyin"; }
};

// A vertical two-colour gradient over the text of its own node, applied as a
// mesh modifier so every rebuilt mesh carries it. The text must be on the node
// before the gradient is added.
class UICustomTextGradient : public platform::behaviour_of<UICustomTextGradient> {
 public:
  platform::color32 topColor{255, 255, 255, 255};
  platform::color32 bottomColor{0, 0, 0, 255};
  float center = 0.5f;  // height fraction where the two halves meet
  bool enabled = true;  // an inactive gradient leaves the vertices alone

  void attach() override;
  // Recolours the vertices in place by their height within the text.
  void recolor_mesh(std::vector<platform::text::vertex>& vertices) const;
  std::string_view kind() const override { return "UICustomTextGradient"; }

 private:
  platform::color32 CenterColor(platform::color32 bc, platform::color32 tc, float time) const;
};

// Fades the defeated fighter `but` out over twenty steps once js is 1.
class jianyin2 : public platform::behaviour_of<jianyin2> {
 public:
  platform::node* but = nullptr;  // the fighter element (has a canvas group)
  int js = -1;                    // 1 while fading, -1 idle

  void fixed_step() override;
  std::string_view kind() const override { return "jianyin2"; }
};

// One short shrinking pulse of `ima2` each time the scene sets tt to 1.
class hong_bai : public platform::behaviour_of<hong_bai> {
 public:
  platform::image* ima2 = nullptr;  // the image that pulses
  platform::image* ima = nullptr;   // a second image the scene binds; the pulse leaves it alone
  int tt = 0;                       // 1 starts one pulse

  void fixed_step() override;
  std::string_view kind() const override { return "hong_bai"; }

 private:
  float jc = 0;  // steps into the pulse
};

// Bound from the scene to switch the hit effect to its second animation.
class chufa : public platform::component_of<chufa> {
 public:
  void ceshi();
};

// Ties its sprite's transparency and height to the sprite's rectangle. The
// fraction depends only on the rectangle, so it is applied every fixed step:
// the engine stand-in has no frames of its own.
class FadeEffect : public platform::behaviour_of<FadeEffect> {
 public:
  platform::image* spriteRenderer = nullptr;  // the sprite of its own node, taken at start
  float fadeDuration = 1;                     // divisor of the fade fraction; 0 means fully faded
  float fadeStartY = 0;                       // bottom of the sprite rectangle, taken at start
  float fadeEndY = 0;                         // top of the sprite rectangle, taken at start

  void start() override;
  void fixed_step() override;
  std::string_view kind() const override { return "FadeEffect"; }
};

// Keeps the text of its own node on its lines by turning every space into a
// no-break space. Texts have no change callback, so it looks each step.
class NonBreakingSpaceTextComponent : public platform::behaviour_of<NonBreakingSpaceTextComponent> {
 public:
  static inline const std::string no_breaking_space = "\u00A0";
  platform::text* text = nullptr;  // the text of its own node, taken at attach

  void attach() override;
  void fixed_step() override { OnTextChange(); }
  void OnTextChange();
  std::string_view kind() const override { return "NonBreakingSpaceTextComponent"; }
};
