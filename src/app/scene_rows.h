// The rows of the scene: every control the game addresses, one row each,
// kept in one table per feature (rows/<feature>.cpp, named as the feature's
// screen/<feature>.cpp), built in the order scene_builder.cpp lists them; the
// head-up display, the menu and the map keep theirs in scene_rows_*.cpp. A row's parent is
// the node name of an earlier row (or "" for the root, "templates" for the
// hidden templates). Beside each table of rows stands the table of places:
// where each node sits in the portrait design canvas and how a container lays
// out its children, as an editor scene holds them.
#pragma once

#include <span>

#include "platform/scene.h"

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
  const char* array;  // "arry_text", "funqin_sz", ... or "" for a node the code does not address
  int index;          // the slot in that array, by its name in screen/slots.h (slot::text::..., 0 for none)
  kind what;
  const char* node_name;  // unique name of the node
  const char* parent;     // node name of the parent; "" for the root
  const char* label;      // what a player calls it
  bool shown = true;      // canvas group (panels and buttons) visible at start
  const char* text = "";  // initial text of a text, or a button's caption (none when empty)
  int child_texts = 0;    // texts under a button or an image, for panels that list lines
  int child_images = 0;   // images under an image (a bar's fill)
  float x = 0, y = 0;     // local position, where the layout needs one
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

table main_loop();   // head-up display, battle, templates
table menu();        // the bottom menu, its twelve pages, the item bag, the artifacts
table map_travel();  // the map header, the direction buttons, the battle entry panels
table panels();      // the panel that holds every feature's controls
table equipment();
table achievements();
table guild();
table offline_signin();
table attribute_sheet();
table settings();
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
table toasts();  // the layer the toasts rise in, over everything

}  // namespace app::scene_rows
