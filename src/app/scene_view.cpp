// Visible-scene snapshot: one JSON object per visible node, children in order,
// written straight into one string (the page polls it several times a second).
#include "app/scene_view.h"

#include <charconv>
#include <cstdio>

#include "platform/json.h"

namespace app {
namespace {
using platform::json::detail::append_quoted;

bool shown(const platform::node& n) {
  if (!n.active()) return false;
  const auto* group = n.get<platform::canvas_group>();
  return !group || group->alpha > 0;
}

void append_number(std::string& out, float f) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed);
  out.append(buf, ec == std::errc{} ? end : buf);
}

void append_colour(std::string& out, const platform::color& c) {
  const auto byte = [](float f) { return static_cast<unsigned>(f <= 0 ? 0 : f >= 1 ? 255 : f * 255 + 0.5f); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "\"#%02x%02x%02x\"", byte(c.r), byte(c.g), byte(c.b));
  out += buf;
}

void describe(const platform::node& n, std::string& out) {
  out += "{\"id\":";
  out += std::to_string(n.id());
  out += ",\"name\":";
  append_quoted(out, n.name());
  if (!n.label().empty()) {
    out += ",\"label\":";
    append_quoted(out, n.label());
  }
  if (n.overlay()) out += ",\"overlay\":true";
  if (const auto* group = n.get<platform::canvas_group>()) {
    out += ",\"panel\":true";
    if (group->alpha < 1) {
      out += ",\"alpha\":";
      append_number(out, group->alpha);
    }
  }
  if (const auto* t = n.get<platform::text>()) {
    out += ",\"text\":";
    append_quoted(out, t->value);
    if (t->tint != platform::color{}) {
      out += ",\"tint\":";
      append_colour(out, t->tint);
    }
  }
  if (const auto* b = n.get<platform::button>()) {
    out += ",\"button\":{\"tappable\":";
    out += b->reachable() ? "true}" : "false}";
  }
  if (const auto* f = n.get<platform::input_field>()) {
    out += ",\"input\":";
    append_quoted(out, f->value);
    out += ",\"typable\":";
    out += platform::reachable(n) ? "true" : "false";
  }
  if (const auto* i = n.get<platform::image>()) {
    out += ",\"image\":{\"sprite\":";
    append_quoted(out, i->sprite);
    if (i->bar) out += ",\"bar\":true";
    if (i->fill_amount != 1) {
      out += ",\"fill\":";
      append_number(out, i->fill_amount);
    }
    if (i->tint != platform::color{}) {
      out += ",\"tint\":";
      append_colour(out, i->tint);
    }
    out += '}';
  }
  if (const auto* f = n.get<platform::skeleton>()) {
    out += ",\"figure\":{\"asset\":";
    append_quoted(out, f->data_asset);
    out += ",\"animation\":";
    append_quoted(out, f->current(0).animation);
    out += '}';
  }
  if (const auto* a = n.get<platform::audio_source>()) {
    out += ",\"audio\":{\"plays\":" + std::to_string(a->plays) + ",\"volume\":";
    append_number(out, a->volume);
    out += '}';
  }
  if (const auto& scale = n.xform().local_scale; scale.x != 1 || scale.y != 1) {
    out += ",\"scale\":[";
    append_number(out, scale.x);
    out += ',';
    append_number(out, scale.y);
    out += ']';
  }
  bool first = true;
  for (const auto& child : n.children()) {
    if (!shown(*child)) continue;
    out += first ? ",\"children\":[" : ",";
    first = false;
    describe(*child, out);
  }
  if (!first) out += ']';
  out += '}';
}
}  // namespace

std::string visible_scene_json(const platform::scene& scene) {
  std::string out;
  out.reserve(64 * 1024);
  describe(scene.root(), out);
  return out;
}

}  // namespace app
