// The rows of the scene: every control the game addresses, one row each,
// kept in tables by part of the screen (scene_rows_*.cpp). A row's parent is
// the node name of an earlier row (or "" for the root, "templates" for the
// hidden templates).
#pragma once

#include <span>

namespace app::scene_rows {

enum class kind {
  panel, text, image, image_panel, bar, button,
  hidden_button,  // a button that starts hidden and then shows in its place, not over the screen
  input, parent, audio, toast_template,
  figure, projectiles, health_panel, hit_effect, float_text_template,
  list_template  // a list entry: button, own image, child images and texts, a second button
};

struct row {
  const char* array;      // "arry_text", "funqin_sz", ... or "" for a node the code does not address
  int index;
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

// The tables, in the order they are built.
std::span<const row> main_rows();     // head-up display, battle, toasts, templates
std::span<const row> menu_rows();     // the bottom menu, its twelve pages, the item bag, the artifacts
std::span<const row> map_rows();      // the map header, the direction buttons, the battle entry panels
std::span<const row> feature_rows();  // the other controls of the feature panels

}  // namespace app::scene_rows
