// Start-up of the main screen: load or make the save, then bind what the
// screen shows into the shared state.
#include "content/items_tasks.h"
#include "content/map.h"
#include "platform/log.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/random_text.h"
#include "state/player_stats.h"

void zhuye::attach() { platform::log::info("chat开始"); }

void zhuye::start() {
  chushihua();
  dang& d = globe::cundang_data;
  if (d.juse.teshenma == "0") d.juse.teshenma = globe::GenerateRandomString(8);
  // A save marked "-2" may no longer be written; from here on every main save refuses.
  if (d.yundang_cs == "-2") d.yundang_cs = "-1";
  start_finished = true;
}

void zhuye::chushihua() {
  bind_fixed_handlers();
  globe::chushihua_ditu();
  globe::chushihua_wupin();
  globe::chushihua_renwu();
  reload_cundang();
  globe::xiting_xinxi = arry_text[10];
  chongwu_shuxing_dis();
  globe::battler_p = shuxing_obj{};
  globe::chushihua_player(globe::battler_p);
  if (globe::cundang_data.juse.teshenma == "0") CanvasGroup_dis(arry_but[56], 1);
}
