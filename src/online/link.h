// The one connection to the game server. Every client message goes out through
// SendMessage.
#pragma once

#include <string_view>

namespace globe {

// Sends one client message with the session suffix, or drops it while there is
// no link. The socket itself is not built yet: until the store login gives a
// network identity there is nothing to connect to, and every message is dropped.
void SendMessage(std::string_view message);

}  // namespace globe
