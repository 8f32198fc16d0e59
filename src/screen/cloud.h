// How a cloud upload is cut into the chunks the server takes one at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cloud {

inline constexpr std::size_t chunk_length = 100;  // characters of one chunk the server takes

// Consecutive slices of chunk_length characters, then always one more chunk
// with the rest, which is empty when the length is a whole multiple.
std::vector<std::string> upload_chunks(std::string_view text);

}  // namespace cloud
