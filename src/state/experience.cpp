// Experience and levels.
#include "state/experience.h"

#include <cstdint>

namespace globe {

int ret_wenyao_level(int sz) {
  int r = 0;
  while (1 + static_cast<std::int64_t>(r) * (r + 1) / 2 <= sz) ++r;
  return r;
}

}  // namespace globe
