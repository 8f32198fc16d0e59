// For tests and benchmarks only: the tables start-up builds put back as they
// are before the first build, and one task row a test may rewrite. The game
// itself never calls these; chushihua_ditu, chushihua_wupin and chushihua_renwu
// build the tables afresh at every start.
#pragma once

#include <cstddef>

#include "content/tasks.h"

namespace globe {

// Empties the map, the item kinds and the tasks and gives their memory back.
void clear_built_tables();

// The task row `id`, to stand in for a task no built row is (say one that waits
// for the review page). The next chushihua_renwu builds the row afresh.
renwu_gouzao& task_for_test(std::size_t id);

}  // namespace globe
