// The projectile of a battle action: it flies from the attacker to the
// defender along a quadratic Bezier curve and hides itself on arrival, which
// tells the battle that the hit lands.
#pragma once

#include "platform/scene.h"

class dandao : public platform::behaviour_of<dandao> {
 public:
  platform::vec3 startPoint, controlPoint, endPoint;
  float duration = 2;  // seconds; the scene sets its own
  float elapsedTime = 0;

  void start() override { previousPosition = startPoint; }
  void fixed_step() override;
  std::string_view kind() const override { return "dandao"; }

  static platform::vec3 CalculateBezierPosition(float t, platform::vec3 p0, platform::vec3 p1, platform::vec3 p2);

 private:
  platform::vec3 previousPosition;
};
