// What the page is sent: one form per shown node, and after the first full
// answer only the nodes whose form differs from what the page holds, and
// those that left its sight.
#include "app/scene_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/json.h"
#include "platform/scene.h"

namespace {
using platform::json::value;

struct sent {
  std::uint64_t v = 0;
  bool full = false;
  std::vector<std::string> names;  // of the nodes sent
  std::vector<std::uint64_t> gone;
  std::vector<float> canvas;  // w, h, tallest, in a full answer
};

struct scene_view_test : ::testing::Test {
  scene_view_test() {
    platform::node& hud = scene.root().add_child("hud");
    hud.add<platform::canvas_group>();
    gold = &hud.add_child("gold").add<platform::text>();
    gold->value = "0";
    time = &hud.add_child("time").add<platform::text>();
    panel = &scene.root().add_child("panel");
    group = &panel->add<platform::canvas_group>();
    group->alpha = 0;
    panel->add_child("close").add<platform::button>();
  }

  // The page's next poll, holding the version it was last sent.
  std::optional<sent> poll() { return poll_since(held); }
  std::optional<sent> poll_since(std::uint64_t since) {
    const auto text = view.answer(app::visible_nodes(scene), since);
    if (!text) return std::nullopt;
    const value body = value::parse(*text);
    sent s{body["v"], body["full"], {}, {}, {}};
    for (const auto& n : body["nodes"]) s.names.push_back(n["name"]);
    for (const auto& id : body["gone"]) s.gone.push_back(id);
    if (body.contains("canvas"))
      for (const char* key : {"w", "h", "tallest"}) s.canvas.push_back(body["canvas"][key].get<float>());
    held = s.v;
    return s;
  }

  platform::scene scene;
  platform::text* gold;
  platform::text* time;
  platform::node* panel;
  platform::canvas_group* group;
  app::page_view view;
  std::uint64_t held = 0;
};

std::vector<std::string> sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}
}  // namespace

TEST_F(scene_view_test, a_new_page_gets_every_shown_node_and_nothing_hidden) {
  const auto first = poll();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->full);
  EXPECT_EQ(sorted(first->names), sorted({"root", "hud", "gold", "time"}));
  // The page shapes its canvas by the one the rectangles are measured in.
  EXPECT_EQ(first->canvas, (std::vector<float>{720, 1280, 1680}));
}

TEST_F(scene_view_test, a_node_changed_once_is_sent_once_and_an_unchanged_scene_sends_nothing) {
  poll();
  EXPECT_FALSE(poll()) << "nothing changed";
  gold->value = "15";
  const auto changed = poll();
  ASSERT_TRUE(changed);
  EXPECT_FALSE(changed->full);
  EXPECT_EQ(changed->names, std::vector<std::string>{"gold"});
  EXPECT_FALSE(poll()) << "the change was sent already";
  // Changed and changed back between two polls: the page holds it as it is.
  time->value = "x";
  time->value = "";
  EXPECT_FALSE(poll());
}

TEST_F(scene_view_test, a_panel_that_opens_comes_whole_one_that_closes_is_gone_and_one_that_reopens_costs_its_changes) {
  poll();
  group->alpha = 1;
  const auto opened = poll();
  ASSERT_TRUE(opened);
  // The root lists its shown children, so it comes along with the panel.
  EXPECT_EQ(sorted(opened->names), sorted({"root", "panel", "close"}));
  group->alpha = 0;
  const auto closed = poll();
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->names, std::vector<std::string>{"root"});
  EXPECT_EQ(closed->gone.size(), 2u);
  EXPECT_TRUE(std::find(closed->gone.begin(), closed->gone.end(), panel->id()) != closed->gone.end());
  // The page keeps what left its sight: opened again as it was, only the root's list of children changed;
  // what changed while it was hidden comes along.
  group->alpha = 1;
  const auto again = poll();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->names, std::vector<std::string>{"root"});
  group->alpha = 0;
  poll();
  panel->children().front()->add<platform::text>().value = "关闭";
  group->alpha = 1;
  const auto changed = poll();
  ASSERT_TRUE(changed);
  EXPECT_EQ(sorted(changed->names), sorted({"root", "close"}));
}

TEST_F(scene_view_test, a_page_holding_another_version_gets_everything_again) {
  const auto first = poll();
  gold->value = "15";
  poll();
  // The answer was lost: the page still holds the first version.
  const auto again = poll_since(first->v);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->full);
  EXPECT_EQ(again->names.size(), 4u);
  for (const std::uint64_t unknown : {std::uint64_t{0}, again->v + 1000}) {
    const auto answer = poll_since(unknown);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->full);
  }
}

TEST_F(scene_view_test, a_form_carries_rectangle_layout_and_transform) {
  platform::node& n = scene.root().children().front()->add_child("bag");
  n.rect() = {.anchor_min_x = 0,
              .anchor_min_y = 0.5f,
              .anchor_max_x = 1,
              .anchor_max_y = 1,
              .x = 0,
              .y = -10,
              .w = -20,
              .h = 40,
              .placed = true};
  n.children_layout() = {
      .what = platform::layout::kind::grid, .scroll = true, .cell_w = 120, .cell_h = 120, .gap = 8, .columns = 5};
  n.xform().local_position = {-141, -91, 0};
  n.xform().local_scale = {0.5f, 1, 1};
  const auto forms = app::visible_nodes(scene);
  const auto form = std::find_if(forms.begin(), forms.end(), [&](const auto& f) { return f.id == n.id(); });
  ASSERT_NE(form, forms.end());
  const value v = value::parse(form->json);
  EXPECT_EQ(v["rect"], value::parse("[0,0.5,1,1,0,-10,-20,40]"));
  EXPECT_EQ(v["layout"], value::parse(R"({"kind":"grid","scroll":true,"cell":[120,120],"gap":8,"columns":5})"));
  EXPECT_EQ(v["pos"], value::parse("[-141,-91]"));
  EXPECT_EQ(v["scale"], value::parse("[0.5,1]"));
  EXPECT_EQ(v["parent"], n.parent()->id());
}

TEST_F(scene_view_test, a_spoken_name_and_a_fields_button_are_sent_with_the_node_and_again_only_when_changed) {
  platform::node& hud = *scene.root().children().front();
  platform::node& buy = hud.add_child("buy");
  buy.add<platform::button>();
  platform::node& count = hud.add_child("count");
  count.add<platform::input_field>().presses = &buy;
  const auto form_of = [&](const platform::node& n) {
    for (const auto& f : app::visible_nodes(scene))
      if (f.id == n.id()) return value::parse(f.json);
    return value();
  };
  poll();
  EXPECT_EQ(form_of(count)["enter"], buy.id());
  EXPECT_FALSE(form_of(buy).contains("spoken")) << "no name of its own until the game gives one";
  EXPECT_FALSE(form_of(buy).contains("enter"));

  buy.set_spoken("冥日战甲 +4 已穿戴");
  const auto named = poll();
  ASSERT_TRUE(named);
  EXPECT_EQ(named->names, std::vector<std::string>{"buy"});
  EXPECT_EQ(form_of(buy)["spoken"], "冥日战甲 +4 已穿戴");
  buy.set_spoken("冥日战甲 +4 已穿戴");
  EXPECT_FALSE(poll()) << "the same name again sends nothing";
}
