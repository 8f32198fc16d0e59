// Visible-scene forms: each shown node written straight into its own string
// (the page's poll builds them several times a second), and the comparison
// with what a page was sent before.
#include "app/scene_view.h"

#include <atomic>
#include <charconv>
#include <cstdio>
#include <unordered_set>

#include "app/scene_rows.h"
#include "battle/effects.h"
#include "battle/projectile.h"
#include "platform/json.h"

namespace app {
namespace {
using platform::json::detail::append_quoted;

// Looks at this node alone. An ancestor's state counts because describe does not go below a child
// that fails here, so a canvas group at alpha 0 hides its whole subtree even while the nodes are
// active.
bool shown(const platform::node& n) {
  if (!n.active()) return false;
  const auto* group = n.get<platform::canvas_group>();
  return !group || group->alpha > 0;
}

void append_number(std::string& out, float f) {
  char buf[32];
  // Three decimals are finer than a pixel of the design canvas and keep the forms short.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed, 3);
  // A magnitude with too many digits for the 32 bytes ends up here and is written as 0.
  if (ec != std::errc{}) return out.push_back('0');
  // Trailing zeros say nothing: "12.500" is "12.5", "3.000" is "3".
  char* last = end;
  while (last > buf && last[-1] == '0') --last;
  // The point also ends the loop above, so "100.000" loses only its decimals and becomes "100".
  if (last > buf && last[-1] == '.') --last;
  // A small negative such as -0.0004 rounds to "-0.000" and is cut to "-0". Written as "0", it
  // gives the same form as a true zero, so the node does not count as changed.
  if (last == buf + 2 && buf[0] == '-' && buf[1] == '0') return out.push_back('0');
  out.append(buf, last);
}

void append_numbers(std::string& out, std::initializer_list<float> values) {
  out += '[';
  bool first = true;
  for (const float v : values) {
    if (!first) out += ',';
    first = false;
    append_number(out, v);
  }
  out += ']';
}

// The quotes are part of the result, and the masks keep each channel to two digits: 255, 128, 0
// gives "#ff8000".
std::string hex_colour(unsigned r, unsigned g, unsigned b) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "\"#%02x%02x%02x\"", r & 0xff, g & 0xff, b & 0xff);
  return buf;
}

void append_colour(std::string& out, const platform::color& c) {
  // Clamps, then rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, written as 80.
  const auto byte = [](float f) { return static_cast<unsigned>(f <= 0 ? 0 : f >= 1 ? 255 : f * 255 + 0.5f); };
  out += hex_colour(byte(c.r), byte(c.g), byte(c.b));
  // The alpha goes out as a sibling member after the colour string, so the caller must be inside
  // an object and have just written the colour's key.
  if (c.a < 1) {
    out += ",\"tint_alpha\":";
    append_number(out, c.a < 0 ? 0 : c.a);
  }
}

// Begins with a comma, so the object must already have a member. The key is not escaped and has to
// be plain text.
void append_key(std::string& out, const char* key) {
  out += ",\"";
  out += key;
  out += "\":";
}

// Values at their defaults are left out: a missing pos means 0,0, a missing scale 1,1 and a
// missing rot 0. Only x and y, and the turn about z, reach the form, so a change in depth alone
// sends nothing.
void append_place(const platform::node& n, std::string& out) {
  if (const auto& r = n.rect(); r.placed) {
    append_key(out, "rect");
    append_numbers(out, {r.anchor_min_x, r.anchor_min_y, r.anchor_max_x, r.anchor_max_y, r.x, r.y, r.w, r.h});
  }
  if (const auto& l = n.children_layout(); l.what != platform::layout::kind::none) {
    append_key(out, "layout");
    out += l.what == platform::layout::kind::rows ? "{\"kind\":\"rows\"" : "{\"kind\":\"grid\"";
    if (l.scroll) out += ",\"scroll\":true";
    out += ",\"cell\":";
    append_numbers(out, {l.cell_w, l.cell_h});
    out += ",\"gap\":";
    append_number(out, l.gap);
    out += ",\"columns\":" + std::to_string(l.columns) + "}";
  }
  const auto& xf = n.xform();
  if (xf.local_position.x != 0 || xf.local_position.y != 0) {
    append_key(out, "pos");
    append_numbers(out, {xf.local_position.x, xf.local_position.y});
  }
  if (xf.local_scale.x != 1 || xf.local_scale.y != 1) {
    append_key(out, "scale");
    append_numbers(out, {xf.local_scale.x, xf.local_scale.y});
  }
  if (xf.local_euler.z != 0) {
    append_key(out, "rot");
    append_number(out, xf.local_euler.z);
  }
}

void append_components(const platform::node& n, std::string& out) {
  if (const auto* group = n.get<platform::canvas_group>()) {
    out += ",\"panel\":true";
    if (group->alpha < 1) {
      append_key(out, "alpha");
      append_number(out, group->alpha);
    }
  }
  if (const auto* t = n.get<platform::text>()) {
    append_key(out, "text");
    append_quoted(out, t->value);
    if (t->tint != platform::color{}) {
      append_key(out, "tint");
      append_colour(out, t->tint);
    }
    // A two-colour gradient (the battle numbers) is drawn as one, top to bottom.
    if (const auto* g = n.get<UICustomTextGradient>(); g && g->enabled) {
      append_key(out, "gradient");
      out += '[' + hex_colour(g->topColor.r, g->topColor.g, g->topColor.b) + ',' +
             hex_colour(g->bottomColor.r, g->bottomColor.g, g->bottomColor.b) + ']';
    }
  }
  if (const auto* b = n.get<platform::button>()) {
    out += ",\"button\":{\"tappable\":";
    out += b->reachable() ? "true}" : "false}";
  }
  if (const auto* f = n.get<platform::input_field>()) {
    append_key(out, "input");
    append_quoted(out, f->value);
    out += ",\"typable\":";
    out += platform::reachable(n) ? "true" : "false";
    if (f->numeric) out += ",\"numeric\":true";
    if (f->presses) out += ",\"enter\":" + std::to_string(f->presses->id());
  }
  if (const auto* i = n.get<platform::image>()) {
    out += ",\"image\":{\"sprite\":";
    append_quoted(out, i->sprite);
    if (i->bar) out += ",\"bar\":true";
    if (i->fill_amount != 1) {
      append_key(out, "fill");
      append_number(out, i->fill_amount);
    }
    if (i->tint != platform::color{}) {
      append_key(out, "tint");
      append_colour(out, i->tint);
    }
    out += '}';
  }
  if (const auto* f = n.get<platform::skeleton>()) {
    out += ",\"figure\":{\"asset\":";
    append_quoted(out, f->data_asset);
    out += ",\"animation\":";
    append_quoted(out, f->current(0).animation);
    out += f->current(0).loop ? ",\"loop\":true}" : "}";
  }
  if (const auto* a = n.get<platform::animator>()) {
    out += ",\"animator\":{\"controller\":";
    append_quoted(out, a->controller);
    // The count is part of the compared text, so a new value makes the form differ even when the
    // controller stays the same. The audio's plays below work the same way.
    out += ",\"starts\":" + std::to_string(a->starts) + '}';
  }
  if (const auto* d = n.get<dandao>()) {
    // The flight's curve, so that the page flies it smoothly between updates.
    out += ",\"flight\":{\"from\":";
    append_numbers(out, {d->startPoint.x, d->startPoint.y});
    out += ",\"via\":";
    append_numbers(out, {d->controlPoint.x, d->controlPoint.y});
    out += ",\"to\":";
    append_numbers(out, {d->endPoint.x, d->endPoint.y});
    out += ",\"duration\":";
    append_number(out, d->duration);
    out += ",\"elapsed\":";
    // The elapsed time changes the form, so a node in flight is sent again in each answer built
    // after it has moved on.
    append_number(out, d->elapsedTime);
    out += '}';
  }
  if (const auto* a = n.get<platform::audio_source>()) {
    out += ",\"audio\":{\"clip\":";
    append_quoted(out, a->clip);
    out += ",\"plays\":" + std::to_string(a->plays) + ",\"volume\":";
    append_number(out, a->volume);
    out += '}';
  }
}

void describe(const platform::node& n, const platform::node* parent, std::vector<node_form>& out) {
  // The slot is taken before the children are visited, which puts a parent ahead of them. It is
  // kept as an index because the recursion appends to the same vector, and a reallocation would
  // leave a reference dangling.
  const std::size_t at = out.size();
  out.push_back({n.id(), {}});
  std::string s;
  s.reserve(160);
  s += "{\"id\":";
  s += std::to_string(n.id());
  if (parent) s += ",\"parent\":" + std::to_string(parent->id());
  s += ",\"name\":";
  append_quoted(s, n.name());
  if (!n.label().empty()) {
    s += ",\"label\":";
    append_quoted(s, n.label());
  }
  if (!n.spoken().empty()) {
    s += ",\"spoken\":";
    append_quoted(s, n.spoken());
  }
  if (n.overlay()) s += ",\"overlay\":true";
  append_place(n, s);
  append_components(n, s);
  s += ",\"children\":[";
  bool first = true;
  for (const auto& child : n.children()) {
    if (!shown(*child)) continue;
    if (!first) s += ',';
    first = false;
    // The parent's form lists its shown children, so a child that appears, hides or changes place
    // also changes the parent's form.
    s += std::to_string(child->id());
    describe(*child, &n, out);
  }
  s += "]}";
  out[at].json = std::move(s);
}

// Shared by all page views, so no two answers carry the same version and a number from one view
// cannot match another's. The first is 1, which leaves 0 to mean nothing sent.
std::atomic<std::uint64_t> last_version{0};
}  // namespace

// The root is described without the shown test, so the result has at least one entry.
std::vector<node_form> visible_nodes(const platform::scene& scene) {
  std::vector<node_form> out;
  out.reserve(512);
  describe(scene.root(), nullptr, out);
  return out;
}

std::string visible_scene_json(const platform::scene& scene) {
  std::string out = "[";
  for (const auto& f : visible_nodes(scene)) {
    if (out.size() > 1) out += ',';
    out += f.json;
  }
  out += ']';
  return out;
}

// Takes the forms by value because it moves their text into sent_. With 500 shown nodes the page
// may hold 4 * 500 + 4096 = 6096 forms; one more forces a full answer.
std::optional<std::string> page_view::answer(std::vector<node_form> now, std::uint64_t since) {
  // A page keeps what left its sight; when that grows far past the scene, both start over.
  const bool full = version_ == 0 || since != version_ || sent_.size() > max_held(now.size());
  std::vector<bool> changed(now.size(), true);
  if (!full) {
    // Ids are unique: when every shown node was in sight and sent as it is,
    // and the counts agree, the page shows exactly this scene.
    bool any = now.size() != shown_.size();
    for (std::size_t i = 0; i < now.size(); ++i) {
      const auto was = sent_.find(now[i].id);
      changed[i] = was == sent_.end() || was->second != now[i].json;
      // Catches a node that comes back just as it left while another goes: the counts agree and
      // its form matches sent_, yet the page has it out of sight.
      any = any || changed[i] || !shown_.contains(now[i].id);
    }
    // Leaves before the version is raised, so the version the page holds stays valid for its next
    // request.
    if (!any) return std::nullopt;
  }
  // Drops the forms of nodes out of sight too; the loop below refills the map from this scene
  // alone.
  if (full) sent_.clear();
  std::string out = "{\"v\":";
  version_ = ++last_version;
  out += std::to_string(version_);
  if (full) {
    // The design canvas the rectangles are measured in: the page shapes its canvas by it.
    out += ",\"full\":true,\"canvas\":{\"w\":";
    append_number(out, scene_rows::canvas_w);
    out += ",\"h\":";
    append_number(out, scene_rows::canvas_h);
    out += ",\"tallest\":";
    append_number(out, scene_rows::canvas_h_tallest);
    out += "},\"nodes\":[";
  } else {
    out += ",\"full\":false,\"nodes\":[";
  }
  bool first = true;
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (!changed[i]) continue;
    if (!first) out += ',';
    first = false;
    out += now[i].json;
  }
  out += "],\"gone\":[";
  std::unordered_set<std::uint64_t> next;
  next.reserve(now.size());
  for (auto& f : now) {
    next.insert(f.id);
    // Must follow the loop that writes the nodes, since the move empties the form. Entries for
    // nodes no longer shown stay, so that a later return can be compared with them.
    sent_.insert_or_assign(f.id, std::move(f.json));
  }
  first = true;
  for (const std::uint64_t id : shown_)
    if (!next.contains(id)) {
      if (!first) out += ',';
      first = false;
      out += std::to_string(id);
    }
  out += "]}";
  // Replaced last, because the loop above needs the previous set to find what left.
  shown_ = std::move(next);
  return out;
}

}  // namespace app
