// The one door to the game server for the code below it: the end of a battle
// reports its result with SendMessage, which the game's link
// (online/globe_online.cpp) defines, so battle/ needs no header of online/.
#pragma once

#include <string_view>

namespace globe {

// Hands one client message to the game's server link, or drops it when there is none.
void SendMessage(std::string_view message);

}  // namespace globe
