// Where the scene puts things in the portrait design canvas, at its shortest
// (9:16) and tallest (9:21) shape: every control has a rectangle inside its
// parent (or a slot of its parent's list), the controls of one screen or one
// panel do not lie on top of each other, panels fit the canvas, a tall canvas
// gives its extra height to the page area, and the panels that hold their own
// words or controls do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene_rows.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "support/game_fixture.h"

namespace {

struct area {
  float left = 0, top = 0, w = 0, h = 0;
  float right() const { return left + w; }
  float bottom() const { return top + h; }
};

std::string describe(const area& a) {
  std::ostringstream out;
  out << "(" << a.left << ", " << a.top << ") " << a.w << " x " << a.h;
  return out.str();
}

bool inside(const area& inner, const area& outer) {
  constexpr float slack = 0.5f;
  return inner.left >= outer.left - slack && inner.top >= outer.top - slack && inner.right() <= outer.right() + slack &&
         inner.bottom() <= outer.bottom() + slack;
}

bool overlap(const area& a, const area& b) {
  const float w = std::min(a.right(), b.right()) - std::max(a.left, b.left);
  const float h = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
  return w > 0.5f && h > 0.5f;
}

bool is_control(const platform::node& n) {
  return n.get<platform::button>() || n.get<platform::input_field>() || n.get<platform::text>();
}

// Drawn at all: active, and no canvas group of its own at alpha 0.
bool drawn(const platform::node& n) {
  const auto* group = n.get<platform::canvas_group>();
  return n.active() && (!group || group->alpha > 0);
}

// One node with the rectangle its parent gives it, measured in the canvas.
struct laid_out {
  const platform::node* node;
  area where;
  bool slot;     // put by the parent's list or grid rather than by its own rectangle
  bool in_list;  // a slot or inside one: scrolled within its list, so it may lie below the list's end
};

// The rectangles of the whole scene, as a canvas that follows the scene's
// rectangles and layouts would draw it (the game's local positions aside).
// Only children that are drawn take a slot of a list.
void lay_out(const platform::node& n, const area& where, bool in_list, std::vector<laid_out>& out) {
  const platform::layout& lay = n.children_layout();
  int slot = 0;
  for (const auto& child : n.children()) {
    const platform::rect_transform& r = child->rect();
    area a;
    bool in_slot = false;
    if (r.placed) {
      a.w = (r.anchor_max_x - r.anchor_min_x) * where.w + r.w;
      a.h = (r.anchor_max_y - r.anchor_min_y) * where.h + r.h;
      a.left = where.left + where.w * (r.anchor_min_x + r.anchor_max_x) / 2 + r.x - a.w / 2;
      a.top = where.top + where.h * (r.anchor_min_y + r.anchor_max_y) / 2 + r.y - a.h / 2;
    } else if (lay.what == platform::layout::kind::none) {
      a = where;
    } else {
      in_slot = true;
      const int i = drawn(*child) ? slot++ : slot;
      if (lay.what == platform::layout::kind::rows) {
        a = {where.left, where.top + static_cast<float>(i) * (lay.cell_h + lay.gap), where.w, lay.cell_h};
      } else {
        const int columns =
            lay.columns > 0 ? lay.columns : std::max(1, static_cast<int>((where.w + lay.gap) / (lay.cell_w + lay.gap)));
        a = {where.left + static_cast<float>(i % columns) * (lay.cell_w + lay.gap),
             where.top + static_cast<float>(i / columns) * (lay.cell_h + lay.gap), lay.cell_w, lay.cell_h};
      }
    }
    out.push_back({child.get(), a, in_slot, in_list || in_slot});
    lay_out(*child, a, in_list || in_slot, out);
  }
}

class scene_layout : public game_fixture {
 protected:
  void SetUp() override { start(); }

  // Everything but the hidden templates, whose copies are laid out where they are made.
  std::vector<laid_out> whole_scene(float canvas_h) {
    std::vector<laid_out> all;
    lay_out(game->scene.root(), {0, 0, app::scene_rows::canvas_w, canvas_h}, false, all);
    std::erase_if(all, [](const laid_out& l) {
      for (const platform::node* n = l.node; n; n = n->parent())
        if (n->name() == "templates") return true;
      return false;
    });
    return all;
  }
};

// The two ends of the canvas's shape: a 9:16 window and a 9:21 phone.
constexpr float shapes[] = {app::scene_rows::canvas_h, app::scene_rows::canvas_h_tallest};

area where_is(const std::vector<laid_out>& all, const platform::node& n) {
  for (const laid_out& l : all)
    if (l.node == &n) return l.where;
  ADD_FAILURE() << n.name() << " is not in the scene";
  return {};
}

TEST_F(scene_layout, every_control_sits_inside_its_parent_or_in_a_slot_of_its_list) {
  for (const float canvas_h : shapes) {
    SCOPED_TRACE("canvas 720 x " + std::to_string(static_cast<int>(canvas_h)));
    const auto all = whole_scene(canvas_h);
    std::map<const platform::node*, area> where;
    for (const laid_out& l : all) where[l.node] = l.where;
    const area canvas{0, 0, app::scene_rows::canvas_w, canvas_h};
    int controls = 0;
    for (const laid_out& l : all) {
      const platform::node& n = *l.node;
      SCOPED_TRACE(n.name() + " at " + describe(l.where));
      const platform::node* parent = n.parent();
      const area outer = where.count(parent) ? where[parent] : canvas;
      if (n.rect().placed) {
        EXPECT_TRUE(inside(l.where, outer)) << "outside its parent " << parent->name() << " at " << describe(outer);
      } else if (l.slot) {
        const platform::layout& lay = parent->children_layout();
        EXPECT_GT(lay.cell_h, 0);
        EXPECT_LE(l.where.right(), outer.right() + 0.5f) << "the list of " << parent->name() << " is wider than it";
      } else if (is_control(n)) {
        // A button, text or field that simply covers its parent is one nobody placed.
        ADD_FAILURE() << "covers its parent " << parent->name() << " without a place";
      }
      if (!l.in_list) {
        EXPECT_TRUE(inside(l.where, canvas)) << "outside the canvas";
      }
      if (n.overlay()) {
        EXPECT_LE(l.where.h, 0.9f * canvas.h) << "a panel higher than nine tenths of the screen";
      }
      controls += is_control(n);
    }
    EXPECT_GT(controls, 1000);  // the clones of every list are in it
  }
}

// The screens a player sees at once: the main screen, each page, each panel.
// Within one, the outermost controls (buttons, fields, texts) do not overlap.
TEST_F(scene_layout, the_controls_of_one_screen_do_not_lie_on_top_of_each_other) {
  for (const float canvas_h : shapes) {
    SCOPED_TRACE("canvas 720 x " + std::to_string(static_cast<int>(canvas_h)));
    const auto all = whole_scene(canvas_h);
    std::map<const platform::node*, area> where;
    for (const laid_out& l : all) where[l.node] = l.where;
    const platform::node* pages = z().arry_image[slot::image::page_equipment]->owner().parent();
    // The screen a node belongs to: its nearest panel or page; and whether a control holds it.
    const auto screen_of = [&](const platform::node& n, bool& held) {
      held = false;
      for (const platform::node* p = n.parent(); p; p = p->parent()) {
        if (is_control(*p) && !p->overlay()) held = true;
        if (p->overlay() || p->parent() == pages) return p;
      }
      return static_cast<const platform::node*>(nullptr);
    };
    std::map<const platform::node*, std::vector<const platform::node*>> screens;
    for (const laid_out& l : all) {
      bool held = false;
      const platform::node* screen = screen_of(*l.node, held);
      if (held || !l.node->active() || !is_control(*l.node) || l.node->overlay()) continue;
      if (l.where.w <= 0 || l.where.h <= 0) continue;
      screens[screen].push_back(l.node);
    }
    EXPECT_GE(screens.size(), 40u);
    for (const auto& [screen, members] : screens) {
      for (std::size_t i = 0; i < members.size(); ++i)
        for (std::size_t j = i + 1; j < members.size(); ++j)
          // Copies of one control in one place are the game's to move (the floating numbers).
          if (!members[i]->rect().placed || members[i]->name() != members[j]->name() ||
              members[i]->rect() != members[j]->rect()) {
            EXPECT_FALSE(overlap(where[members[i]], where[members[j]]))
                << (screen ? screen->name() : "main screen") << ": " << members[i]->name() << " "
                << describe(where[members[i]]) << " and " << members[j]->name() << " " << describe(where[members[j]]);
          }
    }
  }
}

// A tall phone's extra height is shared: the bottom menu stays at the canvas's
// bottom, the battle field keeps its top and grows by its part, and every page
// and the lists that run down it move down by that part and grow by the rest.
TEST_F(scene_layout, a_tall_canvas_shares_its_extra_height_between_the_battle_and_the_page_area) {
  const auto short_canvas = whole_scene(app::scene_rows::canvas_h);
  const auto tall_canvas = whole_scene(app::scene_rows::canvas_h_tallest);
  const float extra = app::scene_rows::canvas_h_tallest - app::scene_rows::canvas_h;
  const float battle = app::scene_rows::battle_share * extra;
  ASSERT_GT(battle, 0);
  ASSERT_LT(battle, extra);
  const platform::node& bottom_menu = *z().arry_but[slot::but::tab_battle]->owner().parent();
  for (const auto* all : {&short_canvas, &tall_canvas}) {
    const float canvas_h = all == &short_canvas ? app::scene_rows::canvas_h : app::scene_rows::canvas_h_tallest;
    EXPECT_FLOAT_EQ(where_is(*all, bottom_menu).bottom(), canvas_h);
  }
  const platform::node& field = *z().arry_image[slot::image::player_health]->owner().parent();
  EXPECT_FLOAT_EQ(where_is(tall_canvas, field).top, where_is(short_canvas, field).top);
  EXPECT_FLOAT_EQ(where_is(tall_canvas, field).h, where_is(short_canvas, field).h + battle);
  const std::pair<const char*, const platform::node*> grown[] = {
      {"the equipment page", &z().arry_image[slot::image::page_equipment]->owner()},
      {"the message log", &z().arry_text[slot::text::message_log]->owner()},
      {"the item bag", z().funqin_sz[slot::parent::bag_slots]},
      {"the equipment bag", z().funqin_sz[slot::parent::equipment_bag]},
      {"the artifact rows", z().funqin_sz[slot::parent::artifact_rows]}};
  for (const auto& [what, n] : grown) {
    SCOPED_TRACE(what);
    EXPECT_FLOAT_EQ(where_is(tall_canvas, *n).h, where_is(short_canvas, *n).h + extra - battle);
    EXPECT_FLOAT_EQ(where_is(tall_canvas, *n).top, where_is(short_canvas, *n).top + battle);
  }
  // The fighters stand on the field's floor at every height.
  for (const auto* all : {&short_canvas, &tall_canvas}) {
    const platform::node& figure = z().arry_Skelet[slot::figure::player_figure]->owner();
    EXPECT_NEAR(where_is(*all, figure).bottom() + 128, where_is(*all, field).bottom(), 3);
  }
}

// On a 9:19.5 phone (390 x 844 CSS px: a canvas 1558 units high at 390/720 px
// a unit) the buttons of the two columns beside the fighters, under the
// attribute buttons that head them, lie 24 px or more apart, middle to middle,
// so that each can have a hit area a thumb finds; on a 9:16 canvas they keep
// their rows.
TEST_F(scene_layout, the_columns_beside_the_fighters_spread_on_a_tall_phone) {
  const float unit = 390.0f / 720;
  const auto all = whole_scene(std::round(844 / unit));
  const platform::node* columns[] = {&z().arry_but[slot::but::mine_open]->owner(),
                                     &z().arry_but[slot::but::go_left]->owner()};
  std::map<float, std::vector<area>> by_left;  // the buttons of the field by their left edge
  for (const laid_out& l : all) {
    const platform::node* parent = l.node->parent();
    if (!l.node->get<platform::button>() || !parent) continue;
    const bool in_field = parent == columns[0]->parent() || parent == columns[1]->parent() ||
                          l.node == &z().arry_but[slot::but::player_stats]->owner() ||
                          l.node == &z().arry_but[slot::but::enemy_stats]->owner();
    if (in_field) by_left[std::round(l.where.left / 16)].push_back(l.where);
  }
  int spread = 0;
  for (auto& [left, column] : by_left) {
    if (column.size() < 4) continue;  // not one of the two columns
    std::sort(column.begin(), column.end(), [](const area& a, const area& b) { return a.top < b.top; });
    for (std::size_t i = 1; i < column.size(); ++i) {
      SCOPED_TRACE("row " + std::to_string(i) + " at " + describe(column[i]));
      EXPECT_GE((column[i].top - column[i - 1].top) * unit, 24.0f);
      ++spread;
    }
  }
  EXPECT_GE(spread, 16);
}

TEST_F(scene_layout, the_cloud_panel_holds_its_two_buttons_and_opens_from_the_activity_page) {
  platform::node& panel = z().arry_but[slot::but::cloud_panel]->owner();
  for (const slot::but_slot b : {slot::but::cloud_load, slot::but::cloud_save}) {
    SCOPED_TRACE(b.number);
    EXPECT_EQ(z().arry_but[b]->owner().parent(), &panel);
    EXPECT_FALSE(z().arry_but[b]->reachable());  // shut with its panel
  }
  EXPECT_EQ(z().arry_but[slot::but::reroll]->owner().parent(),
            &z().arry_but[slot::but::equipment_detail]->owner());  // the reroll stays in the item detail
  z().caidan_dis(menu_page::activities);
  ASSERT_TRUE(z().arry_but[slot::but::cloud_open]->tap());
  EXPECT_TRUE(z().arry_but[slot::but::cloud_load]->reachable());
  EXPECT_TRUE(z().arry_but[slot::but::cloud_save]->reachable());
}

// The panels whose content is the scene's own carry their words from the start.
TEST_F(scene_layout, the_panels_that_take_their_content_from_the_scene_hold_words) {
  const std::pair<const char*, platform::button*> panels[] = {
      {"enhancement", z().arry_but[slot::but::strengthen_help_panel]},
      {"potion shop", z().arry_but[slot::but::potion_shop_panel]},
      {"mystic shop", z().arry_but2[slot::but2::mystic_shop_panel]},
      {"cloud", z().arry_but[slot::but::cloud_panel]},
      {"guild page", z().arry_but2[slot::but2::help_guild]},
      {"artifact page", z().arry_but2[slot::but2::help_artifacts]},
      {"divine arts page", z().arry_but2[slot::but2::help_divine_arts]},
      {"item page", z().arry_but2[slot::but2::help_items]},
      {"sword page", z().arry_but2[slot::but2::help_swords]},
      {"achievement page", z().arry_but2[slot::but2::help_achievements]},
      {"activity page", z().arry_but2[slot::but2::help_activities]}};
  for (const auto& [what, panel] : panels) {
    SCOPED_TRACE(what);
    std::size_t longest = 0;
    for (const platform::text* t : panel->owner().get_in_children<platform::text>())
      longest = std::max(longest, t->value.size());
    EXPECT_GE(longest, 60u);  // twenty characters and more
  }
}

}  // namespace
