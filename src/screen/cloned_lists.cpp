// The list entries cloned at start-up: equipment bag, achievements, guild
// members, pets, divine arts, rankings, fish tanks, duel slots, the
// mystic-stone shop, wenyao cards and the skill buttons.
#include <string>

#include "content/items.h"
#include "content/pets.h"
#include "content/reincarnation.h"
#include "content/shops.h"
#include "content/wenyao.h"
#include "platform/log.h"
#include "screen/child_controls.h"
#include "screen/globe_screen.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"

namespace {
// Clones the template n times under the parent and returns the clones' buttons.
std::vector<platform::button*> clone_list(platform::button* templ, platform::node* parent, std::size_t n) {
  std::vector<platform::button*> out;
  for (std::size_t i = 0; i < n; ++i) out.push_back(templ->owner().clone_under(*parent).get<platform::button>());
  return out;
}

// The button a tap on entry i reaches: the clone's own, or its second one.
platform::button* tap_target(platform::button* entry, bool second) {
  return second ? entry->owner().get_in_children<platform::button>().at(1) : entry;
}

// Each entry's tap (on the entry, or on its second button) plays the click
// and hands the entry's index to the handler.
void on_each_tap(zhuye& z, const std::vector<platform::button*>& entries, void (zhuye::*handler)(int),
                 bool second = false) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    tap_target(entries[i], second)->add_listener([&z, handler, i] {
      z.anniu->play();
      (z.*handler)(static_cast<int>(i));
    });
}

// Rankings: the first three rows show medals, the others their number.
void number_ranking_rows(const std::vector<platform::button*>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    platform::button* row = rows[i];
    if (i < 3) {
      text_of(row, 1)->owner().set_active(false);
      image_of(row, 2)->sprite = "Icon_no" + std::to_string(i + 1);
    } else {
      image_of(row, 2)->owner().set_active(false);
      text_of(row, 1)->owner().set_active(true);
      text_of(row, 1)->value = std::to_string(i + 1);
    }
  }
}

// Each mystic-stone good shows its item's picture and name.
void label_mystic_goods(const std::vector<platform::button*>& goods) {
  for (std::size_t i = 0; i < goods.size(); ++i) {
    const int kind = globe::shangdian_wid[i];
    image_of(goods[i], 1)->sprite = "wid" + std::to_string(kind);
    text_of(goods[i], 0)->value = globe::wupin_gouzao_sz.at(static_cast<std::size_t>(kind)).name;
  }
}

// Wenyao cards, tinted by rarity, named by kind and rarity, with the count held.
void paint_wenyao_cards(const std::vector<platform::button*>& cards) {
  static constexpr platform::color rarity_tint[] = {{178 / 255.0f, 178 / 255.0f, 178 / 255.0f, 1},
                                                    {141 / 255.0f, 181 / 255.0f, 124 / 255.0f, 1},
                                                    {123 / 255.0f, 180 / 255.0f, 175 / 255.0f, 1},
                                                    {178 / 255.0f, 123 / 255.0f, 180 / 255.0f, 1}};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    platform::button* card = cards[i];
    image_of(card, 0)->tint = rarity_tint[i / 7];
    text_of(card, 0)->value = std::string(globe::wy_name[i % 7]) + std::string(globe::wy_level[i / 7]);
    text_of(card, 1)->value = "X" + globe::cundang_data.wenyao.at(i).sz;
  }
}
}  // namespace

// One button per reincarnation skill; the save's skill list has an entry for each.
void zhuye::make_skill_buttons() {
  auto& skills = globe::cundang_data.jineng;
  for (std::size_t i = 0; i < globe::jineng_name.size(); ++i) {
    if (skills.size() <= i) skills.push_back(ssz{.sz = "0"});
    platform::button* b = arry_but2[slot::but2::skill_entry]
                              ->owner()
                              .clone_under(*funqin_sz[slot::parent::skill_buttons])
                              .get<platform::button>();
    image_of(b, 1)->sprite = "jn" + std::to_string(i);
    b->add_listener([this, i] {
      anniu->play();
      jineng_xq(static_cast<int>(i));
    });
    list_button_jn.push_back(b);
  }
  platform::log::info("skills: " + std::to_string(skills.size()));
}

void zhuye::make_cloned_lists() {
  list_button_zhuangbei = clone_list(arry_but[slot::but::equipment_entry], funqin_sz[slot::parent::equipment_bag], 120);
  on_each_tap(*this, list_button_zhuangbei, &zhuye::zhuangbei_click);

  list_button_chengjiu =
      clone_list(arry_but[slot::but::achievement_entry], funqin_sz[slot::parent::achievement_rows], 42);
  on_each_tap(*this, list_button_chengjiu, &zhuye::chengjiu_click, true);

  // The guild page clones more member rows when the guild outgrows these.
  list_button_chengyuan =
      clone_list(arry_but[slot::but::guild_member_entry], funqin_sz[slot::parent::guild_members], 3);
  on_each_tap(*this, list_button_chengyuan, &zhuye::jiegu_click, true);

  list_button_chongwu =
      clone_list(arry_but[slot::but::pet_entry], funqin_sz[slot::parent::pet_rows], globe::chongwu_name.size());
  for (std::size_t i = 0; i < list_button_chongwu.size(); ++i)
    image_of(list_button_chongwu[i], 2)->sprite = "cw" + std::to_string(i);
  on_each_tap(*this, list_button_chongwu, &zhuye::chongwu_click);

  list_button_shentong =
      clone_list(arry_but[slot::but::divine_art_entry], funqin_sz[slot::parent::divine_art_rows], 40);
  on_each_tap(*this, list_button_shentong, &zhuye::shentong_click);

  globe::list_button_paihang =
      clone_list(arry_but2[slot::but2::ranking_entry], funqin_sz[slot::parent::ranking_rows], 15);
  number_ranking_rows(globe::list_button_paihang);

  globe::list_button_yugang = clone_list(arry_but2[slot::but2::fish_tank_entry],
                                         funqin_sz[slot::parent::fish_tank_rows], globe::cundang_data.yu_sz.size());
  on_each_tap(*this, globe::list_button_yugang, &zhuye::yu_click);

  list_button_pk = clone_list(arry_but2[slot::but2::duel_slot_entry], funqin_sz[slot::parent::duel_slots], 8);
  on_each_tap(*this, list_button_pk, &zhuye::pk_click);

  list_button_sd = clone_list(arry_but2[slot::but2::mystic_good_entry], funqin_sz[slot::parent::mystic_goods],
                              globe::shangdian_wid.size());
  label_mystic_goods(list_button_sd);
  on_each_tap(*this, list_button_sd, &zhuye::sd_click);

  // The temple rows were made with the controls; their floors come from the save.
  draw_temple_rows();

  list_button_wenyao = clone_list(arry_but2[slot::but2::wenyao_card_entry], funqin_sz[slot::parent::wenyao_cards],
                                  static_cast<std::size_t>(globe::wy_int_max));
  paint_wenyao_cards(list_button_wenyao);
  on_each_tap(*this, list_button_wenyao, &zhuye::wenyao_click);
}

// The buttons found under fixed images, and the five sword buttons.
void zhuye::bind_indexed_buttons() {
  const auto buttons_under = [](platform::image* holder) {
    return holder->owner().get_in_children<platform::button>();
  };
  const auto goods = buttons_under(arry_image[slot::image::resource_goods]);
  for (std::size_t i = 0; i < goods.size() && i < 8; ++i)
    goods[i]->add_listener([this, i] {
      anniu->play();
      ziyuan_dis(static_cast<int>(i));
    });
  const auto fish = buttons_under(arry_image[slot::image::fish_bonuses]);
  for (std::size_t i = 0; i < fish.size() && i < 7; ++i)
    fish[i]->add_listener([this, i] {
      anniu->play();
      yugang_int = static_cast<int>(i);
      yugang_dis();
    });
  const auto soul = buttons_under(arry_image[slot::image::soul_bonuses]);
  for (std::size_t i = 0; i < soul.size() && i < 8; ++i)
    soul[i]->add_listener([this, i] {
      anniu->play();
      hundian_int = static_cast<int>(i);
      wuhun_dis();
    });
  // The synthesis buttons are offset by one: the first button under the page gets no
  // handler here. They play no click sound.
  const auto synthesis = buttons_under(arry_image[slot::image::page_divine_arts]);
  for (std::size_t i = 1; i < synthesis.size() && i <= 6; ++i)
    synthesis[i]->add_listener([this, i] { shentong_hc(static_cast<int>(i) - 1); });
  for (int i = 0; i < 5; ++i)
    arry_but2[slot::but2::swords.at(static_cast<std::size_t>(i))]->add_listener([this, i] {
      anniu->play();
      sword_detail(i);
    });
}

void zhuye::sword_detail(int i) {
  static constexpr const char* effect[] = {"强击", "强血", "强防", "强速", "抗暴"};
  const std::string& L = globe::cundang_data.xianjian.at(static_cast<std::size_t>(i));
  arry_text[slot::text::sword_name]->value = std::string(globe::xianjian_name[static_cast<std::size_t>(i)]);
  xianjian_int = i;
  arry_text[slot::text::sword_detail]->value = "当前等级" + L + " " + effect[i] + ":+" + L + "%\n\n升级仙剑需要碎片:" +
                                               std::to_string(5000 * static_cast<long long>(globe::zint(L)) + 5000);
  CanvasGroup_dis(arry_but2[slot::but2::sword_panel], 1);
}
