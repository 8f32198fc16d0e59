// The visible scene for the page: every active node whose own and ancestors'
// canvas groups are shown, one JSON object per node (its parent, its shown
// children in order, its rectangle, layout, transform and components), built
// on the main thread. A page_view remembers what one page was sent, so that
// the page gets only the nodes that changed since the version it holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/scene.h"

namespace app {

struct node_form {
  std::uint64_t id;
  std::string json;
};

// The shown nodes in hierarchy order, parents before their children.
std::vector<node_form> visible_nodes(const platform::scene& scene);
// The same as one JSON array.
std::string visible_scene_json(const platform::scene& scene);

// What one page holds: the form of every node at the version it was last sent.
class page_view {
 public:
  // The answer to a page that holds version `since`, as
  // {"v":N,"full":bool,"nodes":[forms],"gone":[ids]}: every shown node when
  // the page holds no version this view gave (with the design canvas, as
  // "canvas":{"w","h","tallest"}: its width and its least and greatest height), else only the nodes whose form
  // differs from what the page holds (a node that comes back into sight as it
  // left is not sent again), and the ids of those that left its sight; the
  // page keeps those until a full answer. Nothing when nothing changed since a
  // version the page holds.
  std::optional<std::string> answer(std::vector<node_form> now, std::uint64_t since);
  std::uint64_t version() const { return version_; }

 private:
  // What a page may hold out of sight before it starts over, for a scene of n shown nodes.
  static std::size_t max_held(std::size_t n) { return 4 * n + 4096; }

  std::uint64_t version_ = 0;                            // 0: nothing sent yet
  std::unordered_map<std::uint64_t, std::string> sent_;  // every node the page holds, in sight or not
  std::unordered_set<std::uint64_t> shown_;              // those in its sight
};

}  // namespace app
