// The projectile's flight as the engine steps it: along its curve, facing its
// way, landing on the end point, hidden one step later (the battle's signal
// that the hit lands), and restarted by a new launch.
#include "battle/projectile.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/scene.h"

namespace {

struct projectile : ::testing::Test {
  platform::scene scene;
  platform::engine engine{scene};
  platform::node& node = scene.root().add_child("projectile");
  dandao& flight = node.add<dandao>();

  void SetUp() override {
    node.add<platform::canvas_group>();
    flight.startPoint = {-100, 0, 0};
    flight.controlPoint = {150, 100, 0};
    flight.endPoint = {100, 0, 0};
    flight.duration = 2;  // 100 steps
  }
  platform::canvas_group& group() { return *node.get<platform::canvas_group>(); }
  platform::vec3 at() const { return node.xform().local_position; }
};

TEST_F(projectile, the_curve_weighs_start_control_and_end) {
  struct point_case {
    float t;
    platform::vec3 expected;
  };
  const point_case cases[] = {{0, {-100, 0, 0}}, {0.5f, {75, 50, 0}}, {1, {100, 0, 0}}, {0.25f, {6.25f, 37.5f, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    const platform::vec3 p =
        dandao::CalculateBezierPosition(c.t, flight.startPoint, flight.controlPoint, flight.endPoint);
    EXPECT_FLOAT_EQ(p.x, c.expected.x);
    EXPECT_FLOAT_EQ(p.y, c.expected.y);
    EXPECT_FLOAT_EQ(p.z, c.expected.z);
  }
}

TEST_F(projectile, it_flies_the_arc_facing_its_way_and_hides_the_step_after_landing) {
  engine.step(1);
  EXPECT_NEAR(node.xform().local_euler.z, 21.8f, 0.5f);  // rising toward the control point
  engine.step(49);                                       // halfway: the top of the arc, flying level
  EXPECT_NEAR(at().x, 75, 0.01f);
  EXPECT_NEAR(at().y, 50, 0.01f);
  EXPECT_NEAR(node.xform().local_euler.z, 0, 1);
  // The step that brings the flight time to the duration (the 100th or, as the
  // float steps add up, the 101st) lands on the end point, still shown.
  int steps = 50;
  while (flight.elapsedTime < flight.duration && steps < 110) engine.step(1), ++steps;
  EXPECT_GE(steps, 100);
  EXPECT_LE(steps, 101);
  EXPECT_EQ(at(), flight.endPoint);
  EXPECT_EQ(group().alpha, 1);
  EXPECT_LT(node.xform().local_euler.z, -20);  // falling onto the defender

  engine.step(1);
  EXPECT_EQ(at(), flight.endPoint);
  EXPECT_EQ(group().alpha, 0);
  EXPECT_FALSE(group().interactable);
  EXPECT_FALSE(group().blocks_raycasts);
  node.xform().local_position = {1, 2, 3};
  engine.step(1);  // hidden already: nothing more happens
  EXPECT_EQ(at(), (platform::vec3{1, 2, 3}));
}

TEST_F(projectile, a_new_launch_mid_flight_starts_again_from_its_new_start) {
  engine.step(30);
  flight.startPoint = {-200, 40, 0};
  flight.elapsedTime = 0;
  engine.step(1);
  const platform::vec3 expected =
      dandao::CalculateBezierPosition(0.01f, flight.startPoint, flight.controlPoint, flight.endPoint);
  EXPECT_NEAR(at().x, expected.x, 0.01f);
  EXPECT_NEAR(at().y, expected.y, 0.01f);
  int steps = 1;
  while (flight.elapsedTime < flight.duration && steps < 110) engine.step(1), ++steps;
  EXPECT_GE(steps, 100);  // the full duration again before it lands
  EXPECT_EQ(group().alpha, 1);
  engine.step(1);
  EXPECT_EQ(group().alpha, 0);
}

}  // namespace
