// Offline gains, paid when the server's clock shows the game was away, and
// the daily sign-in with its reset of the per-day counters.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/random.h"
#include "screen/zhuye.h"
#include "state/experience.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/progress.h"
#include "state/save_files.h"

namespace {

// "今天已经签到过了,明天再来吧!"
constexpr const char* signed_in_today_text = "QhM5kUWazXUHSIVjZ3bvCp0cGgxu4MyCwdFLL2z+gmO34ppzFmKJHDTm2S26Kvbk";
// "签到成功!获得1w金币和500水晶."
constexpr const char* signed_in_text = "rZMlQlSOxBx3a703t4M72l8pHXAj8fDiz5/1FJkr/sDa6sJl29/Rm4srlebnbLrD";

constexpr int gold = 0;
constexpr int crystal = 4;

// Played seconds stop at the end of their range instead of wrapping.
std::int32_t saturate(std::int64_t v) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Experience stops at the largest float: an infinity would not read back.
float finite(float v) {
  if (std::isnan(v)) return 0;
  return std::clamp(v, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
}

}  // namespace

void zhuye::lixian(int time_long) {
  dang& d = globe::cundang_data;
  time_long = std::max(time_long, 0);

  // Every stage above 202 counts twice toward the rate.
  const std::int64_t e = globe::zint(d.juse.jy_dan);
  const std::int64_t f = e < 203 ? e : 2 * e - 202;
  // Taken in 64 bits: a long absence at a high stage passes the 32-bit range.
  const float x = finite(globe::add_jy_float(static_cast<float>(time_long * f)));
  // The level waits for the next won battle.
  d.juse.jy = globe::fzstring(finite(globe::zfloat(d.juse.jy) + x));
  globe::jy_dis();

  d.time.time = saturate(std::int64_t{d.time.time} + time_long);

  // A battle takes at least a second, whatever a damaged save says.
  const std::int32_t bat_cs = std::max(globe::try_parse_int(d.juse.zhandou_cs).value_or(1), 1);
  const std::int32_t n = time_long / bat_cs;
  globe::add_xinxi_dis("<color=#E0E0E0>离线时间:" + globe::intzstring(time_long) + "秒,获得经验:" + globe::fzstring(x) +
                       ",发生战斗次数:" + globe::intzstring(n) + ",掉落东西请查看包裹.</color>");

  // One battle in five would have been an elite one; b battles of bat_cs
  // seconds fit into the time away, so the product stays in range.
  const auto b = static_cast<std::int32_t>(platform::random::binomial(n, 0.2));
  globe::chengjiu_jisuan(globe::zint(d.juse.ditu_act), 0, b * bat_cs);

  // All n battles at once: the same counts as n replays would give, at a cost
  // that does not grow with the time away.
  globe::battle_dl_offline(n, bat_cs, globe::zint(d.juse.jy_dan));

  JsonSaveLoadModule::SaveData();
}

void zhuye::qiandao() {
  dang& d = globe::cundang_data;
  if (d.wupin.day == d.wupin.qiandao_day) return text_dis_f2(signed_in_today_text);

  d.qiandao_time = globe::longzstring(d.time.time_sh);
  d.wupin.qiandao_day = d.wupin.day;
  d.wupin.gg = "0";
  globe::add_wupin(gold, 10000, 1);
  globe::add_wupin(crystal, 500, 1);
  d.jingkuang_cs = globe::intzstring(std::max(globe::zint(d.jingkuang_cs) - 5, 1));
  d.yundang_cs = "1";
  d.gm_jy_time = "0";
  if (globe::zint(d.miwu_cs) > 10) d.miwu_tg_cs = globe::intzstring(globe::zint(d.miwu_tg_cs) + 1);
  d.miwu_cs = "1";
  d.zc_cs = "0";
  d.qiandao_Cs = globe::intzstring(globe::zint(d.qiandao_Cs) + 1);

  JsonSaveLoadModule::SaveData();
  JsonSaveLoadModule::SaveData2();
  text_dis_f2(signed_in_text);
  huodong_dis();
}
