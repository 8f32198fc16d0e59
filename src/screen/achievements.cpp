// The achievement list with the detail of one group and its tier rewards,
// and the claim of the current main-line task's reward. A group is a run of
// five stages, each tier asking for elite kills of the monster of one of them.
#include "content/achievements.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "content/map.h"
#include "content/progression.h"
#include "content/tasks.h"
#include "platform/random.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/equipment.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/progress.h"
#include "state/save_files.h"

namespace {

constexpr platform::color completed_colour{0.05490196f, 0.69411767f, 0.8862745f, 1};
constexpr platform::color plain_colour{1, 1, 1, 1};

constexpr std::size_t rows_on_page = 42;
constexpr int last_tier = 4;
// From this cell on the second page is shown; cells 210 and 211 belong to no group.
constexpr int second_page_cell = 212;
constexpr std::size_t first_page_groups = 42;

bool on_second_page() { return globe::zint(globe::cundang_data.juse.ditu_in) >= second_page_cell; }

std::size_t group_count() { return globe::chengjiu_need_sz.size(); }

// The monster of the stage cell that tier t of group g asks for.
const std::string& monster_of(std::size_t g, int t) {
  const std::size_t cell = g < first_page_groups
                               ? 5 * g + static_cast<std::size_t>(t)
                               : second_page_cell + 5 * (g - first_page_groups) + static_cast<std::size_t>(t);
  return globe::ditu_gouzao_sz.at(cell).gw_name;
}

struct progress {
  int tier;
  std::int32_t count;
};

// A damaged save may hold a tier outside 0..4; it reads as the nearest one.
progress progress_of(std::size_t g) {
  const auto& c = globe::cundang_data.chengjiu.chengjiu_sz.at(g).chengjiusz;
  return {std::clamp(globe::zint(c.at(0)), 0, last_tier), globe::zint(c.at(1))};
}

std::string need_of(std::size_t g, int t) {
  return std::string(globe::chengjiu_need_sz[g][static_cast<std::size_t>(t)]);
}

// The reward of tier i of group g, as the detail shows it.
std::string reward_of(std::size_t g, int i) {
  if (i == last_tier) return g < 6 ? "获得回春:+5%" : "获得经验加成:+5%";
  if (g >= first_page_groups) return i % 2 == 0 ? "获得轮回之血:+180" : "获得轮回之力:+60";
  const auto k = static_cast<std::size_t>(i);
  const std::int32_t steps = 5 * std::min(static_cast<std::int32_t>(g) + 1, 8) - 4 + i;
  const std::int32_t bonus = globe::zint(globe::xishu[k]) / 6 * steps * globe::zint(globe::cj_xishu);
  return "获得" + std::string(globe::xishu_name[k]) + ":+" + globe::intzstring(bonus);
}

}  // namespace

void zhuye::chengjiu_dis() {
  for (platform::button* row : list_button_chengjiu) CanvasGroup_dis(row, 0);
  const std::size_t first = on_second_page() ? first_page_groups : 0;
  for (std::size_t j = 0; j < rows_on_page && j < list_button_chengjiu.size() && first + j < group_count(); ++j) {
    const std::size_t g = first + j;
    const progress p = progress_of(g);
    const std::string n = need_of(g, p.tier);
    const auto texts = list_button_chengjiu[j]->owner().get_in_children<platform::text>();
    texts.at(0)->value = "击杀" + monster_of(g, p.tier) + "精英" + n + "攻次";
    texts.at(1)->value = "进度" + globe::intzstring(p.count) + "/" + n;
    CanvasGroup_dis(list_button_chengjiu[j], 1);
    const bool done = p.tier == last_tier && p.count >= globe::zint(n);
    texts.at(0)->tint = texts.at(1)->tint = done ? completed_colour : plain_colour;
  }
}

void zhuye::chengjiu_click(int sz) {
  const std::size_t g = static_cast<std::size_t>(sz) + (on_second_page() ? first_page_groups : 0);
  // Rows past the second page's groups are hidden.
  if (sz < 0 || g >= group_count()) return;
  const progress p = progress_of(g);
  const std::string n = need_of(g, p.tier);
  const auto header = arry_image[slot::image::achievement_detail_header]->owner().get_in_children<platform::text>();
  header.at(1)->value = "击杀" + monster_of(g, p.tier) + "*精英" + n + "攻次";
  header.at(3)->value = "击杀" + globe::intzstring(p.count) + "/" + n;
  CanvasGroup_dis(arry_but[slot::but::achievement_detail], 1);

  const auto lines = arry_image[slot::image::achievement_detail_tiers]->owner().get_in_children<platform::text>();
  for (int i = 0; i <= last_tier; ++i) {
    const bool reached = i < p.tier || p.count >= globe::zint(need_of(g, i));
    lines.at(static_cast<std::size_t>(i) + 1)->value =
        "<color=#FFB700>击杀" + monster_of(g, i) + reward_of(g, i) + (reached ? "(完成)" : "(未完成)") + "</color>";
  }
  arry_text[slot::text::elite_time_left]->value = "精英模式时间:" + globe::cundang_data.jy_time;
}

void zhuye::renwu_lingqu() {
  dang& d = globe::cundang_data;
  const renwu_gouzao& t = globe::renwu_gouzao_sz.at(static_cast<std::size_t>(globe::zint(d.renwu.id)));
  if (globe::zint(d.renwu.sz) < globe::zint(t.nsz)) return text_dis_f("抱歉!任务还没完成呢");

  if (t.g_sty == "wq") {
    // "-1" leaves the slot or the quality to chance, slot first.
    const std::string slot = t.g_wid_wz == "-1" ? globe::intzstring(platform::random::range(0, 4)) : t.g_wid_wz;
    const std::string quality = t.g_sz_pz == "-1" ? globe::intzstring(platform::random::range(0, 3)) : t.g_sz_pz;
    // A full bag gets nothing; the task moves on all the same.
    globe::add_zhuangbei(globe::zint(d.juse.level), slot, quality);
  } else if (t.g_sty == "wp") {
    globe::add_wupin(globe::zint(t.g_wid_wz), globe::zint(t.g_sz_pz), 1);
  }
  d.renwu.id = globe::intzstring(globe::zint(d.renwu.id) + 1);
  d.renwu.sz = "0";
  globe::renwu_dis();
  JsonSaveLoadModule::SaveData();
}
