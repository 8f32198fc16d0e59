// Table of the artifacts a boss drops.
#pragma once

#include <array>
#include <string_view>

namespace globe {

// Artifact names, by artifact 0..5. The length is the number of artifact
// entries of the role record; a boss drops artifact (boss index mod 6).
inline constexpr std::array<std::string_view, 6> shenqi_name = {"龙魂之剑", "生命之泉", "时空之轮",
                                                                "迅影疾行", "穿云之弓", "虚空权杖"};

}  // namespace globe
