// The shops of the main screen: potions and elite-mode time for gold, the
// resource shop (packs and three permanent privileges) for tokens, and the
// mystic-stone shop. Every purchase checks the typed amount and the price
// first, changes the counts, says so and saves.
#include "content/shops.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/items.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/save_files.h"

namespace {

using namespace globe::wupin_id;

// "金币不够,买不了这么多血瓶!"
constexpr const char* potion_gold_short_text = "bCiTc2rCBQlLNZIiUguTDRuYJM128AWJ2yO6oAdk3SAt37X7B5qrviVxWXik8GqG";
// "购买成功,东西已放进包裹!"
constexpr const char* bought_text = "ZOIuWSs4jO9bx3fo8odM9UUhEWYx3eRfTiNDG75jrx+8rniuATpzXXZ1swLoSnSy";
// "粉钻不够啊!"
constexpr const char* tokens_short_text = "qJCsZC3Pp5xAbTJdRnEstdYUUoyVwtbpd2CVaEWSuzQ=";
// "首充礼包已经领过了!"
constexpr const char* first_pack_owned_text = "q8aV4VPJeYfp9wKxdIvTt21Txl8ysWlB0Du0wBToY3c=";
// "已经有免广告卡了!"
constexpr const char* ad_card_owned_text = "cirm+bPTkIKF55B4ltqQZIFhegGeh8VNb74/R9OGTjw=";
// "已经有永久月卡了!"
constexpr const char* permanent_card_owned_text = "Le2+fyfyOCCHwzeStSEUh8nZ+g8ZShKDOUe4GHAY1j8=";

// Said when what is bought would pass the largest count an item can hold.
constexpr const char* count_cap_text = "数量超出上限!";

constexpr std::int64_t potion_price = 100;           // gold per potion
constexpr std::int64_t elite_second_price = 50;      // gold per elite second
constexpr std::int64_t least_elite_seconds = 600;    // per purchase
constexpr std::int64_t elite_seconds_a_day = 10800;  // three hours

// The goods of the resource shop in button order; the price is in tokens.
struct resource_good {
  const char* name;
  const char* first_line;  // the soul-stone pack's line is made with its amount
  int price;
};
constexpr std::array<resource_good, 8> resource_goods = {{
    {"首充礼包", "首充可以获得1w水晶", 6},
    {"免广告卡", "免广告卡可以永久免广告", 40},
    {"永久月卡", "永久月卡可以获得挂机双倍金币以及每天多看2个广告", 50},
    {"金币礼包", "金币礼包可以获得280w金币", 50},
    {"水晶礼包", "水晶礼包可以获得10w水晶", 100},
    {"功德礼包", "功德礼包可以获得2500功德", 100},
    {"建造礼包", "建造礼包可以获得150个建造石", 50},
    {"魂石礼包", "", 100},
}};
constexpr int soul_pack = 7;

std::int64_t count_of(int kind) {
  return globe::zint(globe::cundang_data.wupin.wp_sz.at(static_cast<std::size_t>(kind)).count);
}

// The soul-stone pack grows with the best flawless stage, the eighth soul-hall
// bonus and the guild grade; taken in 32 bits as the phone build did.
std::int32_t soul_pack_stones() {
  const dang& d = globe::cundang_data;
  const std::int64_t s = std::int64_t{globe::zint(d.juse.jy_dan)} *
                         (std::int64_t{globe::zint(d.hun_level.at(7))} + globe::zint(d.gonghui.pz) + 100) * 1000;
  return static_cast<std::int32_t>(s);
}

std::string description_of(int i) {
  const resource_good& g = resource_goods.at(static_cast<std::size_t>(i));
  const std::string first =
      i == soul_pack ? "魂石礼包可以获得" + globe::intzstring(soul_pack_stones()) + "(离线地图*灵魂加成*100*1000)个魂石"
                     : g.first_line;
  return first + "\n\n需要" + std::to_string(g.price) + "粉钻";
}

// What a resource-shop good adds, as (item kind, amount); the privileges add none.
std::vector<std::pair<int, std::int64_t>> grant_of(int i) {
  switch (i) {
    case 0:
      return {{shuijing, 10000}};
    case 3:
      return {{jinbi, 3000000}};  // more than the 280w the description promises
    case 4:
      return {{shuijing, 100000}};
    case 5:
      return {{gongde, 2500}};
    case 6:
      return {{jianzaoshi, 150}};
    case soul_pack:
      return {{hunshi, soul_pack_stones()}};
    default:
      return {};
  }
}

}  // namespace

bool zhuye::past_count_cap(std::initializer_list<std::pair<int, std::int64_t>> gains) {
  for (const auto& [kind, gain] : gains)
    if (!globe::wupin_fits(kind, gain)) {
      text_dis_f(count_cap_text);
      return true;
    }
  return false;
}

void zhuye::xueping_goumai() {
  const std::string& typed = arry_Input[slot::input::potion_count_input]->value;
  if (typed.empty()) return text_dis_f("数量不为空!");
  if (globe::utf16_length(typed) > 5) return text_dis_f("太多了!");
  // The field takes digits only; any other text is a wrong count as well.
  const auto n = globe::try_parse_int(typed);
  if (!n || *n <= 0) return text_dis_f("数量不对啊!");
  const std::int64_t cost = potion_price * *n;
  if (count_of(jinbi) < cost) return text_dis_f2(potion_gold_short_text);
  if (past_count_cap({{xueping, *n}})) return;

  globe::add_wupin(jinbi, -cost, 1);
  globe::add_wupin(xueping, *n, 1);
  text_dis_f2(bought_text);
  JsonSaveLoadModule::SaveData();
}

void zhuye::goumai_jytime() {
  dang& d = globe::cundang_data;
  const std::string& typed = arry_Input[slot::input::elite_seconds_input]->value;
  if (typed.empty()) return text_dis_f("输入的时间不为空!");
  if (globe::utf16_length(typed) > 5) return text_dis_f("输入的时间太大了!");
  // The field takes digits only; any other text is refused as too short a time.
  const std::int64_t s = globe::try_parse_long(typed).value_or(0);
  if (s < least_elite_seconds) return text_dis_f("最少买600秒!");
  if (globe::zint(d.jy_time) > 0) return text_dis_f("精英时间还没结束,等等!");
  if (s + globe::zint(d.gm_jy_time) > elite_seconds_a_day) return text_dis_f("一天最多3小时啊!");
  if (count_of(jinbi) < elite_second_price * s) return text_dis_f("金币不够啊!");

  globe::add_wupin(jinbi, -elite_second_price * s, 1);
  d.jy_time = globe::longzstring(s);
  d.gm_jy_time = globe::longzstring(globe::zint(d.gm_jy_time) + s);
  text_dis_f("购买成功!");
  JsonSaveLoadModule::SaveData();
}

void zhuye::shangdian_dis() {
  const dang& d = globe::cundang_data;
  CanvasGroup_image_dis(arry_image[slot::image::resource_goods], 1);
  // The soul-stone pack is for players who reached level 60 or reincarnated.
  const bool soul_pack_open = globe::zint(d.juse.level) >= 60 || d.lunhui_cs != "0";
  const auto goods = arry_image[slot::image::resource_goods]->owner().get_in_children<platform::button>();
  CanvasGroup_dis(goods.at(soul_pack), soul_pack_open ? 1 : 0);
}

void zhuye::ziyuan_dis(int sz) {
  zhifu_int = sz;
  arry_text[slot::text::resource_good_name]->value = resource_goods.at(static_cast<std::size_t>(sz)).name;
  arry_text[slot::text::resource_good_description]->value = description_of(sz);
  CanvasGroup_dis(arry_but2[slot::but2::resource_good_panel], 1);
}

void zhuye::shangdian_click() {
  dang& d = globe::cundang_data;
  const int i = zhifu_int;
  const resource_good& good = resource_goods.at(static_cast<std::size_t>(i));
  if (count_of(daibi) < good.price) return text_dis_f2(tokens_short_text);
  if (i == 0 && d.shouchong == "1") return text_dis_f2(first_pack_owned_text);
  // "2" is the card too, with the doubled drop chance of a paying player.
  if (i == 1 && globe::zint(d.juse.tequan) > 0) return text_dis_f2(ad_card_owned_text);
  if (i == 2 && d.yongjiuka == "1") return text_dis_f2(permanent_card_owned_text);
  const auto grant = grant_of(i);
  for (const auto& [kind, gain] : grant)
    if (past_count_cap({{kind, gain}})) return;

  globe::add_wupin(daibi, -good.price, 0);
  // Gold and crystal have a counter on the screen that is redrawn.
  for (const auto& [kind, gain] : grant) globe::add_wupin(kind, gain, kind == jinbi || kind == shuijing ? 1 : 0);
  if (i == 0) d.shouchong = "1";
  if (i == 1) d.juse.tequan = "1";
  if (i == 2) d.yongjiuka = "1";
  text_dis_f2(bought_text);
  CanvasGroup_dis(arry_but2[slot::but2::resource_good_panel], 0);
  JsonSaveLoadModule::SaveData();
}

void zhuye::sd_click(int sz) {
  sd_int = sz;
  const auto i = static_cast<std::size_t>(sz);
  const wupin_gouzao& item = globe::wupin_gouzao_sz.at(static_cast<std::size_t>(globe::shangdian_wid.at(i)));
  arry_text[slot::text::mystic_good_line]->value =
      "1个玄石购买" + std::to_string(globe::shangdian_bili.at(i)) + "个" + item.name;
  CanvasGroup_dis(arry_but2[slot::but2::mystic_good_detail], 1);
}

void zhuye::sd_goumai() {
  const std::string& typed = arry_Input[slot::input::mystic_stones_input]->value;
  if (typed.empty()) return text_dis_f("购买数量不为空!");
  if (globe::utf16_length(typed) > 8) return text_dis_f("购买数量太长!");
  // The field takes digits only; any other text is a wrong amount as well.
  const auto n = globe::try_parse_int(typed);
  if (!n || *n <= 0) return text_dis_f("购买的数量不对!");
  if (count_of(xuanshi) < *n) return text_dis_f("玄石不够啊!");
  const auto i = static_cast<std::size_t>(sd_int);
  // In 64 bits: a large stock of stones times 1000 passes the 32-bit range.
  const std::int64_t gain = std::int64_t{*n} * globe::shangdian_bili.at(i);
  if (past_count_cap({{globe::shangdian_wid.at(i), gain}})) return;

  globe::add_wupin(globe::shangdian_wid.at(i), gain, 0);
  globe::add_wupin(xuanshi, -*n, 0);
  text_dis_f("购买成功!");
  JsonSaveLoadModule::SaveData();
}
