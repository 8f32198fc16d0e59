// The equipment tab: the bag of up to 120 items and the four worn-slot boxes,
// the detail panel that sets the tapped item beside the one worn in its slot,
// and what the player does to that item: wear or take off, enhance, reroll its
// effects, lock, raise a forged set piece, and sell the whole bag at once.
#include "content/equipment.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/items.h"
#include "content/progression.h"
#include "platform/random.h"
#include "screen/child_controls.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/experience.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/progress.h"
#include "state/save_files.h"

namespace {

// A forged set piece carries this level instead of a character level.
constexpr std::int32_t set_piece_level = 210;
constexpr std::int64_t reroll_cost = 2000;
constexpr std::int64_t set_piece_price = 400;  // reincarnation fragments

// Labels of the main stat of slots 0..3, in the order of xishu.
constexpr std::array<const char*, 4> main_stat_label = {"攻击:", "血量:", "防御:", "速度:"};
constexpr const char* empty_effect_line = "<color=#6C6C6C>此条特效为空\n</color>";
constexpr std::size_t effect_lines = 4;

std::vector<zhuangbei>& bag() { return globe::cundang_data.zhuangbei.zb_sz; }

// The level tier: set pieces stay 210, every other level rounds down to tens.
std::int32_t tier(const zhuangbei& z) { return globe::zint(z.level) / 10 * 10; }

std::size_t slot_of(const zhuangbei& z) { return static_cast<std::size_t>(globe::zint(z.sty)); }

// An item's name as its detail titles it (its level's name and its slot's); 装备 for one out of the tables.
std::string item_name(const zhuangbei& z) {
  const auto level = static_cast<std::size_t>(globe::zint(z.level) / 10);
  const std::size_t s = slot_of(z);
  if (level >= globe::wuqi_name_sz.size() || s >= globe::wuqi_buwei_name.size()) return "装备";
  return std::string(globe::wuqi_name_sz[level]) + std::string(globe::wuqi_buwei_name[s]);
}

// A stat coefficient as equipment uses it: its whole sixth.
std::int64_t coefficient(std::size_t k) { return globe::zint(globe::xishu.at(k)) / 6; }

// Stats are 32-bit numbers that wrap, as the rest of the rules count them.
std::string stat_text(std::int64_t v) { return globe::intzstring(static_cast<std::int32_t>(v)); }

// The value of the item's main stat before any enhancement.
std::int64_t main_value(const zhuangbei& z) {
  return (std::int64_t{tier(z)} + 5) * (std::int64_t{globe::zint(z.pz)} + 1) * coefficient(slot_of(z));
}

// Picture number: 11 for set pieces, one per tier below 100, 10 from 100 on.
int picture_number(std::int32_t level) {
  if (level >= set_piece_level && level <= set_piece_level + 9) return 11;
  if (level < 100) return level / 10 + 1;
  return 10;
}

std::string picture_of(const zhuangbei& z) {
  return "zb/" + std::string(globe::wuqi_pic_sz.at(slot_of(z))) + std::to_string(picture_number(globe::zint(z.level)));
}

std::string frame_of(const zhuangbei& z) { return "pz" + std::to_string(globe::zint(z.pz) + 1); }

// The six lines of an item card (child texts 1..6): the slot's main stat, the
// four stats, then one line per effect and a blank line for each missing one.
void draw_card(platform::text* card, const zhuangbei& z) {
  const auto lines = card->owner().get_in_children<platform::text>();
  lines.at(1)->value = main_stat_label.at(slot_of(z)) + globe::longzstring(main_value(z));
  lines.at(2)->value = "血量:" + z.hp;
  lines.at(3)->value = "攻击:" + z.atk;
  lines.at(4)->value = "防御:" + z.def;
  lines.at(5)->value = "速度:" + z.sudu;
  std::string effects;
  for (std::size_t k = 0; k < effect_lines; ++k)
    effects +=
        k < z.texiao.size()
            ? std::string(globe::zhuangbei_texiao.at(static_cast<std::size_t>(globe::zint(z.texiao[k].sz)))) + "\n"
            : empty_effect_line;
  lines.at(6)->value = effects;
}

// The card of a slot with nothing worn in it.
void draw_empty_card(platform::text* card, std::size_t slot) {
  const auto lines = card->owner().get_in_children<platform::text>();
  lines.at(1)->value = std::string(main_stat_label.at(slot)) + "空";
  lines.at(2)->value = "血量:空";
  lines.at(3)->value = "攻击:空";
  lines.at(4)->value = "防御:空";
  lines.at(5)->value = "速度:空";
  std::string effects;
  for (std::size_t k = 0; k < effect_lines; ++k) effects += empty_effect_line;
  lines.at(6)->value = effects;
}

// How often an item may be enhanced: by its tier, and past it by the level once
// the player has reincarnated.
std::int32_t enhance_cap(const zhuangbei& z) {
  const dang& d = globe::cundang_data;
  const std::int32_t t = tier(z);
  const std::int32_t lunhui = globe::zint(d.lunhui_cs);
  const std::int32_t L = globe::zint(d.juse.level);
  std::int32_t b = 0;
  if (t >= 40) b = 1;
  if (t >= 60) b = 2;
  if (t >= 80) b = 3;
  if (t >= 90) b = (t - 80) / 10 + 3;
  if (lunhui >= 1) b = L / 30 + 16;
  if (lunhui >= 2) b = L / 40 + 23;
  return b + 3;
}

std::int32_t count_of(int kind) {
  return globe::zint(globe::cundang_data.wupin.wp_sz.at(static_cast<std::size_t>(kind)).count);
}

}  // namespace

int zhuye::Compare_zhuangbei(const zhuangbei& x, const zhuangbei& y) {
  const auto keys = [](const zhuangbei& z) {
    return std::array<std::int32_t, 3>{globe::zint(z.shiyong), globe::zint(z.level) / 10, globe::zint(z.pz)};
  };
  const auto a = keys(x);
  const auto b = keys(y);
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k] != b[k]) return a[k] < b[k] ? -1 : 1;
  return 0;
}

void zhuye::zhuangbei_dis() {
  // Stable, so that equal items keep their places and the detail panel reopened
  // after an enhancement shows the same item. Items gained since the last
  // sort (drops, a forged piece) may move ahead of the item on show: the
  // detail then follows it to its new place and closes, so that no operation
  // acts on whatever came to stand at the old one.
  std::vector<std::size_t> order(bag().size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [](std::size_t x, std::size_t y) { return Compare_zhuangbei(bag()[y], bag()[x]) < 0; });
  std::vector<zhuangbei> sorted;
  sorted.reserve(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    sorted.push_back(std::move(bag()[order[i]]));
    if (static_cast<int>(order[i]) == int_zhuangbei && static_cast<int>(i) != int_zhuangbei) {
      int_zhuangbei = static_cast<int>(i);
      CanvasGroup_dis(arry_but[slot::but::equipment_detail], 0);
    }
  }
  bag() = std::move(sorted);
  chuanxie_sz.fill(-1);

  for (std::size_t i = 0; i < list_button_zhuangbei.size(); ++i) {
    platform::button* b = list_button_zhuangbei[i];
    if (i >= bag().size()) {
      b->owner().set_spoken("空");
      image_of(b, 0)->sprite = "pz0";
      CanvasGroup_image_dis(image_of(b, 2), 0);
      for (std::size_t k = 0; k < 3; ++k) text_of(b, k)->value = "";
      continue;
    }
    const zhuangbei& z = bag()[i];
    const bool worn = z.shiyong == "1";
    image_of(b, 0)->sprite = frame_of(z);
    image_of(b, 2)->sprite = picture_of(z);
    CanvasGroup_image_dis(image_of(b, 2), 1);
    text_of(b, 0)->value = worn ? "穿" : "";
    text_of(b, 1)->value = "+" + z.qianghua;
    text_of(b, 2)->value = z.suo == "0" ? "" : "锁";
    // The tile shows the item by its picture only: a screen reader says its name and marks.
    b->owner().set_spoken(item_name(z) + " +" + z.qianghua + (worn ? " 已穿戴" : "") + (z.suo == "0" ? "" : " 已锁定"));
    if (!worn) continue;
    const std::size_t s = slot_of(z);
    chuanxie_sz.at(s) = static_cast<int>(i);
    platform::button* box = arry_but[slot::but::worn.at(s)];
    image_of(box, 0)->sprite = frame_of(z);
    image_of(box, 2)->sprite = picture_of(z);
    CanvasGroup_image_dis(image_of(box, 2), 1);
    text_of(box, 0)->value = "+" + z.qianghua;
  }
  for (std::size_t s = 0; s < chuanxie_sz.size(); ++s) {
    if (chuanxie_sz[s] != -1) continue;
    platform::button* box = arry_but[slot::but::worn.at(s)];
    image_of(box, 0)->sprite = "pz0";
    CanvasGroup_image_dis(image_of(box, 2), 0);
    text_of(box, 0)->value = "";
  }
}

zhuangbei* zhuye::detail_item() {
  if (int_zhuangbei >= 0 && static_cast<std::size_t>(int_zhuangbei) < bag().size())
    return &bag()[static_cast<std::size_t>(int_zhuangbei)];
  CanvasGroup_dis(arry_but[slot::but::equipment_detail], 0);
  return nullptr;
}

void zhuye::zhuangbei_click(int sz) {
  if (sz < 0 || sz >= static_cast<int>(bag().size())) return;
  int_zhuangbei = sz;
  CanvasGroup_dis(arry_but[slot::but::equipment_detail], 1);

  const zhuangbei& z = bag()[static_cast<std::size_t>(sz)];
  const std::int32_t level = globe::zint(z.level);
  const std::size_t s = slot_of(z);
  arry_text[slot::text::equipment_title]->value =
      std::string(globe::wuqi_name_sz.at(static_cast<std::size_t>(level / 10))) +
      std::string(globe::wuqi_buwei_name.at(s)) + "<color=#689D3F>(+" + z.qianghua +
      ")</color> Lv:" + std::to_string(tier(z) + 5) +
      " 品质:" + std::string(globe::wuqi_pz_name.at(static_cast<std::size_t>(globe::zint(z.pz))));
  draw_card(arry_text[slot::text::equipment_selected_card], z);
  // The worn item of the same slot may be the selected item itself.
  if (const int worn = chuanxie_sz.at(s); worn != -1)
    draw_card(arry_text[slot::text::equipment_worn_card], bag().at(static_cast<std::size_t>(worn)));
  else
    draw_empty_card(arry_text[slot::text::equipment_worn_card], s);

  if (level == set_piece_level) {
    const std::int64_t lh = globe::zint(z.lh_level);
    arry_text[slot::text::set_level]->value =
        "轮回套装等级:" + z.lh_level + "(升级需要" + globe::longzstring(lh * 10 + 500) + "碎片)";
    arry_text[slot::text::set_health]->value = "轮回之血:+" + globe::longzstring(lh * 120);
    arry_text[slot::text::set_power]->value = "轮回之力:+" + globe::longzstring(lh * 40);
    CanvasGroup_dis(arry_but2[slot::but2::reincarnation_set], 1);
  } else {
    CanvasGroup_dis(arry_but2[slot::but2::reincarnation_set], 0);
  }
}

void zhuye::zhuangbei_chuan_xie() {
  zhuangbei* const shown = detail_item();
  if (!shown) return;
  zhuangbei& z = *shown;
  if (z.shiyong == "1") {
    z.shiyong = "0";
  } else {
    z.shiyong = "1";
    z.suo = "1";  // what is worn cannot be sold by mistake
    if (const int old = chuanxie_sz.at(slot_of(z)); old != -1) bag().at(static_cast<std::size_t>(old)).shiyong = "0";
  }
  zhuangbei_dis();
  CanvasGroup_dis(arry_but[slot::but::equipment_detail], 0);
  globe::jy_dis();
  JsonSaveLoadModule::SaveData();
  globe::renwu_act(globe::renwu_event::equipment_worn_or_removed, -1);
}

void zhuye::qianghua() {
  zhuangbei* const shown = detail_item();
  if (!shown) return;
  zhuangbei& z = *shown;
  if (z.shiyong != "1") return text_dis_f("穿戴好的装备再来强化!");
  // The task counts the attempt, even one refused below.
  globe::renwu_act(globe::renwu_event::enhance_tapped, -1);
  const std::int32_t cap = enhance_cap(z);
  if (globe::zint(z.qianghua) >= cap) return text_dis_f("当前装备只能强化" + std::to_string(cap) + "次!");
  if (count_of(globe::wupin_id::qianghuashi) <= 0) return text_dis_f("强化石不够啊!");

  globe::add_wupin(globe::wupin_id::qianghuashi, -1, 1);
  JsonSaveLoadModule::SaveData();
  const std::int32_t q = globe::zint(z.qianghua) + 1;
  z.qianghua = globe::intzstring(q);
  // Every enhancement counts as one more quality step on all four stats.
  const std::int64_t v = (std::int64_t{tier(z)} + 5) * (std::int64_t{globe::zint(z.pz)} + q + 1);
  z.hp = stat_text(v * coefficient(1));
  z.atk = stat_text(v * coefficient(0));
  z.def = stat_text(v * coefficient(2));
  z.sudu = stat_text(v * coefficient(3));
  JsonSaveLoadModule::SaveData();
  zhuangbei_dis();
  zhuangbei_click(int_zhuangbei);
  text_dis_f("强化成功!");
}

void zhuye::xilian() {
  zhuangbei* const shown = detail_item();
  if (!shown) return;
  zhuangbei& z = *shown;
  if (z.shiyong != "1") return text_dis_f("穿戴好的装备再来洗练!");
  if (z.suo == "1") return text_dis_f("改装备锁定啦,不能洗练!");
  if (count_of(globe::wupin_id::jinbi) < reroll_cost) return text_dis_f("金币不够啊!");

  globe::add_wupin(globe::wupin_id::jinbi, -reroll_cost, 1);
  z.texiao.clear();
  // Ever harder rolls; the first that fails ends the chain. Each effect draws
  // its kind right after the roll that granted it.
  constexpr int effect_kinds = 4;
  for (int odds = 2; odds <= 5; ++odds) {
    if (platform::random::range(0, odds) != 0) break;
    z.texiao.push_back(::texiao{.sz = globe::intzstring(platform::random::range(0, effect_kinds))});
  }
  // A lucky reroll is locked at once, so the next one cannot throw it away.
  if (z.texiao.size() >= 3) z.suo = "1";
  zhuangbei_click(int_zhuangbei);
  text_dis_f("洗练完毕!");
  JsonSaveLoadModule::SaveData();
}

void zhuye::suoding() {
  zhuangbei* const shown = detail_item();
  if (!shown) return;
  zhuangbei& z = *shown;
  if (z.suo == "0") {
    z.suo = "1";
    text_dis_f("锁定成功!");
  } else {
    z.suo = "0";
    text_dis_f("解锁成功!");
  }
  zhuangbei_dis();
  CanvasGroup_dis(arry_but[slot::but::equipment_detail], 0);
  JsonSaveLoadModule::SaveData();
}

void zhuye::taozhuang_sj() {
  zhuangbei* const shown = detail_item();
  if (!shown) return;
  zhuangbei& z = *shown;
  if (globe::zint(z.level) != set_piece_level) return text_dis_f("非套装不能升级!");
  const std::int64_t lh = globe::zint(z.lh_level);
  const std::int64_t cost = lh * 10 + 500;
  if (count_of(globe::wupin_id::lunhui_suipian) < cost) return text_dis_f("碎片不够啊!");

  globe::add_wupin(globe::wupin_id::lunhui_suipian, -cost, 0);
  z.lh_level = globe::longzstring(lh + 1);
  text_dis_f("升级成功!");
  zhuangbei_click(int_zhuangbei);
  JsonSaveLoadModule::SaveData();
}

void zhuye::zhuangbei_cs() {
  std::int64_t gold = 0;
  std::int64_t fragments = 0;
  const auto for_sale = [](const zhuangbei& z) { return z.shiyong != "1" && z.suo != "1"; };
  for (const zhuangbei& z : bag()) {
    if (!for_sale(z)) continue;
    if (globe::zint(z.level) == set_piece_level)
      fragments += set_piece_price;
    else
      gold += std::int64_t{globe::zint(z.pz)} * 100 + 200;
  }
  if (past_count_cap({{globe::wupin_id::jinbi, gold}, {globe::wupin_id::lunhui_suipian, fragments}})) {
    CanvasGroup_dis(arry_but[slot::but::bulk_sale_panel], 0);
    return;
  }
  std::erase_if(bag(), for_sale);
  if (gold == 0 && fragments == 0) {
    text_dis_f("没有需要出售的装备.");
  } else {
    globe::add_wupin(globe::wupin_id::jinbi, gold, 0);
    globe::add_wupin(globe::wupin_id::lunhui_suipian, fragments, 0);
    JsonSaveLoadModule::SaveData();
    zhuangbei_dis();
    CanvasGroup_dis(arry_but[slot::but::equipment_detail], 0);  // the bag shrank and moved under the detail
    text_dis_f("出售成功,获得金币:" + globe::longzstring(gold) +
               (fragments > 0 ? ",获得轮回碎片:" + globe::longzstring(fragments) : ""));
  }
  CanvasGroup_dis(arry_but[slot::but::bulk_sale_panel], 0);
}
