// The wenyao panel: 28 cards in seven kinds and four rarities, won only ten at
// a time for wenyao coins. The draw level, raised by drawing, sets the rarity
// odds; the bonuses of the cards are applied by the experience and stat rules.
#include "content/wenyao.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "content/items.h"
#include "platform/random.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/experience.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/save_files.h"

namespace {

constexpr std::int64_t ten_draw_price = 80;
constexpr int draw_experience = 10;
constexpr int kinds = 7;

// Grey, green, teal and purple, by rarity.
constexpr platform::color rarity_colour[] = {{0.69803923f, 0.69803923f, 0.69803923f, 1},
                                             {0.5529412f, 0.70980394f, 0.4862745f, 1},
                                             {0.48235294f, 0.7058824f, 0.6862745f, 1},
                                             {0.69803923f, 0.48235294f, 0.7058824f, 1}};

std::string coins() { return globe::cundang_data.wupin.wp_sz.at(globe::wupin_id::wenyaobi).count; }

}  // namespace

// The panel opens only after the second reincarnation.
void zhuye::open_wenyao() {
  if (globe::zint(globe::cundang_data.lunhui_cs) < 2) return text_dis_f("需要2次轮回!");
  CanvasGroup_dis(arry_but2[slot::but2::wenyao_panel], 1);
  wenyao_dis();
}

void zhuye::wenyao_dis() {
  const dang& d = globe::cundang_data;
  for (std::size_t i = 0; i < list_button_wenyao.size(); ++i)
    list_button_wenyao[i]->owner().get_in_children<platform::text>().at(1)->value = "X" + d.wenyao.at(i).sz;
  const std::int32_t L = globe::zint(d.wenyao_level);
  const std::int32_t X = globe::zint(d.wenyao_jy);
  const int need = globe::wenyao_jy.at(static_cast<std::size_t>(L));
  platform::node& level_line = arry_image[slot::image::wenyao_level]->owner();
  level_line.get_in_children<platform::text>().at(0)->value =
      "连抽等级:" + globe::intzstring(L) + " 经验:" + globe::intzstring(X) + "/" + globe::intzstring(need);
  level_line.get_in_children<platform::image>().at(1)->owner().xform().local_scale = {
      static_cast<float>(X) / static_cast<float>(need), 1, 1};
  arry_text[slot::text::wenyao_coins]->value = "文耀币:" + coins();
}

void zhuye::wenyao_click(int sz) {
  const auto i = static_cast<std::size_t>(sz);
  arry_but2[slot::but2::wenyao_detail]->owner().get_in_children<platform::text>().at(1)->value =
      std::string(globe::wy_name.at(i % kinds)) + ":+" +
      globe::intzstring(globe::ret_wenyao_level(globe::zint(globe::cundang_data.wenyao.at(i).sz)));
  CanvasGroup_dis(arry_but2[slot::but2::wenyao_detail], 1);
}

void zhuye::wenyao_10() {
  dang& d = globe::cundang_data;
  if (globe::zlong(coins()) < ten_draw_price) return text_dis_f("文耀币不够啊！");
  globe::add_wupin(globe::wupin_id::wenyaobi, -ten_draw_price, 0);
  const std::int32_t L = globe::zint(d.wenyao_level);
  std::int32_t X = globe::zint(d.wenyao_jy);
  const auto& odds = globe::wenyao_gl.at(static_cast<std::size_t>(L));

  platform::node& result = arry_but2[slot::but2::wenyao_results]->owner();
  const auto names = result.get_in_children<platform::text>();
  const auto tiles = result.get_in_children<platform::image>();
  for (std::size_t b = 0; b < 10; ++b) {
    const int k = platform::random::range(0, kinds);
    const int roll = platform::random::range(0, 100);
    // Rarity r when the roll falls below the chances of rarities 0..r together.
    int rarity = 0;
    for (int bound = odds[0]; rarity < 3 && roll >= bound; bound += odds[static_cast<std::size_t>(rarity)]) ++rarity;
    ssz& card = d.wenyao.at(static_cast<std::size_t>(k + kinds * rarity));
    card.sz = globe::intzstring(globe::zint(card.sz) + 1);
    tiles.at(b + 1)->tint = rarity_colour[rarity];
    names.at(b)->value = std::string(globe::wy_name[static_cast<std::size_t>(k)]);
  }

  // At most one level a ten-draw.
  X += draw_experience;
  const int need = globe::wenyao_jy.at(static_cast<std::size_t>(L));
  if (X >= need) {
    d.wenyao_level = globe::intzstring(L + 1);
    X -= need;
  }
  d.wenyao_jy = globe::intzstring(X);

  wenyao_dis();
  CanvasGroup_dis(arry_but2[slot::but2::wenyao_results], 1);
  JsonSaveLoadModule::SaveData();
}
