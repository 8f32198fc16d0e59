// The table of fixed handlers: which control a tap reaches, whether it plays
// the click sound first, and what it does. One loop binds them all at
// start-up. A row whose feature is not built yet names it: its control shows,
// and a tap on it only logs that the feature is not there yet.
#include "screen/wiring.h"

#include <string>

#include "online/globe_online.h"
#include "online/link.h"
#include "platform/log.h"
#include "platform/system.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/random_text.h"

namespace wiring {

// clang-format off
constexpr handler_row fixed_handlers[] = {
  {array_of::but, 7, true, nullptr, bound_by_menu},
  {array_of::but, 8, true, nullptr, bound_by_menu},
  {array_of::but, 9, true, nullptr, bound_by_menu},
  {array_of::but, 12, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[12], 0); }, nullptr},
  {array_of::but, 13, true, nullptr, "equipment panels"},
  {array_of::but, 21, true, nullptr, "equipment panels"},
  {array_of::but, 25, true, nullptr, "achievements and task claims"},
  {array_of::but, 26, true, nullptr, bound_by_menu},
  {array_of::but, 28, true, nullptr, bound_by_menu},
  {array_of::but, 29, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[29], 0); }, nullptr},
  {array_of::but, 30, false, nullptr, bound_by_menu},
  {array_of::but, 31, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[31], 0); }, nullptr},
  {array_of::but, 32, true, nullptr, "guild"},
  {array_of::but, 34, true, nullptr, "guild"},
  {array_of::but, 37, true, nullptr, "guild"},
  {array_of::but, 38, false, [](zhuye& z) { z.offline_rate_notice(); }, nullptr},
  {array_of::but, 39, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[39], 0); }, nullptr},
  {array_of::but, 40, true, nullptr, "equipment panels"},
  {array_of::but, 41, true, nullptr, bound_by_map_travel},
  {array_of::but, 42, true, nullptr, bound_by_map_travel},
  {array_of::but, 43, true, nullptr, bound_by_menu},
  {array_of::but, 44, true, [](zhuye& z) { z.qiandao(); }, nullptr},
  {array_of::but, 45, true, nullptr, "rewarded video ads"},
  {array_of::but, 46, true, [](zhuye& z) { z.chang_name(); }, nullptr},
  {array_of::but, 47, true, [](zhuye& z) { z.jiaqun(); }, nullptr},
  {array_of::but, 48, true, nullptr, "attribute sheet and combat power"},
  {array_of::but, 49, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[49], 0); }, nullptr},
  {array_of::but, 50, true, nullptr, bound_by_menu},
  {array_of::but, 52, true, nullptr, "equipment panels"},
  {array_of::but, 53, true, [](zhuye&) { platform::system::quit(); }, nullptr},
  {array_of::but, 54, true, nullptr, "gift-code and command box"},
  {array_of::but, 55, true, [](zhuye&) { platform::system::quit(); }, nullptr},
  {array_of::but, 56, false, [](zhuye& z) { z.first_start_close(); }, nullptr},
  {array_of::but, 57, true, [](zhuye& z) { platform::system::copy_to_clipboard(z.arry_text[31]->value + "id:" + globe::tapId); }, nullptr},
  {array_of::but, 58, true, nullptr, bound_by_menu},
  {array_of::but, 60, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[0], 1); }, nullptr},
  {array_of::but, 61, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[61], 0); }, nullptr},
  {array_of::but, 64, true, nullptr, "pets"},
  {array_of::but, 65, true, nullptr, "pets"},
  {array_of::but, 66, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[66], 0); }, nullptr},
  {array_of::but, 67, true, nullptr, "pets"},
  {array_of::but, 71, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[71], 0); }, nullptr},
  {array_of::but, 72, true, nullptr, bound_by_menu},
  {array_of::but, 75, true, nullptr, bound_by_map_travel},
  {array_of::but, 79, true, nullptr, "shops"},
  {array_of::but, 80, true, [](zhuye& z) { z.pinglun(); }, nullptr},
  {array_of::but, 82, true, nullptr, "divine arts"},
  {array_of::but, 83, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[83], 0); }, nullptr},
  {array_of::but, 84, true, nullptr, bound_by_menu},
  {array_of::but, 86, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[86], 0); }, nullptr},
  {array_of::but, 87, true, nullptr, "divine arts"},
  {array_of::but, 88, true, nullptr, "divine arts"},
  {array_of::but, 89, true, nullptr, "divine arts"},
  {array_of::but, 90, true, nullptr, "attribute sheet and combat power"},
  {array_of::but, 91, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[94], 1); }, nullptr},
  {array_of::but, 92, true, [](zhuye& z) { z.yundu(); }, nullptr},
  {array_of::but, 93, true, nullptr, "equipment panels"},
  {array_of::but, 94, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[94], 0); }, nullptr},
  {array_of::but, 95, true, [](zhuye& z) { z.yuncun(); }, nullptr},
  {array_of::but, 96, true, nullptr, "divine arts"},
  {array_of::but, 97, true, nullptr, "soul hall, crystal mine and ruins"},
  {array_of::but, 98, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[98], 0); }, nullptr},
  {array_of::but, 100, true, nullptr, "soul hall, crystal mine and ruins"},
  {array_of::but, 101, true, nullptr, "soul hall, crystal mine and ruins"},
  {array_of::but2, 0, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[0], 0); }, nullptr},
  {array_of::but2, 1, true, nullptr, "pets"},
  {array_of::but2, 2, true, nullptr, "pets"},
  {array_of::but2, 3, false, nullptr, "battlefield, duels and rankings"},
  {array_of::but2, 4, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[4], 0); }, nullptr},
  {array_of::but2, 6, true, nullptr, "fishing and fish tanks"},
  {array_of::but2, 8, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[8], 0); }, nullptr},
  {array_of::but2, 10, true, nullptr, "fishing and fish tanks"},
  {array_of::but2, 11, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[11], 0); }, nullptr},
  {array_of::but2, 12, true, nullptr, "fishing and fish tanks"},
  {array_of::but2, 14, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[13], 0); }, nullptr},
  {array_of::but2, 15, true, nullptr, "fishing and fish tanks"},
  {array_of::but2, 16, true, nullptr, "fishing and fish tanks"},
  {array_of::but2, 17, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[17], 0); }, nullptr},
  {array_of::but2, 18, true, nullptr, "battlefield, duels and rankings"},
  {array_of::but2, 20, true, nullptr, "battlefield, duels and rankings"},
  {array_of::but2, 22, false, nullptr, "battlefield, duels and rankings"},
  {array_of::but2, 23, false, nullptr, "battlefield, duels and rankings"},
  {array_of::but2, 24, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[24], 0); }, nullptr},
  {array_of::but2, 25, true, nullptr, "battlefield, duels and rankings"},
  {array_of::but2, 26, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[19], 0); }, nullptr},
  {array_of::but2, 27, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[27], 0); }, nullptr},
  {array_of::but2, 28, true, nullptr, "battlefield, duels and rankings"},
  {array_of::but2, 29, true, [](zhuye&) { globe::SendMessage("gushen_lq|"); }, nullptr},
  {array_of::but2, 33, true, nullptr, "shops"},
  {array_of::but2, 34, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[34], 0); }, nullptr},
  {array_of::but2, 37, true, nullptr, bound_by_map_travel},
  {array_of::but2, 38, true, nullptr, bound_by_map_travel},
  {array_of::but2, 39, true, [](zhuye& z) { z.music_switch(); }, nullptr},
  {array_of::but2, 40, true, nullptr, bound_by_menu},
  {array_of::but2, 46, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[46], 0); }, nullptr},
  {array_of::but2, 47, true, nullptr, "reincarnation, skills and the immortal sword"},
  {array_of::but2, 49, true, [](zhuye& z) { z.reload_cundang2(); }, nullptr},
  {array_of::but2, 50, true, nullptr, bound_by_menu},
  {array_of::but2, 51, true, nullptr, "shops"},
  {array_of::but2, 52, true, nullptr, bound_by_map_travel},
  {array_of::but2, 53, true, nullptr, bound_by_map_travel},
  {array_of::but2, 54, true, nullptr, bound_by_map_travel},
  {array_of::but2, 56, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[56], 0); }, nullptr},
  {array_of::but2, 57, true, nullptr, "reincarnation, skills and the immortal sword"},
  {array_of::but2, 58, true, nullptr, "reincarnation, skills and the immortal sword"},
  {array_of::but2, 59, true, nullptr, "reincarnation, skills and the immortal sword"},
  {array_of::but2, 60, true, nullptr, bound_by_map_travel},
  {array_of::but2, 61, true, nullptr, bound_by_map_travel},
  {array_of::but2, 62, true, nullptr, bound_by_map_travel},
  {array_of::but2, 63, true, nullptr, "reincarnation, skills and the immortal sword"},
  {array_of::but2, 65, true, nullptr, "equipment panels"},
  {array_of::but2, 66, true, nullptr, "pets"},
  {array_of::but2, 67, true, nullptr, bound_by_map_travel},
  {array_of::but2, 68, true, nullptr, bound_by_map_travel},
  {array_of::but2, 69, true, [](zhuye& z) { z.picture_switch(30); }, nullptr},
  {array_of::but2, 71, true, nullptr, "shops"},
  {array_of::but2, 72, true, nullptr, bound_by_menu},
  {array_of::but2, 74, true, [](zhuye& z) { z.picture_switch(29); }, nullptr},
  {array_of::but2, 75, true, nullptr, bound_by_menu},
  {array_of::but2, 76, true, nullptr, bound_by_menu},
  {array_of::but2, 77, true, nullptr, bound_by_menu},
  {array_of::but2, 78, true, nullptr, bound_by_menu},
  {array_of::but2, 79, true, nullptr, bound_by_menu},
  {array_of::but2, 80, true, nullptr, bound_by_menu},
  {array_of::but2, 81, true, nullptr, "wenyao draws"},
  {array_of::but2, 83, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[83], 0); }, nullptr},
  {array_of::but2, 84, true, nullptr, "wenyao draws"},
  {array_of::but2, 85, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[85], 0); }, nullptr},
  {array_of::but2, 86, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[86], 0); }, nullptr},
  {array_of::but2, 87, true, nullptr, bound_by_menu},
  {array_of::but2, 88, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[88], 0); }, nullptr},
  {array_of::but2, 90, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[90], 0); }, nullptr},
  {array_of::but2, 91, true, nullptr, "battlefield, duels and rankings"},
  {array_of::but2, 92, true, nullptr, "battlefield, duels and rankings"},

};
// clang-format on

std::span<const handler_row> rows() { return fixed_handlers; }

platform::button* control(zhuye& z, const handler_row& row) {
  const auto i = static_cast<std::size_t>(row.index);
  return row.array == array_of::but ? z.arry_but[i] : z.arry_but2[i];
}

}  // namespace wiring

void zhuye::bind_fixed_handlers() {
  for (const wiring::handler_row& row : wiring::rows()) {
    if (row.waits_for == wiring::bound_by_map_travel || row.waits_for == wiring::bound_by_menu) continue;
    platform::button* b = wiring::control(*this, row);
    if (!row.run) {
      const std::string name = std::string(row.array == wiring::array_of::but ? "B[" : "B2[") +
                               std::to_string(row.index) + "]";
      b->add_listener([name, feature = row.waits_for] {
        platform::log::info(name + ": " + feature + " is not there yet");
      });
      continue;
    }
    b->add_listener([this, row] {
      if (row.click_sound) anniu->play();
      row.run(*this);
    });
  }
  // The open/close pairs: the opener shows the panel, a tap on the panel hides it.
  const std::pair<platform::button*, platform::button*> pairs[] = {
      {arry_but[19], arry_but[20]}, {arry_but[23], arry_but[24]}, {arry_but[35], arry_but[36]},
      {arry_but[68], arry_but[69]}, {arry_but[77], arry_but[78]}, {arry_but2[32], arry_but2[30]}};
  for (const auto& [opener, panel] : pairs) button_dis_undis(opener, panel);
}

// The first-start panel closes and the new player gets a code, if start-up has not made one yet.
void zhuye::first_start_close() {
  CanvasGroup_dis(arry_but[56], 0);
  if (globe::cundang_data.juse.teshenma == "0") globe::cundang_data.juse.teshenma = globe::GenerateRandomString(8);
}
