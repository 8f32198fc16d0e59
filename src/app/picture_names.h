// Every picture name the game can ask the page for: the sprite names the
// screen and battle code load into images, and the skeleton data assets the
// fighters show. The page's resource table (tools/pictures/table.json) must
// have a picture for each; a test holds the two together.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The data asset of the player's own figure, which the scene gives the
// player's skeleton (the enemies' come from the battle set-up).
inline constexpr std::string_view player_figure_asset = "juese";

// Every sprite name an image can be given, from the content tables.
std::vector<std::string> loadable_sprites();

// Every skeleton data asset a figure can show: the player's, then the battle
// assets loaded at start-up (empty before the start-up has run).
std::vector<std::string> loadable_figures();

}  // namespace app
