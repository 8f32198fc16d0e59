// The 1,702 main-line tasks, built once at start-up right after the map,
// since their texts name the monster of each stage.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One main-line task. Its index in globe::renwu_gouzao_sz is the task id.
struct renwu_gouzao {
  std::string miaoshu;    // task text
  std::string act_1;      // event kind that advances it ("-1": none ever does)
  std::string act_2;      // stage cell the win must happen at, "-1" for no stage
  std::string nsz;        // number of events needed
  std::string g_miaoshu;  // reward text
  std::string g_sty;      // "wq" new equipment of the current level, "wp" an item amount
  std::string g_sz_pz;    // "wq": quality 0..4; "wp": amount
  std::string g_wid_wz;   // "wq": slot 0..3; "wp": item kind
};

namespace globe {

// Main-line tasks in row order; built by chushihua_renwu and only read after that.
extern const std::vector<renwu_gouzao>& renwu_gouzao_sz;

// Builds the tasks: 25 opening rows, four per stage from stage cell 3 on, and
// a terminal row. `guanka_sz` is the number of stage cells and `gw_name_of(s)`
// the monster of stage cell s (0 <= s < guanka_sz), both taken from the map.
// The list is rebuilt from scratch on every call.
void chushihua_renwu(int guanka_sz, const std::function<std::string_view(int)>& gw_name_of);
// The same from the built map (chushihua_ditu runs first).
void chushihua_renwu();

}  // namespace globe
