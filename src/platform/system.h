// The device the game runs on, as far as the game asks anything of it: open a
// link in the browser, copy to the clipboard, quit, keep the screen awake. On
// this machine the page is the screen, so a link or a copied text is told to an
// observer (the game shows it on the page) and quitting asks the engine to stop.
// Main thread only.
#pragma once

#include <functional>
#include <string>

namespace platform::system {

struct hooks {
  std::function<void(const std::string& url)> url_opened;
  std::function<void(const std::string& text)> text_copied;
  std::function<void()> quit;
};

// Set by the game; reset() forgets them (and the clipboard and the keep-awake request).
void set_hooks(hooks h);
void reset();

void open_url(const std::string& url);
void copy_to_clipboard(const std::string& text);
const std::string& clipboard();
void quit();
// Never let the screen sleep and keep running in the background.
void keep_awake();
bool kept_awake();

}  // namespace platform::system
