// The scene as data: every control the game addresses, with its slot, its
// kind, the panel it sits under, a label a player understands and whether it
// starts shown. The builder makes one node per row, by the builder of its kind.
#include "app/scene_builder.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/picture_names.h"
#include "app/scene_rows.h"
#include "battle/effects.h"
#include "battle/projectile.h"
#include "battle/text_dis.h"
#include "screen/slot_names.h"
#include "screen/slots.h"
#include "screen/wiring.h"
#include "screen/zhuye.h"

namespace app {
namespace {

using namespace scene_rows;

void set_shown(platform::canvas_group& group, bool shown) {
  group.alpha = shown ? 1.0f : 0.0f;
  group.interactable = shown;
  group.blocks_raycasts = shown;
}

// The node a place names: a row's node, or "row/child/..." down the children the builder made.
platform::node& placed_node(const std::map<std::string, platform::node*>& by_name, std::string_view path) {
  const auto cut = path.find('/');
  const auto row = by_name.find(std::string(path.substr(0, cut)));
  if (row == by_name.end()) throw scene_mistake("scene place " + std::string(path) + " names no row");
  platform::node* n = row->second;
  for (auto at = cut; at != std::string_view::npos;) {
    const auto next = path.find('/', at + 1);
    const auto name = path.substr(at + 1, next == std::string_view::npos ? next : next - at - 1);
    platform::node* child = nullptr;
    for (const auto& c : n->children())
      if (c->name() == name) child = c.get();
    if (!child) throw scene_mistake("scene place " + std::string(path) + " names no child " + std::string(name));
    n = child;
    at = next;
  }
  return *n;
}

// Gives the row's control to the array when the row's slot is one of that array's.
template <class T, class Slot>
void give(platform::control_array<T, Slot>& array, const row& r, T* control) {
  if (const auto s = r.slot.as<Slot>()) array.set(*s, control);
}

// One builder per kind: it gives the row's new node its components and the
// children the kind has, and hands the control to its array.
void build_panel(const row& r, platform::node& n, zhuye&) { set_shown(n.add<platform::canvas_group>(), r.shown); }

void build_text(const row& r, platform::node& n, zhuye& screen) {
  auto& t = n.add<platform::text>();
  t.value = r.text;
  give(screen.arry_text, r, &t);
}

void build_image(const row& r, platform::node& n, zhuye& screen) {
  auto& i = n.add<platform::image>();
  for (int k = 0; k < r.child_images; ++k) n.add_child("fill" + std::to_string(k)).add<platform::image>().bar = true;
  for (int k = 0; k < r.child_texts; ++k) n.add_child("line" + std::to_string(k)).add<platform::text>();
  give(screen.arry_image, r, &i);
}

// An image shown and hidden through its own canvas group.
void build_image_panel(const row& r, platform::node& n, zhuye& screen) {
  auto& i = n.add<platform::image>();
  set_shown(n.add<platform::canvas_group>(), r.shown);
  give(screen.arry_image, r, &i);
}

void build_bar(const row& r, platform::node& n, zhuye& screen) {
  auto& i = n.add<platform::image>();
  i.bar = true;
  give(screen.arry_image, r, &i);
}

// A button, and a hidden button: one that starts hidden and then shows in its place.
void build_button(const row& r, platform::node& n, zhuye& screen) {
  auto& b = n.add<platform::button>();
  set_shown(n.add<platform::canvas_group>(), r.shown);
  // A panel that opens and closes covers the screen, as on the phone.
  n.set_overlay(!r.shown && r.what == kind::button);
  if (*r.text) n.add<platform::text>().value = r.text;
  for (int k = 0; k < r.child_texts; ++k) n.add_child("line" + std::to_string(k)).add<platform::text>();
  if (r.child_images > 0) n.add<platform::image>();  // its own picture comes first
  for (int k = 0; k < r.child_images; ++k) n.add_child("picture" + std::to_string(k)).add<platform::image>();
  give(screen.arry_but, r, &b);
  give(screen.arry_but2, r, &b);
}

// A field, and a field for a count or a position: a phone opens its number pad.
void build_input(const row& r, platform::node& n, zhuye& screen) {
  auto& f = n.add<platform::input_field>();
  f.numeric = r.what == kind::count_input;
  set_shown(n.add<platform::canvas_group>(), r.shown);
  give(screen.arry_Input, r, &f);
}

void build_parent(const row& r, platform::node& n, zhuye& screen) { give(screen.funqin_sz, r, &n); }

void build_audio(const row& r, platform::node& n, zhuye& screen) {
  auto& a = n.add<platform::audio_source>();
  const auto sound = r.slot.as<slot::sound_slot>();
  if (sound == slot::sound::music) screen.bgm = &a;
  if (sound == slot::sound::sword) screen.sword = &a;
  if (sound == slot::sound::click) screen.anniu = &a;
}

// A fighter: its skeletal figure, shown by the battle set-up, faded out when it falls.
void build_figure(const row& r, platform::node& n, zhuye& screen) {
  auto& figure = n.add<platform::skeleton>();
  set_shown(n.add<platform::canvas_group>(), true);
  n.add<jianyin2>().but = &n;
  figure.lengths = {{"atk01", 0.4f}, {"atk", 0.4f}, {"standby", 1.0f}, {"std", 1.0f}};
  give(screen.arry_Skelet, r, &figure);
  if (r.slot.as<slot::figure_slot>() == slot::figure::player_figure) figure.data_asset = player_figure_asset;
}

// The parent image (image 0) and the two projectiles, the player's then the enemy's.
void build_projectiles(const row& r, platform::node& n, zhuye& screen) {
  auto& parent_image = n.add<platform::image>();
  for (const char* name : {"player_projectile", "enemy_projectile"}) {
    platform::node& p = n.add_child(name);
    p.set_label("飞剑");
    p.add<platform::image>();
    set_shown(p.add<platform::canvas_group>(), false);
    p.add<dandao>().duration = 0.5f;  // one flight fits one battle tick
  }
  give(screen.arry_image, r, &parent_image);
}

// Texts: 0 health line, 1 name line. Images in order: 0 the panel, 1 the
// health bar, 2 frame, 3 icon, 4 the shield group, 5 the shield bar.
void build_health_panel(const row& r, platform::node& n, zhuye& screen) {
  auto& panel = n.add<platform::image>();
  n.add_child("health_line").add<platform::text>();
  n.add_child("name_line").add<platform::text>();
  n.add_child("health_bar").add<platform::image>().bar = true;
  n.add_child("frame").add<platform::image>();
  n.add_child("icon").add<platform::image>();
  platform::node& shield = n.add_child("shield");
  shield.set_label("护盾");
  shield.add<platform::image>();
  set_shown(shield.add<platform::canvas_group>(), false);
  shield.add_child("shield_bar").add<platform::image>().bar = true;
  give(screen.arry_image, r, &panel);
}

void build_hit_effect(const row& r, platform::node& n, zhuye& screen) {
  auto& i = n.add<platform::image>();
  n.add<platform::animator>();
  give(screen.arry_image, r, &i);
}

// A floating battle number: hidden until shown, coloured by its gradient,
// rising and fading on its own. The text comes before the gradient so that
// the gradient finds it.
void build_float_text_template(const row& r, platform::node& n, zhuye& screen) {
  auto& t = n.add<platform::text>();
  set_shown(n.add<platform::canvas_group>(), false);
  n.add<UICustomTextGradient>();
  n.add<jianyin>();
  give(screen.arry_text, r, &t);
}

// A list entry: button, own image, child images and texts, a second button.
void build_list_template(const row& r, platform::node& n, zhuye& screen) {
  auto& b = n.add<platform::button>();
  set_shown(n.add<platform::canvas_group>(), true);
  n.add<platform::image>();
  for (int k = 0; k < r.child_images; ++k) n.add_child("picture" + std::to_string(k)).add<platform::image>();
  for (int k = 0; k < r.child_texts; ++k) n.add_child("line" + std::to_string(k)).add<platform::text>();
  platform::node& action = n.add_child("action");
  action.set_label(r.text);
  action.add<platform::button>();
  action.add<platform::text>().value = r.text;
  give(screen.arry_but, r, &b);
  give(screen.arry_but2, r, &b);
}

// A toast: its own text, a group that starts shown but lets taps through,
// the motion that hides it again, and the message (its second text).
void build_toast_template(const row& r, platform::node& n, zhuye& screen) {
  auto& t = n.add<platform::text>();
  auto& group = n.add<platform::canvas_group>();
  group.interactable = false;
  group.blocks_raycasts = false;
  n.add<text_dis>();
  n.add_child("message").add<platform::text>();
  give(screen.arry_text, r, &t);
}

using builder = void (*)(const row&, platform::node&, zhuye&);

builder builder_of(kind k) {
  switch (k) {
    case kind::panel:
      return build_panel;
    case kind::text:
      return build_text;
    case kind::image:
      return build_image;
    case kind::image_panel:
      return build_image_panel;
    case kind::bar:
      return build_bar;
    case kind::button:
    case kind::hidden_button:
      return build_button;
    case kind::input:
    case kind::count_input:
      return build_input;
    case kind::parent:
      return build_parent;
    case kind::audio:
      return build_audio;
    case kind::toast_template:
      return build_toast_template;
    case kind::figure:
      return build_figure;
    case kind::projectiles:
      return build_projectiles;
    case kind::health_panel:
      return build_health_panel;
    case kind::hit_effect:
      return build_hit_effect;
    case kind::float_text_template:
      return build_float_text_template;
    case kind::list_template:
      return build_list_template;
  }
  throw scene_mistake("scene row of no known kind");
}

const char* kind_name(kind k) {
  switch (k) {
    case kind::panel:
      return "panel";
    case kind::text:
      return "text";
    case kind::image:
      return "image";
    case kind::image_panel:
      return "image panel";
    case kind::bar:
      return "bar";
    case kind::button:
      return "button";
    case kind::hidden_button:
      return "hidden button";
    case kind::input:
      return "input";
    case kind::count_input:
      return "count input";
    case kind::parent:
      return "parent";
    case kind::audio:
      return "audio";
    case kind::toast_template:
      return "toast template";
    case kind::figure:
      return "figure";
    case kind::projectiles:
      return "projectiles";
    case kind::health_panel:
      return "health panel";
    case kind::hit_effect:
      return "hit effect";
    case kind::float_text_template:
      return "float text template";
    case kind::list_template:
      return "list template";
  }
  return "row of no known kind";
}

// Whether a row of this kind can hold a slot of this array: a text row a
// text slot, a button row a slot of either button array, ... A slot its kind
// does not fill would leave the control out of its array without a word.
bool holds(kind k, slot::array a) {
  using slot::array;
  switch (k) {
    case kind::panel:
      return a == array::none;
    case kind::text:
      return a == array::none || a == array::text;
    case kind::image:
    case kind::image_panel:
    case kind::bar:
      return a == array::none || a == array::image;
    case kind::button:
    case kind::hidden_button:
    case kind::list_template:
      return a == array::none || a == array::but || a == array::but2;
    case kind::input:
    case kind::count_input:
      return a == array::none || a == array::input;
    case kind::parent:
      return a == array::none || a == array::parent;
    case kind::audio:
      return a == array::sound;
    case kind::figure:
      return a == array::figure;
    case kind::projectiles:
    case kind::health_panel:
    case kind::hit_effect:
      return a == array::image;
    case kind::float_text_template:
    case kind::toast_template:
      return a == array::text;
  }
  return false;
}

// Which row gave each slot: a slot is one control, given by one row.
using given_slots = std::map<std::pair<slot::array, std::size_t>, const char*>;

// The row's own checks, before its node is made: its parent made, its name
// and its slot not taken, its kind one that fills its slot's array.
void check_row(const row& r, const std::map<std::string, platform::node*>& by_name, given_slots& given) {
  const std::string name = std::string("scene row ") + r.name;
  if (!by_name.contains(r.parent)) throw scene_mistake(name + " names no parent " + r.parent);
  if (by_name.contains(r.name)) throw scene_mistake(name + " is named twice");
  if (!holds(r.what, r.slot.which())) {
    if (r.slot.which() == slot::array::none)
      throw scene_mistake(name + ": a row of kind " + kind_name(r.what) + " needs a slot, and it has none");
    throw scene_mistake(name + ": a row of kind " + kind_name(r.what) + " cannot hold " + slot::name_of(r.slot));
  }
  if (r.slot.which() == slot::array::none) return;
  const auto [at, first] = given.emplace(std::pair(r.slot.which(), r.slot.number()), r.name);
  if (!first)
    throw scene_mistake(name + " gives " + slot::name_of(r.slot) + ", which scene row " + at->second + " gives");
}

// One node per row, under the node its row names as parent.
void build_rows(std::span<const table> tables, std::map<std::string, platform::node*>& by_name, given_slots& given,
                zhuye& screen) {
  for (const table& t : tables)
    for (const row& r : t.rows) {
      check_row(r, by_name, given);
      platform::node& n = by_name.at(r.parent)->add_child(r.name);
      n.set_label(r.label);
      n.xform().local_position = {r.x, r.y, 0};
      by_name[r.name] = &n;
      builder_of(r.what)(r, n, screen);
    }
}

// Every slot the code names has the row that gives its control; the code
// would otherwise stop on it, at start-up or on a tap.
void check_every_slot_given(const given_slots& given) {
  for (const slot::named& n : slot::all_named()) {
    if (given.contains({n.slot.which(), n.slot.number()})) continue;
    const auto wired = std::ranges::find_if(wiring::rows(), [&](const wiring::handler_row& w) {
      const auto but = n.slot.as<slot::but_slot>();
      const auto but2 = n.slot.as<slot::but2_slot>();
      return (but && w.control == slot::button(*but)) || (but2 && w.control == slot::button(*but2));
    });
    throw scene_mistake("no scene row gives " + slot::name_of(n.slot) +
                        (wired == wiring::rows().end() ? "" : ", which a wiring row binds"));
  }
}

// A field's Enter presses the button its row names: that button is built by now, wherever its row stands.
void bind_enter_keys(std::span<const table> tables, const std::map<std::string, platform::node*>& by_name,
                     zhuye& screen) {
  for (const table& t : tables)
    for (const row& r : t.rows) {
      if (!r.enter) continue;
      auto* field = by_name.at(r.name)->get<platform::input_field>();
      if (!field) throw scene_mistake(std::string("scene row ") + r.name + " names a button for Enter but is no field");
      platform::button* b = r.enter->but() ? screen.arry_but[*r.enter->but()] : screen.arry_but2[*r.enter->but2()];
      field->presses = &b->owner();
    }
}

// Every node its place: rectangle, layout of its children, the picture it starts with.
void place_nodes(std::span<const table> tables, const std::map<std::string, platform::node*>& by_name) {
  for (const table& t : tables)
    for (const place& p : t.places) {
      platform::node& n = placed_node(by_name, p.node);
      n.rect() = p.rect;
      n.children_layout() = p.children;
      if (*p.face) n.get<platform::image>()->sprite = p.face;
    }
}

}  // namespace

// The tables in the order they are built. A parent's rows come before its
// children's, and a parent's children take the order of their rows here: the
// toasts' layer last, over everything.
std::vector<table> scene_tables() {
  // The activity page's strips are filled from the left: the gift code before the copy
  // button, the player code before the offline rate's button.
  return {main_loop(),    menu(),          activity_page(), map_travel(), feature_layer(),  equipment(),
          achievements(), guild(),         code_box(),      settings(),   offline_signin(), attribute_sheet(),
          pets(),         shops(),         divine_arts(),   cloud(),      soul_hall_mine(), battlefield(),
          fishing(),      reincarnation(), wenyao(),        ads(),        store_login(),    toast_layer()};
}

void build_scene(platform::scene& scene, zhuye& screen, std::span<const table> tables) {
  // Animation controllers: monsters, and the role's (entry 3 replays the hit effect, 4 the test hit).
  screen.guaiwu = {"guaiwu_0", "guaiwu_1", "guaiwu_2", "guaiwu_3", "guaiwu_4"};
  screen.juese = {"juese_0", "juese_1", "juese_2", "daji", "daji_ceshi"};
  std::map<std::string, platform::node*> by_name{{"", &scene.root()}};
  platform::node& templates = scene.root().add_child("templates");
  templates.set_active(false);  // templates are copied, never shown or run themselves
  by_name["templates"] = &templates;

  given_slots given;
  build_rows(tables, by_name, given, screen);
  place_nodes(tables, by_name);
  check_every_slot_given(given);
  bind_enter_keys(tables, by_name, screen);
}

}  // namespace app
