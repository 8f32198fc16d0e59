// Where the tables start-up builds are kept. Only their builders (map.cpp,
// items.cpp, tasks.cpp) and the test reset (table_reset.cpp) include this; the
// game reads the tables through the const references of map.h, items.h and
// tasks.h, so nothing else can change a table after start-up.
#pragma once

#include <vector>

#include "content/items.h"
#include "content/map.h"
#include "content/tasks.h"

namespace globe::built {

extern std::vector<ditu_gouzao> ditu_gouzao_sz;
extern int guanka_sz;
extern std::vector<wupin_gouzao> wupin_gouzao_sz;
extern std::vector<renwu_gouzao> renwu_gouzao_sz;

}  // namespace globe::built
