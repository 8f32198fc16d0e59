// Main-line task and achievement progress.
#include "state/progress.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "content/achievements.h"
#include "content/tasks.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/save_files.h"

namespace globe {
namespace {

// An id outside the task table makes at() throw, a negative one included, since the cast turns it
// into a huge index.
const renwu_gouzao& current_task() { return renwu_gouzao_sz.at(static_cast<std::size_t>(zint(cundang_data.renwu.id))); }

}  // namespace

// Both codes must match the task's own; any other event returns with nothing redrawn or saved.
void renwu_act(int act1, int act2) {
  const renwu_gouzao& t = current_task();
  renwu_data& r = cundang_data.renwu;
  if (act1 != zint(t.act_1) || act2 != zint(t.act_2)) return;
  const std::int32_t sz = zint(r.sz);
  // A complete task waits for its claim.
  if (sz >= zint(t.nsz)) return;
  // Count first: renwu_dis reads the stored progress, and the save must contain it.
  r.sz = intzstring(sz + 1);
  renwu_dis();
  JsonSaveLoadModule::SaveData();
}

// Each text is optional: a missing or null slot is skipped. The line's colour changes once
// progress reaches the need.
void renwu_dis() {
  const renwu_gouzao& t = current_task();
  const std::string& sz = cundang_data.renwu.sz;
  const std::string& nsz = t.nsz;
  if (gl_text_sz.size() > 1 && gl_text_sz[1]) {
    const char* colour = zint(sz) < zint(nsz) ? "<color=#8CB8CC>主线任务:" : "<color=#CF4052>主线任务:";
    gl_text_sz[1]->value = colour + t.miaoshu + "(" + sz + "/" + nsz + ")</color>";
  }
  if (!gl_text_sz.empty() && gl_text_sz[0])
    gl_text_sz[0]->value =
        "当前任务:" + t.miaoshu + "\n\n" + "任务进度:" + sz + "/" + nsz + "\n\n" + "任务奖励:" + t.g_miaoshu;
}

void chengjiu_jisuan(int ditu_act, int zaixian, int szs) {
  // Cells 210 and 211 are outside every group; later cells close the gap.
  if (ditu_act == 210 || ditu_act == 211) return;
  // Cell 212 becomes 210, which is stage 0 of group 42.
  if (ditu_act >= 212) ditu_act -= 2;
  if (ditu_act < 0) return;
  const std::size_t g = static_cast<std::size_t>(ditu_act / 5);
  std::vector<chengjiu>& groups = cundang_data.chengjiu.chengjiu_sz;
  if (g >= groups.size() || g >= chengjiu_need_sz.size()) return;

  std::vector<std::string>& c = groups[g].chengjiusz;
  // The stage test below also proves the tier lies in 0..4 before it indexes the needs.
  const std::int32_t tier = zint(c.at(0));
  // Only the stage of the tier being worked on counts.
  if (ditu_act % 5 != tier) return;

  constexpr std::int64_t top = std::numeric_limits<std::int32_t>::max();
  // Summing in 64 bits and then clamping makes a huge count stop at the 32-bit limit instead of
  // wrapping.
  const std::int64_t s = std::clamp<std::int64_t>(std::int64_t{zint(c.at(1))} + szs, -top - 1, top);
  // Tier 4 has no successor, so its count keeps growing past the need.
  if (s >= zint(chengjiu_need_sz[g][static_cast<std::size_t>(tier)]) && tier < 4) {
    c[0] = intzstring(tier + 1);
    c[1] = "0";
  } else {
    c[1] = intzstring(static_cast<std::int32_t>(s));
  }
  // Read after the update, so the message shows 0 when a tier has just opened.
  if (zaixian == 1)
    add_xinxi_dis("<color=#CF5BB0>恭喜你！成就+" + intzstring(szs) + ",当前成就数量:" + c[1] + ".</color>");
}

}  // namespace globe
