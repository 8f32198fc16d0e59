// Experience and levels.
#include "state/experience.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "content/guild.h"
#include "content/progression.h"
#include "content/wenyao.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"

namespace globe {
namespace {

// A real percentage stored as a 32-bit integer: truncated, kept in range.
std::int32_t truncate_to_int(float value) {
  constexpr float top = static_cast<float>(std::numeric_limits<std::int32_t>::max());
  if (!(value < top)) return std::numeric_limits<std::int32_t>::max();
  if (!(value > -top)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// The count of a list entry that a short list does not hold yet counts as 0.
template <class List>
std::string_view entry_or_zero(const List& list, std::size_t i) {
  return i < list.size() ? std::string_view(list[i].sz) : std::string_view("0");
}

}  // namespace

int ret_wenyao_level(int sz) {
  int r = 0;
  while (1 + static_cast<std::int64_t>(r) * (r + 1) / 2 <= sz) ++r;
  return r;
}

void shenqiaddJy() {
  shenqi_add_jy = 0;
  for (const shenqi& s : cundang_data.juse.shenqi) shenqi_add_jy += static_cast<float>(zint(s.sl) / 3) * 0.05f;
}

void gh_jy() {
  add_gh_jy = 0;
  // A talent outside the table counts as the nearest talent it has.
  constexpr int top_talent = static_cast<int>(chengyuan_gain.size()) - 1;
  for (const gonghui_chengyuan& m : cundang_data.gonghui.chengyuan_sz)
    add_gh_jy += zfloat(chengyuan_gain[static_cast<std::size_t>(std::clamp(zint(m.pz), 0, top_talent))]);
}

float add_jy_float(float addjy) {
  const dang& d = cundang_data;

  // One card of the experience kind per rarity: 1 % a card level.
  constexpr int experience_kind = 4;
  constexpr int kinds = 7;
  wy_add_jy = 0;
  for (int i = 0; i < wy_int_max; ++i)
    if (i % kinds == experience_kind)
      wy_add_jy +=
          static_cast<float>(ret_wenyao_level(zint(entry_or_zero(d.wenyao, static_cast<std::size_t>(i))))) / 100;

  shenqiaddJy();

  float B = wy_add_jy;
  B += zfloat(d.gonghui.level) / 10;
  B += shenqi_add_jy;
  B += chengjiu_add_jy;
  B += zfloat(d.hun_level.at(4)) / 100;
  B += zfloat(d.yu_level.at(6)) / 100;
  B += 2 * zfloat(entry_or_zero(d.jineng, 8)) / 100;

  g_add_jy = truncate_to_int(B * 100);

  const float g = addjy + B * addjy;
  return g + g * (zfloat(d.gushen_cs) / 100);
}

float jy_need_return() {
  // The last row is the need of the top level; a level outside the table reads its nearest row.
  const int row = std::clamp(zint(cundang_data.juse.level) - 1, 0, static_cast<int>(jy_need.size()) - 1);
  const float n = zfloat(jy_need[static_cast<std::size_t>(row)]);
  const int lunhui = zint(cundang_data.lunhui_cs);
  if (lunhui < 5) return n;
  return (static_cast<float>(lunhui - 4) / 5 + 1) * n;
}

void jy_dis() {
  const float need = jy_need_return();
  const dang& d = cundang_data;
  if (jy_bfb) {
    const auto images = jy_bfb->owner().get_in_children<platform::image>();
    if (images.size() > 1) {
      // Offline gains add experience without a level-up, so the fraction may
      // pass 1: the fill stops at the bar's end.
      const float fraction = need > 0 ? std::clamp(zfloat(d.juse.jy) / need, 0.0f, 1.0f) : 1.0f;
      images[1]->owner().xform().local_scale = {fraction, 1, 1};
    }
    const auto texts = jy_bfb->owner().get_in_children<platform::text>();
    if (!texts.empty()) texts[0]->value = d.juse.jy + "/" + fzstring(need);
  }
  if (shuxing_img) {
    const auto texts = shuxing_img->owner().get_in_children<platform::text>();
    if (texts.size() > 5) {
      texts[1]->value = "等级:" + d.juse.level;
      texts[2]->value = "血量:" + battler_p.maxhp;
      texts[3]->value = "攻击:" + battler_p.atk;
      texts[4]->value = "防御:" + battler_p.def;
      texts[5]->value = "速度:" + battler_p.dsudu;
    }
  }
}

void reset_rules() {
  wy_add_jy = 0;
  shenqi_add_jy = 0;
  g_add_jy = 0;
  add_gh_jy = 0;
  jy_bfb = nullptr;
  shuxing_img = nullptr;
  jinbi_sl = nullptr;
  xueping_sl = nullptr;
  gl_text_sz.clear();
  bat_xinxi_str.clear();
}

}  // namespace globe
