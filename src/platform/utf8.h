// UTF-8 checks shared by the save cipher, the JSON writer and text lengths.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

// Length (1 to 4) of the valid UTF-8 sequence at the start of s, or 0 when it
// is not one (a stray byte, a cut sequence, an overlong form or a surrogate).
std::size_t sequence_length(std::string_view s);

bool valid(std::string_view s);

// The text decoded as a UTF-8 decoder would: every byte that starts no valid
// sequence becomes U+FFFD. Text from outside (the server) passes through this
// before the game shows or stores it.
std::string sanitized(std::string_view s);

}  // namespace platform::utf8
