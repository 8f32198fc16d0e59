// Scene tree, cloning, tap rules and the registry of behaviours.
#include "platform/scene.h"

#include <algorithm>
#include <exception>

#include "platform/log.h"

namespace platform {

bool reachable(const node& target) {
  if (!target.active_in_hierarchy()) return false;
  // The walk starts at the target itself, and one refusing group anywhere up to the root settles
  // it; a nearer group that allows interaction cannot override it.
  for (const node* n = &target; n; n = n->parent())
    if (const auto* group = n->get<canvas_group>(); group && (!group->interactable || !group->blocks_raycasts))
      return false;
  return true;
}

std::vector<text::vertex> text::mesh() const {
  std::vector<vertex> out;
  float x = 0, y = 0;
  for (std::size_t i = 0; i < value.size();) {
    const auto c = static_cast<unsigned char>(value[i]);
    // The lead byte alone gives the length: 0xE4 >> 4 is 0xE, so three bytes make one character. A
    // stray continuation byte counts as a character of its own.
    const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    i += len;
    // A newline adds no vertices: in "a\nb" the b is the second quad, at x 0 and y -1.
    if (c == '\n') {
      x = 0;
      y -= 1;
      continue;
    }
    out.push_back({x, y, {}});
    out.push_back({x + 1, y, {}});
    out.push_back({x + 1, y - 1, {}});
    out.push_back({x, y - 1, {}});
    x += 1;
  }
  for (const auto& m : modifiers_) m(out);
  return out;
}

bool button::reachable() const { return interactable && platform::reachable(owner()); }

bool button::tap() {
  if (!reachable()) return false;
  // Listeners may add listeners; run the ones present at the tap.
  const auto listeners = listeners_;
  for (const auto& fn : listeners) {
    try {
      fn();
    } catch (const std::exception& e) {
      log::error("tap on " + owner().name() + " stopped: " + log::shortened(e.what()));
    }
  }
  return true;
}

behaviour::~behaviour() {
  // registry_ is still null for a behaviour that was never attached to a node.
  if (registry_) registry_->delist(*this);
}

void skeleton::set_animation(int track_index, std::string animation, bool loop) {
  const auto i = static_cast<std::size_t>(track_index);
  // Index 2 on a single track makes three; the skipped one has an empty animation, which
  // complete() never reports as done.
  if (tracks_.size() <= i) tracks_.resize(i + 1);
  tracks_[i] = {std::move(animation), loop, 0};
}

float skeleton::length_of(const std::string& animation) const {
  for (const auto& [name, seconds] : lengths)
    if (name == animation) return seconds;
  return default_length;
}

bool skeleton::complete(int track_index) const {
  const track& t = current(track_index);
  return !t.animation.empty() && t.elapsed >= length_of(t.animation);
}

void skeleton::fixed_step() {
  constexpr float step_seconds = 0.02f;
  // With a length of 0.5, step 25 brings elapsed to about 0.5 and complete() turns true; the next
  // makes 0.52, which wraps to 0.02. A track that does not loop counts on and stays complete.
  for (track& t : tracks_) {
    t.elapsed += step_seconds;
    // A loop starts its next round once it has completed, so completion is seen for one step.
    if (t.loop && t.elapsed >= length_of(t.animation) + step_seconds) t.elapsed -= length_of(t.animation);
  }
}

node::node(std::string name, scene& owner_scene)
    : name_(std::move(name)), scene_(&owner_scene), id_(owner_scene.next_id_++) {
  owner_scene.by_id_[id_] = this;
}

node::~node() {
  // Children first, so their behaviours leave the registry while it still exists.
  children_.clear();
  components_.clear();
  scene_->by_id_.erase(id_);
}

bool node::active_in_hierarchy() const {
  for (const node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

node& node::add_child(std::string name) {
  auto child = std::make_unique<node>(std::move(name), *scene_);
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

void node::attach_component(std::unique_ptr<component> c) {
  // Owner, storage and registration all come before attach(), so attach() can already use owner()
  // and find the node's other components.
  c->owner_ = this;
  component& ref = *c;
  components_.push_back(std::move(c));
  if (auto* b = dynamic_cast<behaviour*>(&ref)) {
    scene_->enlist(*b);
    b->attach();
  }
}

void node::copy_into(node& target) const {
  target.active_ = active_;
  target.label_ = label_;
  target.spoken_ = spoken_;
  target.overlay_ = overlay_;
  target.transform_ = transform_;
  target.rect_ = rect_;
  target.layout_ = layout_;
  // Each clone's attach() runs here, before the copied children exist.
  for (const auto& c : components_) target.attach_component(c->clone());
  for (const auto& child : children_) child->copy_into(target.add_child(child->name_));
}

// The parent must lie outside this node's subtree, or the copy would join the children still being
// copied and the recursion would not end.
node& node::clone_under(node& parent) const {
  node& copy = parent.add_child(name_);
  copy_into(copy);
  return copy;
}

scene::scene() : root_(std::make_unique<node>("root", *this)) {}

// Nodes and behaviours take themselves out of by_id_ and behaviours_ as they die, so the tree goes
// while both still exist.
scene::~scene() { root_.reset(); }

// Kept in running order: by order(), then by registration.
void scene::enlist(behaviour& b) {
  b.registry_ = this;
  // upper_bound lands behind equal orders: a new 2 among 1, 2, 2, 3 goes before the 3. Each
  // insertion calls order() on listed behaviours again, so its value must not change while they
  // are listed.
  const auto after = std::upper_bound(behaviours_.begin(), behaviours_.end(), &b,
                                      [](const behaviour* x, const behaviour* y) { return x->order() < y->order(); });
  behaviours_.insert(after, &b);
}

void scene::delist(behaviour& b) { std::erase(behaviours_, &b); }

node* scene::find(std::uint64_t id) const {
  const auto it = by_id_.find(id);
  return it == by_id_.end() ? nullptr : it->second;
}

const std::vector<behaviour*>& scene::behaviours() const { return behaviours_; }

}  // namespace platform
