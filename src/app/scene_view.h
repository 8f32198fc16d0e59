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
  // {"v":N,"full":bool,"nodes":[forms],"gone":[ids]}: every node when the page
  // holds no version this view gave, else only the nodes whose form changed
  // or that came into sight, and those that left it. Nothing when nothing
  // changed since a version the page holds.
  std::optional<std::string> answer(std::vector<node_form> now, std::uint64_t since);
  std::uint64_t version() const { return version_; }

 private:
  std::uint64_t version_ = 0;  // 0: nothing sent yet
  std::unordered_map<std::uint64_t, std::string> sent_;
};

}  // namespace app
