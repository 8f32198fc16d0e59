// Random texts, drawn from the engine's random generator.
#include "state/random_text.h"

#include <string_view>

#include "content/person_names.h"
#include "platform/random.h"

namespace globe {

// The alphabet holds 62 characters, matching the bound given to range; change both together, as
// that bound must stay exclusive. A length of zero or less returns an empty string without
// drawing.
std::string GenerateRandomString(int length) {
  static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string out;
  for (int i = 0; i < length; ++i) out += alphabet[static_cast<std::size_t>(platform::random::range(0, 62))];
  return out;
}

// Takes two independent draws, family before given; swapping them would change the names a fixed
// random sequence yields.
std::string quming() {
  const int family = platform::random::range(0, static_cast<int>(familyNames.size()));
  const int given = platform::random::range(0, static_cast<int>(givenNames.size()));
  return std::string(familyNames[static_cast<std::size_t>(family)]) +
         std::string(givenNames[static_cast<std::size_t>(given)]);
}

}  // namespace globe
