// The page's files, built into the program so that it serves them from anywhere.
#pragma once

#include <span>
#include <string_view>

namespace app {

struct web_asset {
  std::string_view path;  // "/index.html", "/app.js", ...
  std::string_view mime;
  std::string_view content;
};

std::span<const web_asset> web_assets();

}  // namespace app
