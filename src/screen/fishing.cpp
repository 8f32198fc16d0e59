// The fishing pond and the fish tanks: energy becomes fish at the reel-in,
// fish sell back for energy and pay for the seven fish-tank bonuses. The line
// itself sinks in the main loop, which counts diaoyu_int up once a step.
#include "content/fishing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "content/items.h"
#include "platform/random.h"
#include "screen/globe_screen.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/save_files.h"

namespace {

constexpr int energy = globe::wupin_id::jingli;

// A line out this many steps is lost; past deep_water steps deep-water fish bite.
constexpr int line_steps = 300;
constexpr int deep_water = 150;
// Each rod level keeps every fish on the hook this many steps longer.
constexpr int steps_per_rod_level = 30;
// From this rod level on, any amount of energy can be spent on one reel-in.
constexpr int free_amount_rod_level = 5;
constexpr int last_rod_level_with_experience = static_cast<int>(globe::yugan_jy.size()) - 1;

// The fish-tank bonuses and how much one level of each shows.
constexpr std::array<const char*, 7> yugang_name = {"强攻", "强血", "强防", "强速", "抗爆", "暴伤", "经验"};
constexpr std::array<int, 7> yugang_step = {1, 1, 1, 1, 5, 1, 1};
static_assert(yugang_name.size() == globe::yu_need.size());

std::string& fish_count(std::size_t kind) { return globe::cundang_data.yu_sz.at(kind).sz; }
int energy_count() { return globe::zint(globe::cundang_data.wupin.wp_sz.at(static_cast<std::size_t>(energy)).count); }
std::string fish_name(std::size_t kind) { return std::string(globe::yu_name.at(kind)); }
std::size_t needed_kind(std::size_t bonus, std::size_t j) {
  return static_cast<std::size_t>(globe::zint(globe::yu_need.at(bonus)[j]));
}
platform::text* caption(platform::button* b) { return b->owner().get_in_children<platform::text>().at(0); }

}  // namespace

void zhuye::yuchang_dis() {
  const dang& d = globe::cundang_data;
  if (globe::zint(d.juse.level) < 80 && d.lunhui_cs == "0") {
    text_dis_f("80级才能进入渔场!");
    return;
  }
  arry_text[slot::text::fishing_line_length]->value = "0米";
  arry_image[slot::image::fishing_float]->owner().xform().local_position = {63, 268, 0};
  arry_image[slot::image::fishing_catch_bar]->owner().xform().local_scale = {1, 1, 1};
  arry_image[slot::image::fishing_deep_bar]->owner().xform().local_scale = {1, 0, 1};
  diaoyu_int = 0;

  const int L = globe::zint(d.yugan_level);
  std::string rod = "鱼竿 Lv:" + globe::intzstring(L + 1);
  if (L <= last_rod_level_with_experience)
    rod += " " + d.yugan_jy + "/" + std::string(globe::yugan_jy.at(static_cast<std::size_t>(L)));
  arry_text[slot::text::fishing_rod]->value = rod;
  arry_text[slot::text::fishing_energy]->value = "精力:" + d.wupin.wp_sz.at(static_cast<std::size_t>(energy)).count;

  caption(arry_but2[slot::but2::fishing_cast])->value = "开始钓鱼";
  if (arry_Input[slot::input::fishing_energy_input]->value.empty())
    arry_Input[slot::input::fishing_energy_input]->value = "10";
  CanvasGroup_dis(arry_but2[slot::but2::fish_pond_panel], 1);
}

void zhuye::diaoyu() {
  const int n = diaoyu_int;
  if (n == 0) {
    caption(arry_but2[slot::but2::fishing_cast])->value = "收竿";
    diaoyu_int = 1;
    JsonSaveLoadModule::SaveData();
    return;
  }
  dang& d = globe::cundang_data;
  int L = globe::zint(d.yugan_level);
  const std::string& typed = arry_Input[slot::input::fishing_energy_input]->value;
  const auto refuse = [this](const char* why) {
    text_dis_f(why);
    yuchang_dis();
  };
  if (typed.empty()) return refuse("消耗精力填写不为空!");
  if (globe::utf16_length(typed) >= 5) return refuse("消耗精力填写太长!");
  // Text that is no number leaves the line out.
  const auto parsed = globe::try_parse_int(typed);
  if (!parsed) return;
  const int c = *parsed;
  if (c < 10) return refuse("消耗精力值不低于10!");
  if (c > 1000) return refuse("消耗精力值太大!");
  if (c != 10 && L < free_amount_rod_level) return refuse("消耗精力值请填10!");
  if (energy_count() < c) return refuse("精力不够啊!");

  globe::add_wupin(energy, -c, 0);
  caption(arry_but2[slot::but2::fishing_cast])->value = "开始钓鱼";
  std::string catches;
  // Every roll sees the same line: the longer it was out, the more fish got
  // away, and the deeper it sank, the more deep-water fish bit.
  const int away = n - steps_per_rod_level * L;
  const int hold = away <= 0 ? line_steps : line_steps - away;
  for (int i = 0; i < c; ++i) {
    const int r = platform::random::range(1, line_steps + 1);
    if (r > hold) {
      catches += "[空军]";
    } else {
      const int a = platform::random::range(0, 4);
      const int depth = platform::random::range(1, deep_water + 1);
      const int kind = n >= deep_water && depth <= n - deep_water ? a + 4 : a;
      std::string& count = fish_count(static_cast<std::size_t>(kind));
      if (const std::int32_t held = globe::zint(count); held < std::numeric_limits<std::int32_t>::max())
        count = globe::intzstring(held + 1);  // a count at the end of its range stays there
      catches += "[" + fish_name(static_cast<std::size_t>(kind)) + "]";
    }
    if (i == 4) catches += "\n";
  }
  arry_text[slot::text::fishing_catches]->value = catches;

  if (L <= last_rod_level_with_experience) {
    int e = globe::zint(d.yugan_jy) + c / 2;
    const int threshold = globe::zint(globe::yugan_jy.at(static_cast<std::size_t>(L)));
    if (e >= threshold) {
      L += 1;
      e -= threshold;
    }
    d.yugan_level = globe::intzstring(L);
    d.yugan_jy = globe::intzstring(e);
  }
  CanvasGroup_dis(arry_but2[slot::but2::fishing_catch_panel], 1);
  yuchang_dis();
  JsonSaveLoadModule::SaveData();
}

void zhuye::yu_click(int sz) {
  yu_int = sz;
  CanvasGroup_dis(arry_but2[slot::but2::fish_sale_panel], 1);
}

void zhuye::maiyu() {
  const auto k = static_cast<std::size_t>(yu_int);
  const std::string& typed = arry_Input[slot::input::fish_sale_amount]->value;
  if (typed.empty()) return text_dis_f("出售数量不为空!");
  if (globe::utf16_length(typed) >= 6) return text_dis_f("出售数量太长!");
  const auto parsed = globe::try_parse_int(typed);
  if (!parsed) return;
  const int a = *parsed;
  const int h = globe::zint(fish_count(k));
  if (a <= 0) return text_dis_f("鱼的数量不对!");
  if (h < a) return text_dis_f("鱼的数量不够啊!");
  const bool shallow = k <= 3;
  if (a == 1 && shallow) {
    text_dis_f("浅水鱼不能卖一条!");
    yuchang_dis();
    return;
  }
  // Shallow-water fish fetch half a point of energy each, deep-water fish a whole one.
  const int gain = shallow ? a / 2 : a;
  if (past_count_cap({{energy, gain}})) return;
  globe::add_wupin(energy, gain, 0);
  fish_count(k) = globe::intzstring(h - a);
  text_dis_f("出售成功!");
  JsonSaveLoadModule::SaveData();
  yuchang_dis();
  yugang_dis();
  CanvasGroup_dis(arry_but2[slot::but2::fish_sale_panel], 0);
}

void zhuye::yugang_dis() {
  const dang& d = globe::cundang_data;
  for (std::size_t i = 0; i < globe::list_button_yugang.size() && i < globe::yu_name.size(); ++i) {
    const auto texts = globe::list_button_yugang[i]->owner().get_in_children<platform::text>();
    texts.at(0)->value = fish_name(i);
    texts.at(1)->value = "X" + fish_count(i);
    globe::list_button_yugang[i]->owner().set_spoken(fish_name(i) + " X" + fish_count(i));
  }

  const auto k = static_cast<std::size_t>(yugang_int);
  const int L = globe::zint(d.yu_level.at(k));
  std::string detail = std::string(yugang_name[k]) + ":+" + globe::intzstring(yugang_step[k] * L) + "%\n\n";
  detail += "升级" + std::string(yugang_name[k]) + "需要:";
  for (std::size_t j = 0; j < 3; ++j)
    detail += fish_name(needed_kind(k, j)) + "X" + globe::intzstring(L + 1) + (j < 2 ? "," : ".");
  arry_text[slot::text::fish_bonus_detail]->value = detail;

  const auto bonus_buttons = arry_image[slot::image::fish_bonuses]->owner().get_in_children<platform::button>();
  for (std::size_t i = 0; i < bonus_buttons.size() && i < yugang_name.size(); ++i)
    caption(bonus_buttons[i])->value = std::string(yugang_name[i]) + " Lv:" + d.yu_level.at(i);
}

void zhuye::yu_shengji() {
  dang& d = globe::cundang_data;
  const auto k = static_cast<std::size_t>(yugang_int);
  const int need = globe::zint(d.yu_level.at(k)) + 1;
  for (std::size_t j = 0; j < 3; ++j) {
    const std::size_t kind = needed_kind(k, j);
    if (globe::zint(fish_count(kind)) < need) return text_dis_f(fish_name(kind) + "不够啊!");
  }
  for (std::size_t j = 0; j < 3; ++j) {
    std::string& count = fish_count(needed_kind(k, j));
    count = globe::intzstring(globe::zint(count) - need);
  }
  d.yu_level.at(k) = globe::intzstring(need);
  yugang_dis();
  JsonSaveLoadModule::SaveData();
}
