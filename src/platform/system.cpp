// The system stand-in: links and copied texts go to the observers, quitting to
// the quit hook, and the keep-awake request is only remembered (a desktop
// program is never put to sleep by its own screen).
#include "platform/system.h"

#include <utility>

#include "platform/log.h"

namespace platform::system {
namespace {
struct state {
  hooks h;
  std::string clipboard;
  bool awake = false;
};

state& current() {
  static state s;
  return s;
}
}  // namespace

void set_hooks(hooks h) { current().h = std::move(h); }

void reset() { current() = state{}; }

void open_url(const std::string& url) {
  log::info("system: open " + log::shortened(url));
  if (current().h.url_opened) current().h.url_opened(url);
}

void copy_to_clipboard(const std::string& text) {
  current().clipboard = text;
  if (current().h.text_copied) current().h.text_copied(text);
}

const std::string& clipboard() { return current().clipboard; }

void quit() {
  log::info("system: quit");
  if (current().h.quit) current().h.quit();
}

void keep_awake() {
  if (current().awake) return;
  current().awake = true;
  log::info("system: the screen stays awake and the game runs in the background");
}

bool kept_awake() { return current().awake; }

}  // namespace platform::system
