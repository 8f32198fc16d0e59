// The rows of the scene: every control the game addresses, one row each,
// kept in one table per screen under rows/, each file named as the screen code
// that drives its controls (rows/equipment.cpp beside screen/equipment.cpp,
// rows/main_loop.cpp for the head-up display and the battle view, rows/menu.cpp
// for the bottom menu and its pages); rows/layers.cpp holds the two layers the
// others sit in. The tables are built in the order scene_builder.cpp lists
// them. A row names its fields ({.slot = ..., .what = kind::button, .name =
// ...}); what it leaves out takes the default below. Its parent is the node
// name of an earlier row (or "" for the root, "templates" for the hidden
// templates). Beside each table of rows stands the table of places: where each
// node sits in the portrait design canvas and how a container lays out its
// children, as an editor scene holds them.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "screen/slots.h"

namespace app::scene_rows {

enum class kind {
  panel,
  text,
  image,
  image_panel,
  bar,
  button,
  hidden_button,  // a button that starts hidden and then shows in its place, not over the screen
  input,
  count_input,  // a field for a count or a position: a phone opens its number pad
  parent,
  audio,
  toast_template,
  figure,
  projectiles,
  health_panel,
  hit_effect,
  float_text_template,
  list_template  // a list entry: button, own image, child images and texts, a second button
};

struct row {
  // The control's slot, by its name in screen/slots.h; none for a node the code does not address.
  ::slot::any slot = {};
  kind what;
  const char* name;       // unique name of the node
  const char* parent;     // node name of the parent; "" for the root
  const char* label;      // what a player calls it
  bool shown = true;      // canvas group (panels and buttons) visible at start
  const char* text = "";  // initial text of a text, or a button's caption (none when empty)
  int child_texts = 0;    // texts under a button or an image, for panels that list lines
  int child_images = 0;   // images under an image (a bar's fill)
  float x = 0, y = 0;     // local position, where the layout needs one
  // A field's only button: Enter in the field presses it, as in a form.
  std::optional<::slot::button> enter = std::nullopt;
};

// The design canvas every rectangle is measured in: 720 wide, and from 1280
// high (9:16) to 1680 (9:21) as the window's shape asks. The extra height of a
// tall phone goes to the page area: what sits below the battle field is
// anchored to the canvas's bottom or stretches down to it.
inline constexpr float canvas_w = 720, canvas_h = 1280, canvas_h_tallest = 1680;

// Where a node sits, how it lays out its children, and the picture it shows
// until the game sets one (a page's ground, say). The node is a row's
// node name, or "name/child" for a child the builder makes under a row's node
// ("player_health/health_line", "achievement_entry/line0"). A node without a
// place covers its parent, or takes the next slot of its parent's layout.
struct place {
  const char* node;
  platform::rect_transform rect;
  platform::layout children{};
  const char* face = "";
};

// A rectangle by its top left corner and size, in the parent's units.
constexpr platform::rect_transform box(float left, float top, float w, float h) {
  return {.anchor_min_x = 0,
          .anchor_min_y = 0,
          .anchor_max_x = 0,
          .anchor_max_y = 0,
          .x = left + w / 2,
          .y = top + h / 2,
          .w = w,
          .h = h,
          .placed = true};
}
// A stripe across the whole width of the parent.
constexpr platform::rect_transform band(float top, float h) {
  return {.anchor_min_x = 0,
          .anchor_min_y = 0,
          .anchor_max_x = 1,
          .anchor_max_y = 0,
          .x = 0,
          .y = top + h / 2,
          .w = 0,
          .h = h,
          .placed = true};
}
// A stripe across the whole width of the parent, at its bottom.
constexpr platform::rect_transform bottom_band(float h) {
  return {.anchor_min_x = 0,
          .anchor_min_y = 1,
          .anchor_max_x = 1,
          .anchor_max_y = 1,
          .x = 0,
          .y = -h / 2,
          .w = 0,
          .h = h,
          .placed = true};
}
// What a tall canvas adds (up to 400 units) is shared: the battle field takes
// this part of it, so that the two columns of buttons beside the fighters can
// spread to a thumb's reach, and the page area the rest.
inline constexpr float battle_share = 0.5f;

// A box by its left edge and width whose top and bottom lie at `top` and
// `bottom` while the parent is `base_h` high, and move down by `top_share` and
// `bottom_share` of each unit the parent grows past that: a box that slides
// down (equal shares), or grows (a larger share at its bottom).
constexpr platform::rect_transform sharing(float left, float w, float top, float bottom, float top_share,
                                           float bottom_share, float base_h = canvas_h) {
  return {.anchor_min_x = 0,
          .anchor_min_y = top_share,
          .anchor_max_x = 0,
          .anchor_max_y = bottom_share,
          .x = left + w / 2,
          .y = (top + bottom) / 2 - base_h * (top_share + bottom_share) / 2,
          .w = w,
          .h = bottom - top - (bottom_share - top_share) * base_h,
          .placed = true};
}
// The same across the whole width of the parent.
constexpr platform::rect_transform sharing_band(float top, float bottom, float top_share, float bottom_share,
                                                float base_h = canvas_h) {
  platform::rect_transform r = sharing(0, 0, top, bottom, top_share, bottom_share, base_h);
  r.anchor_max_x = 1;
  r.x = 0;
  return r;
}
// A box by its size whose middle, at `up` units over the parent's bottom,
// keeps that height over it as the parent grows: a fighter on the floor.
constexpr platform::rect_transform over_bottom(float w, float h, float up) {
  return {.anchor_min_y = 1, .anchor_max_y = 1, .x = 0, .y = -up, .w = w, .h = h, .placed = true};
}

// A box by its left edge, width and top, running down to a margin above the
// parent's bottom: it grows with the parent's height.
constexpr platform::rect_transform down_to(float left, float top, float w, float bottom_margin) {
  return {.anchor_min_x = 0,
          .anchor_min_y = 0,
          .anchor_max_x = 0,
          .anchor_max_y = 1,
          .x = left + w / 2,
          .y = (top - bottom_margin) / 2,
          .w = w,
          .h = -(top + bottom_margin),
          .placed = true};
}
// A stripe across the whole width from a top down to a margin above the parent's bottom.
constexpr platform::rect_transform band_down_to(float top, float bottom_margin) {
  return {.anchor_min_x = 0,
          .anchor_min_y = 0,
          .anchor_max_x = 1,
          .anchor_max_y = 1,
          .x = 0,
          .y = (top - bottom_margin) / 2,
          .w = 0,
          .h = -(top + bottom_margin),
          .placed = true};
}
// The parent's rectangle less a margin on every side.
constexpr platform::rect_transform inset(float margin) {
  return {.anchor_min_x = 0,
          .anchor_min_y = 0,
          .anchor_max_x = 1,
          .anchor_max_y = 1,
          .x = 0,
          .y = 0,
          .w = -2 * margin,
          .h = -2 * margin,
          .placed = true};
}
// Centred in the parent: a card, a figure, something the game moves from the middle.
constexpr platform::rect_transform middle(float w, float h) { return {.x = 0, .y = 0, .w = w, .h = h, .placed = true}; }
// A list of rows of one height, scrolled when longer than the node.
constexpr platform::layout row_list(float h, float gap = 8) {
  return {.what = platform::layout::kind::rows, .scroll = true, .cell_h = h, .gap = gap};
}
// A grid of equal cells, scrolled when longer than the node.
constexpr platform::layout grid(float w, float h, int columns, float gap = 8) {
  return {
      .what = platform::layout::kind::grid, .scroll = true, .cell_w = w, .cell_h = h, .gap = gap, .columns = columns};
}

// One part of the scene: its rows and the places of their nodes.
struct table {
  std::span<const row> rows;
  std::span<const place> places;
};

// A table whose repeated blocks (a worn slot, the odds of one pet quality)
// are made by one function called per block, beside rows and places written
// out. It keeps the names it puts together, so keep the table as long as the
// scene can be built: a function's static.
class made_table {
 public:
  made_table() = default;
  explicit made_table(table written) {
    add(written.rows);
    add(written.places);
  }
  // A name made of parts, held here for the rows and places that use it.
  const char* keep(std::string name) { return names_.emplace_back(std::move(name)).c_str(); }
  void add(const row& r) { rows_.push_back(r); }
  void add(const place& p) { places_.push_back(p); }
  void add(std::span<const row> rows) { rows_.insert(rows_.end(), rows.begin(), rows.end()); }
  void add(std::span<const place> places) { places_.insert(places_.end(), places.begin(), places.end()); }
  operator table() const { return {rows_, places_}; }

 private:
  std::deque<std::string> names_;  // a deque leaves its strings where they are as it grows and when moved
  std::vector<row> rows_;
  std::vector<place> places_;
};

// A name from a content table as the C text a row holds (the tables hold
// string literals, so the text ends as C text does).
constexpr const char* table_text(std::string_view literal) { return literal.data(); }

// A table written out and, after its rows, the buttons of its panel of
// bonuses, one a bonus in the panel's grid: <name>_0, <name>_1, ...,
// captioned 加成1, 加成2, ...
inline made_table with_bonus_buttons(table written, const char* panel, const std::string& name, const char* label,
                                     std::size_t count) {
  made_table t(written);
  for (std::size_t k = 0; k < count; ++k)
    t.add(row{.what = kind::button,
              .name = t.keep(name + "_" + std::to_string(k)),
              .parent = panel,
              .label = label,
              .text = t.keep("加成" + std::to_string(k + 1))});
  return t;
}

table main_loop();      // head-up display, battle, templates
table menu();           // the bottom menu, its twelve pages, the item bag, the artifacts
table map_travel();     // the map header, the direction buttons, the battle entry panels
table feature_layer();  // the panel that holds every feature's controls
table activity_page();  // the activity page's strips, which the feature tables fill
table equipment();
table achievements();
table guild();
table offline_signin();
table attribute_sheet();
table settings();
table code_box();
table pets();
table shops();
table divine_arts();
table cloud();
table soul_hall_mine();
table battlefield();
table fishing();
table reincarnation();
table wenyao();
table ads();
table store_login();
table toast_layer();  // the layer the toasts rise in, over everything

}  // namespace app::scene_rows
