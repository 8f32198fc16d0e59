// The online part of `globe`: the session and the player's network identity.
#pragma once

#include <atomic>
#include <string>

namespace globe {

// The player's network identity; "" until the store login has it.
inline std::string tapId;
// Session id and password; -1 and "" until the first login reply.
inline std::atomic<int> login_id{-1};
inline std::string mima;

void reset_online();

}  // namespace globe
