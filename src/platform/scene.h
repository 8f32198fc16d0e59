// The scene: a tree of nodes (name, active flag, transform, children) carrying
// components (canvas groups, buttons, texts, images, input fields, behaviours).
// Everything here is used on the main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace platform {

struct vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const vec3&, const vec3&) = default;
};

struct color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const color&, const color&) = default;
};

struct transform {
  vec3 local_position;
  vec3 local_scale{1, 1, 1};
  vec3 local_euler;  // rotation in degrees about x, y and z
};

// An 8-bit colour, as text meshes carry them.
struct color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const color32&, const color32&) = default;
};

class node;
class scene;

// Where a node sits inside its parent's rectangle, as an editor scene holds it,
// in units of the portrait design canvas (720 x 1280). Anchors are fractions of
// the parent's rectangle, (0, 0) its top left and (1, 1) its bottom right. The
// node's size is the anchors' span of the parent plus (w, h); its centre is the
// middle of the anchors plus (x, y), y going down. A node that is not placed is
// put by its parent's layout (the next slot of a row list or grid), or covers
// its parent when the parent has none. The transform's local position (y up, as
// the game's code sets it), scale and rotation move the node on top of this.
struct rect_transform {
  float anchor_min_x = 0.5f, anchor_min_y = 0.5f, anchor_max_x = 0.5f, anchor_max_y = 0.5f;
  float x = 0, y = 0;
  float w = 0, h = 0;
  bool placed = false;
  friend bool operator==(const rect_transform&, const rect_transform&) = default;
};

// How a node lays out its children that are not placed: one after another in
// rows (a list) or in a grid of equal cells, scrolled inside the node when they
// are longer than it.
struct layout {
  enum class kind { none, rows, grid } what = kind::none;
  bool scroll = false;
  float cell_w = 0, cell_h = 0;  // a grid's cell, a row's height (cell_h)
  float gap = 0;
  int columns = 0;  // a grid's columns; 0 fits as many cells as the width holds
  friend bool operator==(const layout&, const layout&) = default;
};

// One address per component class, to find components by their exact class
// without walking the class hierarchy at every look-up.
template <class T>
const void* component_key() {
  static const char key = 0;
  return &key;
}

class component {
 public:
  virtual ~component() = default;
  node& owner() const { return *owner_; }
  // The key of the component's own class.
  virtual const void* class_key() const = 0;
  // A copy for a cloned node (runtime click listeners are not copied, as in the editor's engines).
  virtual std::unique_ptr<component> clone() const = 0;

 private:
  friend class node;
  node* owner_ = nullptr;
};

template <class Derived>
class component_of : public component {
 public:
  const void* class_key() const override { return component_key<Derived>(); }
  std::unique_ptr<component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

// Alpha, interactable and blocks-raycasts of a panel and all its descendants.
class canvas_group : public component_of<canvas_group> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
};

// A text. Its mesh has four vertices per character (top left, top right,
// bottom right, bottom left), a line one unit high, lines going down; mesh
// modifiers (a gradient, say) recolour the vertices whenever the text changes,
// and the page draws each character from its vertex colours.
class text : public component_of<text> {
 public:
  struct vertex {
    float x = 0, y = 0;
    color32 colour;
  };
  using modifier = std::function<void(std::vector<vertex>&)>;

  std::string value;
  color tint;

  // The vertices of the current value, with every modifier applied.
  std::vector<vertex> mesh() const;
  // Modifiers run in the order added; a clone starts without them.
  void add_modifier(modifier m) { modifiers_.push_back(std::move(m)); }

  text() = default;
  text(const text& other) : component_of<text>(other), value(other.value), tint(other.tint) {}
  text& operator=(const text&) = delete;

 private:
  std::vector<modifier> modifiers_;
};

class image : public component_of<image> {
 public:
  std::string sprite;
  color tint;
  float fill_amount = 1;
  // The sprite's rectangle in its texture (y and height), for effects tied to it.
  float rect_y = 0, rect_height = 1;
  // Drawn as a bar (its fill times its x scale) rather than as a picture.
  bool bar = false;
};

// Which animation controller drives an image (the hit effect, say); setting
// one restarts it.
class animator : public component_of<animator> {
 public:
  std::string controller;
  int starts = 0;
  void set_controller(std::string c) {
    controller = std::move(c);
    ++starts;
  }
};

class input_field : public component_of<input_field> {
 public:
  std::string value;
  bool numeric = false;  // a count: a phone offers its number pad
  // The button Enter in the field presses, as a form's only button; none where
  // the field feeds several.
  const node* presses = nullptr;
};

// A sound the scene can play; the page shows what was played last.
class audio_source : public component_of<audio_source> {
 public:
  std::string clip;
  float volume = 1;
  int plays = 0;  // how often it was started
  void play() { ++plays; }
};

// Whether the player can reach this node with a tap or typing: it is active,
// and no canvas group on it or an ancestor refuses interaction.
bool reachable(const node& n);

class button : public component_of<button> {
 public:
  button() = default;
  button(const button& other) : component_of<button>(other), interactable(other.interactable) {}
  button& operator=(const button&) = delete;

  bool interactable = true;
  void add_listener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  std::size_t listener_count() const { return listeners_.size(); }
  // A tap as the player makes it: nothing while the node is inactive, the button is
  // not interactable, or a canvas group on it or an ancestor is not interactable.
  // Returns whether the listeners ran. A listener that throws is logged; the game goes on.
  bool tap();
  // Whether a tap would reach the listeners now.
  bool reachable() const;

 private:
  std::vector<std::function<void()>> listeners_;
};

// A component the engine calls: attach when it is added, start before its first
// fixed step, fixed_step 50 times a second of game time, update once a frame.
class behaviour : public component {
 public:
  behaviour() = default;
  behaviour(const behaviour& other) : component(other) {}  // a clone starts unregistered and unstarted
  behaviour& operator=(const behaviour&) = delete;
  ~behaviour() override;
  virtual void attach() {}
  virtual void start() {}
  virtual void fixed_step() {}
  virtual void update(float /*dt*/) {}
  // Behaviours run in ascending order, then in order of registration. The
  // order is read once, when the behaviour is added.
  virtual int order() const { return 2; }
  virtual std::string_view kind() const = 0;

 private:
  friend class scene;
  friend class engine;
  scene* registry_ = nullptr;
  bool started_ = false;
};

template <class Derived>
class behaviour_of : public behaviour {
 public:
  const void* class_key() const override { return component_key<Derived>(); }
  std::unique_ptr<component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

// A skeletal figure: per track the animation playing, looping or not, and
// how long it has played. An animation counts as complete once it has played
// its length (scene data; a loop completes at the end of each round).
class skeleton : public behaviour_of<skeleton> {
 public:
  struct track {
    std::string animation;
    bool loop = false;
    float elapsed = 0;
  };
  std::string data_asset;                              // which figure it shows
  std::vector<std::pair<std::string, float>> lengths;  // seconds per animation
  float default_length = 0.5f;

  void set_animation(int track_index, std::string animation, bool loop);
  const track& current(int track_index) const { return tracks_.at(static_cast<std::size_t>(track_index)); }
  bool complete(int track_index) const;
  float length_of(const std::string& animation) const;

  void fixed_step() override;
  std::string_view kind() const override { return "skeleton"; }

 private:
  std::vector<track> tracks_ = std::vector<track>(1);
};

class node {
 public:
  node(std::string name, scene& owner_scene);
  node(const node&) = delete;
  node& operator=(const node&) = delete;
  ~node();

  const std::string& name() const { return name_; }
  // Unique for the scene's life; the page addresses nodes by it.
  std::uint64_t id() const { return id_; }
  // What a player calls this control (shown by the page); clones keep it.
  const std::string& label() const { return label_; }
  void set_label(std::string label) { label_ = std::move(label); }
  // What a screen reader names this control by, where its own texts and
  // pictures do not say it (a bag tile: its item); empty where they do. For a
  // text that is no control (the message log), what it says as it changes.
  const std::string& spoken() const { return spoken_; }
  void set_spoken(std::string spoken) { spoken_ = std::move(spoken); }
  // Drawn over the rest of the screen when shown (a panel that opens and closes).
  bool overlay() const { return overlay_; }
  void set_overlay(bool on) { overlay_ = on; }
  node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<node>>& children() const { return children_; }

  bool active() const { return active_; }
  void set_active(bool on) { active_ = on; }
  bool active_in_hierarchy() const;

  transform& xform() { return transform_; }
  const transform& xform() const { return transform_; }

  rect_transform& rect() { return rect_; }
  const rect_transform& rect() const { return rect_; }
  platform::layout& children_layout() { return layout_; }
  const platform::layout& children_layout() const { return layout_; }

  node& add_child(std::string name);

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach_component(std::move(c));
    return ref;
  }

  // The first component of class T (of a class derived from T, when T is one
  // of the abstract bases).
  template <class T>
  T* get() const {
    for (const auto& c : components_)
      if (auto* t = as<T>(c.get())) return t;
    return nullptr;
  }

  // Components of kind T on this node and its descendants, in hierarchy order, own first.
  template <class T>
  std::vector<T*> get_in_children() const {
    std::vector<T*> out;
    collect(out);
    return out;
  }

  // A deep copy of this node, its components and descendants, added as the last child of parent.
  node& clone_under(node& parent) const;

  const std::vector<std::unique_ptr<component>>& components() const { return components_; }

 private:
  template <class T>
  static T* as(component* c) {
    if constexpr (std::is_abstract_v<T>) {
      return dynamic_cast<T*>(c);
    } else {
      return c->class_key() == component_key<T>() ? static_cast<T*>(c) : nullptr;
    }
  }
  template <class T>
  void collect(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = as<T>(c.get())) out.push_back(t);
    for (const auto& child : children_) child->collect(out);
  }
  void attach_component(std::unique_ptr<component> c);
  void copy_into(node& target) const;

  std::string name_;
  std::string label_;
  std::string spoken_;
  bool overlay_ = false;
  scene* scene_;
  std::uint64_t id_;
  node* parent_ = nullptr;
  bool active_ = true;
  transform transform_;
  rect_transform rect_;
  platform::layout layout_;
  std::vector<std::unique_ptr<component>> components_;
  std::vector<std::unique_ptr<node>> children_;
};

// Owns the root node and keeps the behaviours of the tree for the engine.
class scene {
 public:
  scene();
  scene(const scene&) = delete;
  scene& operator=(const scene&) = delete;
  ~scene();

  node& root() { return *root_; }
  const node& root() const { return *root_; }

  // Behaviours in the order the engine runs them.
  const std::vector<behaviour*>& behaviours() const;

  // The node with this id, or nullptr.
  node* find(std::uint64_t id) const;

 private:
  friend class node;
  std::uint64_t next_id_ = 1;
  std::unordered_map<std::uint64_t, node*> by_id_;
  friend class behaviour;
  void enlist(behaviour& b);
  void delist(behaviour& b);

  std::vector<behaviour*> behaviours_;
  std::unique_ptr<node> root_;
};

}  // namespace platform
