// The world map: 422 stage cells on one snaking path and 84 boss cells one
// step off it, each with its place name, monster, strength and four neighbours.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One map cell. Its index in globe::ditu_gouzao_sz is its identity everywhere.
struct ditu_gouzao {
  std::string name;      // place name shown in the map header and on the direction buttons
  std::int32_t x = 0;    // grid column
  std::int32_t y = 0;    // grid row; y grows upwards
  std::string gw_nandu;  // stage number "1".."422", or "-1".."-84" on boss cells
  std::string gw_name;   // monster (or boss) fought here
  // Neighbour cells: [0] up, [1] down, [2] left, [3] right; -1 where none.
  std::array<std::int32_t, 4> id_sz = {-1, -1, -1, -1};
};

namespace globe {

// All map cells, stages first, then bosses; built by chushihua_ditu and only
// read after that.
extern const std::vector<ditu_gouzao>& ditu_gouzao_sz;

// Number of stage cells (422 once built). A cell with index >= guanka_sz is a boss.
extern const int& guanka_sz;

// Builds the 506 cells and their neighbour links. Safe to call again: the
// list is rebuilt from scratch, never appended to.
void chushihua_ditu();

}  // namespace globe
