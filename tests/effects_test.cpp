// The effect components as the engine runs them: floating numbers rising and
// fading, the text gradient, a fighter fading out, the pulse, the hit-effect
// switch, the sprite fade and texts kept from breaking at spaces.
#include "battle/effects.h"

#include <gtest/gtest.h>

#include "battle/battle_shared.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace {
// The engine is built on the scene, so the scene must be declared first: members are built in that
// order and destroyed in reverse. The aliases below share this fixture and only give the tests
// separate suite names.
struct effects : ::testing::Test {
  platform::scene scene;
  platform::engine engine{scene};

  // Adds the canvas group along with the node, because the fades checked here work on its alpha.
  platform::node& element(const char* name) {
    platform::node& n = scene.root().add_child(name);
    n.add<platform::canvas_group>();
    return n;
  }
  static platform::canvas_group& group(platform::node& n) { return *n.get<platform::canvas_group>(); }
};
using effects_rise = effects;
using effects_fighter = effects;
using effects_pulse = effects;
using effects_sprite = effects;
using effects_spaces = effects;
using effects_hit = effects;
using effects_missing = effects;
}  // namespace

TEST_F(effects_rise, a_number_rises_38_steps_fades_34_and_is_hidden_on_the_next) {
  platform::node& number = element("number");
  number.xform().local_position = {7, 10, 3};
  auto& rise = number.add<jianyin>();
  rise.obj = &number;
  // Setting js to 1 starts the rise; each step then adds one to it.
  rise.js = 1;

  engine.step(38);
  EXPECT_EQ(group(number).alpha, 1);
  engine.step(34);
  // The fade subtracts a float amount per step, so it ends at or slightly below 0 rather than
  // exactly on it.
  EXPECT_GT(group(number).alpha, -0.03f);
  EXPECT_LE(group(number).alpha, 0);
  // The number climbs one unit per step and keeps climbing while it fades: 10 + 38 + 34 = 82. The
  // z of 3 has been set to 0.
  EXPECT_EQ(number.xform().local_position, (platform::vec3{7, 82, 0}));
  EXPECT_EQ(rise.js, 73);

  // Only this extra step sets the alpha to exactly 0, stops the count at -1 and closes the group
  // to taps.
  engine.step();
  EXPECT_EQ(rise.js, -1);
  EXPECT_EQ(group(number).alpha, 0);
  EXPECT_FALSE(group(number).interactable);
  EXPECT_FALSE(group(number).blocks_raycasts);
  EXPECT_EQ(number.xform().local_position.y, 82);  // a hidden number stays where it ended
}

TEST_F(effects_rise, a_restart_mid_fade_counts_from_1_but_keeps_the_faded_alpha) {
  platform::node& number = element("number");
  auto& rise = number.add<jianyin>();
  rise.obj = &number;
  rise.js = 1;
  // 38 steps at full alpha and 12 of fading.
  engine.step(50);
  const float faded = group(number).alpha;
  ASSERT_LT(faded, 1);

  // Resetting js restarts the count alone. A caller that wants the number fully visible again must
  // also restore the alpha.
  rise.js = 1;  // restarted without its caller showing it again
  engine.step();
  EXPECT_EQ(rise.js, 2);
  engine.step(37);
  EXPECT_EQ(group(number).alpha, faded);  // no fading before the count reaches 40 again
  engine.step();
  EXPECT_LT(group(number).alpha, faded);
}

TEST_F(effects_rise, an_idle_number_is_kept_hidden) {
  platform::node& number = element("number");
  // With js left at its default the component hides its node on the first step and does not move
  // it.
  number.add<jianyin>().obj = &number;
  engine.step();
  EXPECT_EQ(group(number).alpha, 0);
  EXPECT_EQ(number.xform().local_position.y, 0);
}

TEST(effects_gradient, colours_follow_the_height_within_the_text) {
  constexpr platform::color32 black{0, 0, 0, 255}, white{255, 255, 255, 255};
  constexpr platform::color32 red{255, 0, 0, 255}, blue{0, 0, 255, 128};
  struct gradient_case {
    const char* what;
    float center;
    platform::color32 top, bottom;
    platform::color32 by_line_edge[5];  // at height fractions 1, 0.75, 0.5, 0.25, 0
  };
  const gradient_case cases[] = {
      {"centre 0 paints the bottom colour", 0, red, blue, {blue, blue, blue, blue, blue}},
      {"centre 1 paints the top colour", 1, red, blue, {red, red, red, red, red}},
      {"centre 0.5, white over black",
       0.5f,
       white,
       black,
       {white, {191, 191, 191, 255}, {127, 127, 127, 255}, {63, 63, 63, 255}, black}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::scene scene;
    platform::node& n = scene.root().add_child("label");
    auto& label = n.add<platform::text>();
    // Four letters give four quads of four vertices, 16 in all. A vertex at y = -1 lies at height
    // fraction 0.75 and is looked up as entry 1.
    label.value = "a\nb\nc\nd";  // four lines: line edges at heights 0, -1, -2, -3, -4
    auto& gradient = n.add<UICustomTextGradient>();
    gradient.center = c.center;
    gradient.topColor = c.top;
    gradient.bottomColor = c.bottom;
    const auto mesh = label.mesh();
    ASSERT_EQ(mesh.size(), 16u);
    for (const auto& v : mesh) EXPECT_EQ(v.colour, c.by_line_edge[static_cast<int>(-v.y)]) << "at height " << v.y;
  }
}

TEST(effects_gradient, a_flat_mesh_takes_the_bottom_colour_and_an_inactive_gradient_none) {
  platform::scene scene;
  platform::node& n = scene.root().add_child("label");
  auto& label = n.add<platform::text>();
  label.value = "ab";
  auto& gradient = n.add<UICustomTextGradient>();
  gradient.topColor = {255, 0, 0, 255};
  gradient.bottomColor = {0, 0, 255, 255};

  // Four default vertices share one height, so there is no span to take a fraction of. The mesh is
  // passed in directly because the label's own text has height.
  std::vector<platform::text::vertex> flat(4);
  gradient.recolor_mesh(flat);
  for (const auto& v : flat) EXPECT_EQ(v.colour, gradient.bottomColor);

  gradient.enabled = false;
  // A disabled gradient leaves the vertices at their default colour.
  for (const auto& v : label.mesh()) EXPECT_EQ(v.colour, platform::color32{});
}

TEST(effects_gradient, a_cloned_label_carries_its_own_gradient) {
  platform::scene scene;
  platform::node& n = scene.root().add_child("label");
  n.add<platform::text>().value = "a";
  n.add<UICustomTextGradient>().topColor = {255, 0, 0, 255};
  platform::node& copy = n.clone_under(scene.root());
  // Changing the copy after cloning must leave the original red. The first vertex lies on the top
  // edge and so shows the top colour.
  copy.get<UICustomTextGradient>()->topColor = {0, 255, 0, 255};
  EXPECT_EQ(copy.get<platform::text>()->mesh().front().colour, (platform::color32{0, 255, 0, 255}));
  EXPECT_EQ(n.get<platform::text>()->mesh().front().colour, (platform::color32{255, 0, 0, 255}));
}

TEST_F(effects_fighter, a_defeated_fighter_fades_in_20_steps_and_stays_as_it_is) {
  platform::node& fighter = element("fighter");
  auto& fade = fighter.add<jianyin2>();
  fade.but = &fighter;
  engine.step(5);
  EXPECT_EQ(group(fighter).alpha, 1);  // idle until the battle's end starts it

  // Unlike the rising number, js is no counter here: it stays at 1 for the whole fade and turns -1
  // on the step after the alpha has run out.
  fade.js = 1;
  engine.step(19);
  EXPECT_GT(group(fighter).alpha, 0);
  engine.step();
  EXPECT_LE(group(fighter).alpha, 0);
  EXPECT_EQ(fade.js, 1);
  engine.step();
  EXPECT_EQ(fade.js, -1);
  // The fade touches the alpha only, so taps are not switched off with it.
  EXPECT_TRUE(group(fighter).interactable);  // the next battle's set-up shows it again
  EXPECT_TRUE(group(fighter).blocks_raycasts);
}

TEST_F(effects_pulse, one_pulse_shrinks_over_30_steps_then_rests_at_scale_1) {
  platform::node& n = scene.root().add_child("flash");
  auto& pulse = n.add<hong_bai>();
  // Without an image in ima2 the pulse does nothing and tt stays at 1.
  pulse.ima2 = &n.add<platform::image>();
  const auto scale = [&] { return n.xform().local_scale; };

  for (int round = 0; round < 2; ++round) {  // each setting of tt gives one whole pulse
    SCOPED_TRACE(round);
    pulse.tt = 1;
    engine.step();
    // The size falls by 1/255 a step, from 305/255 = 1.19608 after the first step to 276/255 =
    // 1.08235 after the thirtieth. Step 31 then jumps to exactly 1 and clears tt, so later steps
    // change nothing.
    EXPECT_NEAR(scale().x, 1.19608f, 1e-5f);
    EXPECT_EQ(scale().x, scale().y);
    EXPECT_EQ(scale().z, 1);
    engine.step(29);
    EXPECT_NEAR(scale().x, 1.08235f, 1e-5f);
    engine.step();
    EXPECT_EQ(pulse.tt, 0);
    EXPECT_EQ(scale(), (platform::vec3{1, 1, 1}));
    engine.step(3);
    EXPECT_EQ(scale(), (platform::vec3{1, 1, 1}));
  }
}

TEST_F(effects_sprite, alpha_and_height_follow_the_sprite_rectangle) {
  struct sprite_case {
    const char* what;
    float duration, rect_y_now;
    float alpha, y;
  };
  // The fraction is the distance from the rectangle's current y up to the stored top, over 3.
  // Alpha is 1 minus it, and the node's y is 2 + 3 * fraction: at 3.5 the fraction is 0.5, giving
  // alpha 0.5 and y 3.5. With no duration the fraction counts as 1.
  const sprite_case cases[] = {
      {"rectangle unchanged", 3, 2, 0, 5},  // taken at 2..5: fraction (5 - 2) / 3
      {"rectangle half way up", 3, 3.5f, 0.5f, 3.5f},
      {"rectangle at its top", 3, 5, 1, 2},
      {"a fade of no duration is complete", 0, 3.5f, 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::node& n = scene.root().add_child("sprite");
    n.xform().local_position = {4, 9, -1};
    auto& sprite = n.add<platform::image>();
    sprite.tint = {0.2f, 0.4f, 0.6f, 1};
    sprite.rect_y = 2;
    sprite.rect_height = 3;
    auto& fade = n.add<FadeEffect>();
    fade.fadeDuration = c.duration;
    // This step has to come before rect_y changes, since the range 2 to 5 is taken from the
    // rectangle as it stands now.
    engine.step();  // start takes the rectangle
    EXPECT_EQ(fade.spriteRenderer, &sprite);
    EXPECT_EQ(fade.fadeStartY, 2);
    EXPECT_EQ(fade.fadeEndY, 5);

    sprite.rect_y = c.rect_y_now;
    engine.step();
    EXPECT_FLOAT_EQ(sprite.tint.a, c.alpha);
    // Only the alpha and the y position may change; the colour channels, x and z stay as set.
    EXPECT_EQ(sprite.tint.r, 0.2f);
    EXPECT_EQ(sprite.tint.b, 0.6f);
    EXPECT_FLOAT_EQ(n.xform().local_position.y, c.y);
    EXPECT_EQ(n.xform().local_position.x, 4);
    EXPECT_EQ(n.xform().local_position.z, -1);
    n.set_active(false);  // out of the next case's way
  }
}

TEST_F(effects_spaces, every_space_becomes_a_no_break_space) {
  struct space_case {
    const char* before;
    const char* after;
  };
  const space_case cases[] = {
      {"获得 灵石 x5", "获得\u00A0灵石\u00A0x5"},
      {"  ", "\u00A0\u00A0"},
      {"无空格", "无空格"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    platform::node& n = scene.root().add_child("label");
    auto& label = n.add<platform::text>();
    auto& keeper = n.add<NonBreakingSpaceTextComponent>();
    // The component finds the label when it is added, so the label must already be on the node.
    // The replacing happens in a step, not when the value is assigned.
    EXPECT_EQ(keeper.text, &label);
    label.value = c.before;
    engine.step();
    EXPECT_EQ(label.value, c.after);
    engine.step();
    EXPECT_EQ(label.value, c.after);  // the replaced text has no space left to replace
    n.set_active(false);
  }
}

TEST_F(effects_hit, ceshi_switches_the_hit_effect_to_entry_4) {
  // Both are globals shared with other tests. If they were not put back, daji_tx would point into
  // this test's scene after it is destroyed. The checks are EXPECT, not ASSERT, so a failure still
  // reaches the restore.
  const auto saved_image = globe::daji_tx;
  const auto saved_list = globe::juese_ani_sz;
  platform::node& n = scene.root().add_child("hit");
  globe::daji_tx = &n.add<platform::image>();
  auto& anim = n.add<platform::animator>();
  chufa trigger;

  globe::juese_ani_sz = {"a0", "a1", "a2", "a3"};
  // Four entries end at index 3, so index 4 must be refused; adding "a4" makes it valid.
  trigger.ceshi();  // no entry 4 bound: the effect stays as it is
  EXPECT_EQ(anim.starts, 0);

  globe::juese_ani_sz.push_back("a4");
  trigger.ceshi();
  EXPECT_EQ(anim.controller, "a4");
  EXPECT_EQ(anim.starts, 1);

  globe::daji_tx = saved_image;
  globe::juese_ani_sz = saved_list;
}

TEST_F(effects_missing, effects_without_their_elements_do_nothing) {
  // The node has a canvas group but no image or text, and obj, but and ima2 are left unset. The
  // counters must still read 1 after three steps, so the components return before counting.
  platform::node& n = element("bare");
  n.add<jianyin>().js = 1;
  n.add<jianyin2>().js = 1;
  n.add<hong_bai>().tt = 1;
  n.add<FadeEffect>();
  n.add<NonBreakingSpaceTextComponent>();
  n.add<UICustomTextGradient>();
  engine.step(3);
  EXPECT_EQ(group(n).alpha, 1);
  EXPECT_EQ(n.get<jianyin>()->js, 1);
  EXPECT_EQ(n.get<hong_bai>()->tt, 1);
  EXPECT_EQ(n.xform().local_position, platform::vec3{});
}
