// The test reset of the tables start-up builds.
#include "content/table_reset.h"

#include "content/table_storage.h"

namespace globe {

void clear_built_tables() {
  // Swapping with an empty vector gives the memory back, as at program start.
  std::vector<ditu_gouzao>().swap(built::ditu_gouzao_sz);
  built::guanka_sz = 0;
  std::vector<wupin_gouzao>().swap(built::wupin_gouzao_sz);
  std::vector<renwu_gouzao>().swap(built::renwu_gouzao_sz);
}

renwu_gouzao& task_for_test(std::size_t id) { return built::renwu_gouzao_sz.at(id); }

}  // namespace globe
