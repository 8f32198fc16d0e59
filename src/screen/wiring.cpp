// The table of fixed handlers: which control a tap reaches, whether it plays
// the click sound first, and what it does. One loop binds them all at
// start-up. A row without a handler names who binds it instead: the map
// travel or the bottom menu.
#include "screen/wiring.h"

#include <algorithm>
#include <string>

#include "online/globe_online.h"
#include "online/link.h"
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
  {array_of::but, 13, true, [](zhuye& z) { z.zhuangbei_chuan_xie(); }, nullptr},
  {array_of::but, 21, true, [](zhuye& z) { z.zhuangbei_cs(); }, nullptr},
  {array_of::but, 25, true, [](zhuye& z) { z.renwu_lingqu(); }, nullptr},
  {array_of::but, 26, true, nullptr, bound_by_menu},
  {array_of::but, 28, true, nullptr, bound_by_menu},
  {array_of::but, 29, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[29], 0); }, nullptr},
  {array_of::but, 30, false, nullptr, bound_by_menu},
  {array_of::but, 31, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[31], 0); }, nullptr},
  {array_of::but, 32, true, [](zhuye& z) { z.chuangjian_gh(); }, nullptr},
  {array_of::but, 34, true, [](zhuye& z) { z.zhaohuan_cy(); }, nullptr},
  {array_of::but, 37, true, [](zhuye& z) { z.gonghui_pj_sj(); }, nullptr},
  {array_of::but, 38, false, [](zhuye& z) { z.offline_rate_notice(); }, nullptr},
  {array_of::but, 39, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[39], 0); }, nullptr},
  {array_of::but, 40, true, [](zhuye& z) { z.qianghua(); }, nullptr},
  {array_of::but, 41, true, nullptr, bound_by_map_travel},
  {array_of::but, 42, true, nullptr, bound_by_map_travel},
  {array_of::but, 43, true, nullptr, bound_by_menu},
  {array_of::but, 44, true, [](zhuye& z) { z.qiandao(); }, nullptr},
  {array_of::but, 45, true, [](zhuye& z) { z.kan_gg(); }, nullptr},
  {array_of::but, 46, true, [](zhuye& z) { z.chang_name(); }, nullptr},
  {array_of::but, 47, true, [](zhuye& z) { z.jiaqun(); }, nullptr},
  {array_of::but, 48, true, [](zhuye& z) { z.shuxing_dis(0); }, nullptr},
  {array_of::but, 49, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[49], 0); }, nullptr},
  {array_of::but, 50, true, nullptr, bound_by_menu},
  {array_of::but, 52, true, [](zhuye& z) { z.suoding(); }, nullptr},
  {array_of::but, 53, true, [](zhuye&) { platform::system::quit(); }, nullptr},
  {array_of::but, 54, true, [](zhuye& z) { z.libao(); }, nullptr},
  {array_of::but, 55, true, [](zhuye&) { platform::system::quit(); }, nullptr},
  {array_of::but, 56, false, [](zhuye& z) { z.first_start_close(); }, nullptr},
  {array_of::but, 57, true, [](zhuye& z) { platform::system::copy_to_clipboard(z.arry_text[31]->value + "id:" + globe::tapId); }, nullptr},
  {array_of::but, 58, true, nullptr, bound_by_menu},
  {array_of::but, 60, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[0], 1); }, nullptr},
  {array_of::but, 61, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[61], 0); }, nullptr},
  {array_of::but, 64, true, [](zhuye& z) { z.chongwu_fq(); }, nullptr},
  {array_of::but, 65, true, [](zhuye& z) { z.chongwu_xz(); }, nullptr},
  {array_of::but, 66, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[66], 0); }, nullptr},
  {array_of::but, 67, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[66], 1); z.xiandan_xq(); }, nullptr},
  {array_of::but, 71, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[71], 0); }, nullptr},
  {array_of::but, 72, true, nullptr, bound_by_menu},
  {array_of::but, 75, true, nullptr, bound_by_map_travel},
  {array_of::but, 79, true, [](zhuye& z) { z.xueping_goumai(); }, nullptr},
  {array_of::but, 80, true, [](zhuye& z) { z.pinglun(); }, nullptr},
  {array_of::but, 82, true, [](zhuye& z) { z.lianchou(); }, nullptr},
  {array_of::but, 83, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[83], 0); }, nullptr},
  {array_of::but, 84, true, nullptr, bound_by_menu},
  {array_of::but, 86, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[86], 0); }, nullptr},
  {array_of::but, 87, true, [](zhuye& z) { z.chuanxie_gf(); }, nullptr},
  {array_of::but, 88, true, [](zhuye& z) { z.fenjie_gf(); }, nullptr},
  {array_of::but, 89, true, [](zhuye& z) { z.shengxing_gf(); }, nullptr},
  {array_of::but, 90, true, [](zhuye& z) { z.shuxing_dis(1); }, nullptr},
  {array_of::but, 91, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[94], 1); }, nullptr},
  {array_of::but, 92, true, [](zhuye& z) { z.yundu(); }, nullptr},
  {array_of::but, 93, true, [](zhuye& z) { z.xilian(); }, nullptr},
  {array_of::but, 94, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[94], 0); }, nullptr},
  {array_of::but, 95, true, [](zhuye& z) { z.yuncun(); }, nullptr},
  {array_of::but, 96, true, [](zhuye& z) { z.xilian_gongde(); }, nullptr},
  {array_of::but, 97, true, [](zhuye& z) { z.wuhun_dis(); }, nullptr},
  {array_of::but, 98, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[98], 0); }, nullptr},
  {array_of::but, 100, true, [](zhuye& z) { z.hundian_shengji(); }, nullptr},
  {array_of::but, 101, true, [](zhuye& z) { z.jingkuang_saodang(); }, nullptr},
  {array_of::but2, 0, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[0], 0); }, nullptr},
  {array_of::but2, 1, true, [](zhuye& z) { z.chongwu_dan(); }, nullptr},
  {array_of::but2, 2, true, [](zhuye& z) { z.chongwu_10(); }, nullptr},
  {array_of::but2, 3, false, [](zhuye& z) { z.paihang_open(); }, nullptr},
  {array_of::but2, 4, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[4], 0); }, nullptr},
  {array_of::but2, 6, true, [](zhuye& z) { z.diaoyu(); }, nullptr},
  {array_of::but2, 8, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[8], 0); }, nullptr},
  {array_of::but2, 10, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[8], 1); z.yugang_dis(); }, nullptr},
  {array_of::but2, 11, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[11], 0); }, nullptr},
  {array_of::but2, 12, true, [](zhuye& z) { z.yuchang_dis(); }, nullptr},
  {array_of::but2, 14, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[13], 0); }, nullptr},
  {array_of::but2, 15, true, [](zhuye& z) { z.yu_shengji(); }, nullptr},
  {array_of::but2, 16, true, [](zhuye& z) { z.maiyu(); }, nullptr},
  {array_of::but2, 17, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[17], 0); }, nullptr},
  {array_of::but2, 18, true, [](zhuye& z) { z.pk_faosng(); }, nullptr},
  {array_of::but2, 20, true, [](zhuye& z) { z.gushen_int = 0; z.gushen_dis(); }, nullptr},
  {array_of::but2, 22, false, [](zhuye& z) { z.gushen_int = std::max(0, z.gushen_int - 1); z.gushen_dis(); }, nullptr},
  {array_of::but2, 23, false, [](zhuye& z) { z.gushen_int = std::min(3, z.gushen_int + 1); z.gushen_dis(); }, nullptr},
  {array_of::but2, 24, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[24], 0); }, nullptr},
  {array_of::but2, 25, true, [](zhuye& z) { z.gushen_int = 1; z.gushen_pk(); }, nullptr},
  {array_of::but2, 26, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[19], 0); }, nullptr},
  {array_of::but2, 27, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[27], 0); }, nullptr},
  {array_of::but2, 28, true, [](zhuye& z) { z.gushen_pk2(); }, nullptr},
  {array_of::but2, 29, true, [](zhuye&) { globe::SendMessage("gushen_lq|"); }, nullptr},
  {array_of::but2, 33, true, [](zhuye& z) { z.sd_goumai(); }, nullptr},
  {array_of::but2, 34, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[34], 0); }, nullptr},
  {array_of::but2, 37, true, nullptr, bound_by_map_travel},
  {array_of::but2, 38, true, nullptr, bound_by_map_travel},
  {array_of::but2, 39, true, [](zhuye& z) { z.music_switch(); }, nullptr},
  {array_of::but2, 40, true, nullptr, bound_by_menu},
  {array_of::but2, 46, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[46], 0); }, nullptr},
  {array_of::but2, 47, true, [](zhuye& z) { z.xianjian_sj(); }, nullptr},
  {array_of::but2, 49, true, [](zhuye& z) { z.reload_cundang2(); }, nullptr},
  {array_of::but2, 50, true, nullptr, bound_by_menu},
  {array_of::but2, 51, true, [](zhuye& z) { z.goumai_jytime(); }, nullptr},
  {array_of::but2, 52, true, nullptr, bound_by_map_travel},
  {array_of::but2, 53, true, nullptr, bound_by_map_travel},
  {array_of::but2, 54, true, nullptr, bound_by_map_travel},
  {array_of::but2, 56, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[56], 0); }, nullptr},
  {array_of::but2, 57, true, [](zhuye& z) { z.jineng_xuexi(); }, nullptr},
  {array_of::but2, 58, true, [](zhuye& z) { z.chongzhi_jineng(); }, nullptr},
  {array_of::but2, 59, true, [](zhuye& z) { z.lunhui_send(); }, nullptr},
  {array_of::but2, 60, true, nullptr, bound_by_map_travel},
  {array_of::but2, 61, true, nullptr, bound_by_map_travel},
  {array_of::but2, 62, true, nullptr, bound_by_map_travel},
  {array_of::but2, 63, true, [](zhuye& z) { z.duanzao(); }, nullptr},
  {array_of::but2, 65, true, [](zhuye& z) { z.taozhuang_sj(); }, nullptr},
  {array_of::but2, 66, true, [](zhuye& z) { z.chongwu_sx_shuaxing(); }, nullptr},
  {array_of::but2, 67, true, nullptr, bound_by_map_travel},
  {array_of::but2, 68, true, nullptr, bound_by_map_travel},
  {array_of::but2, 69, true, [](zhuye& z) { z.picture_switch(30); }, nullptr},
  {array_of::but2, 71, true, [](zhuye& z) { z.shangdian_click(); }, nullptr},
  {array_of::but2, 72, true, nullptr, bound_by_menu},
  {array_of::but2, 74, true, [](zhuye& z) { z.picture_switch(29); }, nullptr},
  {array_of::but2, 75, true, nullptr, bound_by_menu},
  {array_of::but2, 76, true, nullptr, bound_by_menu},
  {array_of::but2, 77, true, nullptr, bound_by_menu},
  {array_of::but2, 78, true, nullptr, bound_by_menu},
  {array_of::but2, 79, true, nullptr, bound_by_menu},
  {array_of::but2, 80, true, nullptr, bound_by_menu},
  {array_of::but2, 81, true, [](zhuye& z) { z.open_wenyao(); }, nullptr},
  {array_of::but2, 83, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[83], 0); }, nullptr},
  {array_of::but2, 84, true, [](zhuye& z) { z.wenyao_10(); }, nullptr},
  {array_of::but2, 85, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[85], 0); }, nullptr},
  {array_of::but2, 86, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[86], 0); }, nullptr},
  {array_of::but2, 87, true, nullptr, bound_by_menu},
  {array_of::but2, 88, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[88], 0); }, nullptr},
  {array_of::but2, 90, true, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[90], 0); }, nullptr},
  {array_of::but2, 91, true, [](zhuye& z) { z.paihang_search(); }, nullptr},
  {array_of::but2, 92, true, [](zhuye& z) { z.paihang_fenghao(); }, nullptr},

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
    if (!row.run) continue;  // the map travel or the menu binds it
    wiring::control(*this, row)->add_listener([this, row] {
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
