// The engine stand-in: tap rules, the guarded steps and handlers, posted work,
// the order of behaviours and cloning.
#include "platform/engine.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/log.h"
#include "platform/scene.h"
#include "state/number_text.h"

namespace {
// A test behaviour that counts its steps, can record its tag in a shared trace, and can fail on
// demand.
struct counter : platform::behaviour_of<counter> {
  explicit counter(int r = 2) : rank(r) {}
  std::vector<std::string>* trace = nullptr;
  std::string tag;
  int rank;  // fixed when the behaviour is added, as a class's order is
  bool throws = false;
  int steps = 0;
  void fixed_step() override {
    // Counted and traced before the throw, so a failing behaviour still shows that it was run.
    ++steps;
    if (trace) trace->push_back(tag);
    // zint throws on text that is not a number, which gives the engine an exception to catch.
    if (throws) globe::zint("oops");
  }
  int order() const override { return rank; }
  std::string_view kind() const override { return "counter"; }
};

struct engine_test : ::testing::Test {
  // Collects error messages only. The sink holds a pointer to this fixture, so the destructor has
  // to remove it before the errors vector is gone.
  engine_test() {
    platform::log::set_sink([this](platform::log::level lv, std::string_view text) {
      if (lv == platform::log::level::error) errors.emplace_back(text);
    });
  }
  ~engine_test() override { platform::log::set_sink(nullptr); }
  platform::scene scene;
  platform::engine engine{scene};
  std::vector<std::string> errors;
};
}  // namespace

TEST_F(engine_test, taps_reach_a_button_only_through_interactable_groups) {
  struct tap_case {
    const char* what;
    bool panel_interactable, panel_raycasts, own_group_interactable, button_interactable, active;
    bool reaches;
  };
  // Each refused case closes exactly one thing and leaves the rest open, so a failure points at
  // one rule.
  const tap_case cases[] = {
      {"all open", true, true, true, true, true, true},
      {"panel not interactable", false, true, true, true, true, false},
      {"panel lets taps through", true, false, true, true, true, false},
      {"own group not interactable", true, true, false, true, true, false},
      {"button switched off", true, true, true, false, true, false},
      {"button inactive", true, true, true, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::node& panel = scene.root().add_child("panel");
    auto& group = panel.add<platform::canvas_group>();
    group.interactable = c.panel_interactable;
    group.blocks_raycasts = c.panel_raycasts;
    // A level between panel and button, so the panel's group has to work on deeper descendants and
    // not just its direct children.
    platform::node& inner = panel.add_child("inner");
    platform::node& node = inner.add_child("button");
    node.add<platform::canvas_group>().interactable = c.own_group_interactable;
    auto& b = node.add<platform::button>();
    b.interactable = c.button_interactable;
    node.set_active(c.active);
    int taps = 0;
    b.add_listener([&] { ++taps; });
    EXPECT_EQ(b.tap(), c.reaches);
    EXPECT_EQ(taps, c.reaches ? 1 : 0);
  }
}

TEST_F(engine_test, a_failing_handler_or_step_is_logged_and_the_game_goes_on) {
  auto& b = scene.root().add_child("button").add<platform::button>();
  int later = 0;
  // The first listener throws, yet the second must run and tap must still return true.
  b.add_listener([] { globe::zint("12abc"); });
  b.add_listener([&] { ++later; });
  EXPECT_TRUE(b.tap());
  EXPECT_EQ(later, 1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("12abc"), std::string::npos);

  auto& bad = scene.root().add_child("bad").add<counter>();
  bad.throws = true;
  auto& good = scene.root().add_child("good").add<counter>();
  engine.step(5);
  EXPECT_EQ(good.steps, 5);
  EXPECT_EQ(bad.steps, 5);
  // One error from the tap and one for each of the five failing steps: a behaviour that throws is
  // neither dropped nor silenced after its first failure.
  EXPECT_EQ(errors.size(), 6u);
  EXPECT_EQ(engine.steps_done(), 5u);
}

TEST_F(engine_test, behaviours_run_by_order_then_registration_and_sleep_when_inactive) {
  std::vector<std::string> trace;
  auto add = [&](const char* tag, int rank) -> platform::node& {
    platform::node& n = scene.root().add_child(tag);
    auto& c = n.add<counter>(rank);
    c.trace = &trace;
    c.tag = tag;
    return n;
  };
  // Added in the reverse of their rank, so the expected trace can only come from sorting by order.
  // The inactive one must leave no entry.
  add("effect", 2);
  add("battle", 1);
  add("screen", 0);
  platform::node& sleeping = add("sleeping", 2);
  sleeping.set_active(false);
  engine.step();
  EXPECT_EQ(trace, (std::vector<std::string>{"screen", "battle", "effect"}));
}

TEST_F(engine_test, posted_work_runs_on_the_stepping_thread_at_the_next_step) {
  std::thread::id ran_on;
  std::thread other([&] { engine.post([&] { ran_on = std::this_thread::get_id(); }); });
  // Joining first makes sure the work has been posted and lets ran_on be read without a race. It
  // still holds the default id, so posting only queues the work.
  other.join();
  EXPECT_EQ(ran_on, std::thread::id{});
  engine.step();
  EXPECT_EQ(ran_on, std::this_thread::get_id());
}

TEST_F(engine_test, a_clone_copies_components_and_children_but_not_listeners) {
  platform::node& original = scene.root().add_child("template");
  original.add<platform::text>().value = "zero";
  original.add<platform::button>().add_listener([] {});
  original.add_child("child").add<platform::text>().value = "one";
  original.xform().local_position = {1, 2, 3};
  platform::node& parent = scene.root().add_child("parent");
  platform::node& copy = original.clone_under(parent);
  EXPECT_EQ(copy.parent(), &parent);
  EXPECT_EQ(copy.xform().local_position, (platform::vec3{1, 2, 3}));
  // The node's own text comes first, then the child's.
  const auto texts = copy.get_in_children<platform::text>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->value, "zero");
  EXPECT_EQ(texts[1]->value, "one");
  // Whoever clones a button has to add its listeners again.
  EXPECT_EQ(copy.get<platform::button>()->listener_count(), 0u);
  // The copy's child must be a separate object, so changing it leaves the original's text alone.
  texts[1]->value = "changed";
  EXPECT_EQ(original.get_in_children<platform::text>()[1]->value, "one");
}

TEST_F(engine_test, a_cloned_behaviour_runs_on_its_own) {
  platform::node& original = scene.root().add_child("template");
  original.add<counter>();
  original.clone_under(scene.root());
  engine.step(3);
  // The clone has to be registered with the scene like a behaviour added by hand. The cast below
  // is valid because the scene holds counters only.
  ASSERT_EQ(scene.behaviours().size(), 2u);
  for (auto* b : scene.behaviours()) EXPECT_EQ(static_cast<counter*>(b)->steps, 3);
}
