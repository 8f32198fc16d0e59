// The pet screen: the chest draws paid in crystal, the pending pet kept or
// discarded, the pets' level refresh, the pet list, a pet's detail and the
// chest odds.
#include "state/pet_chest.h"

#include <cstdint>
#include <string>

#include "content/items.h"
#include "content/pets.h"
#include "content/progression.h"
#include "platform/log.h"
#include "platform/random.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/pet_totals.h"
#include "state/save_files.h"

namespace {

constexpr int crystal = globe::wupin_id::shuijing;
constexpr int single_price = 100;
constexpr int ten_price = 1000;

// "水晶不足!"
constexpr const char* too_few_crystals_text = "WQsmZAjipw8jOScVYEoiFQ==";

const std::string& crystal_count() { return globe::cundang_data.wupin.wp_sz.at(crystal).count; }

std::size_t owned_pets() { return globe::cundang_data.chongwu_sz.size(); }

// A pet card: image 3 the pet's picture, text 0 its flat stat, texts 1 and 2
// its effects, text 3 its quality. The kind decides picture, stat and strength.
void draw_card(platform::button* card, const chongwu& pet, std::size_t kind) {
  const auto texts = card->owner().get_in_children<platform::text>();
  card->owner().get_in_children<platform::image>().at(3)->sprite = "cw" + std::to_string(kind);
  texts.at(0)->value =
      std::string(globe::xishu_name[kind % 4]) + ":+" + globe::longzstring(globe::pet_flat_value(kind, pet.level));
  const auto pz = static_cast<std::size_t>(globe::zint(pet.pz));
  texts.at(3)->value = "[" + std::string(globe::chongwu_pz_name.at(pz)) + "]";
  texts.at(1)->value = "";
  texts.at(2)->value = "";
  for (std::size_t i = 0; i < pet.texiao.size() && i < 2; ++i)
    texts.at(i + 1)->value =
        std::string(globe::chongwu_texiao.at(static_cast<std::size_t>(globe::zint(pet.texiao[i].tx)))) + ":+" +
        globe::intzstring(globe::zint(pet.pz) + 1) + "%";
}

}  // namespace

void zhuye::chongwu_dis() {
  const dang& d = globe::cundang_data;
  // Slots past the owned pets carry the not-owned overlay.
  for (std::size_t i = 0; i < list_button_chongwu.size(); ++i) {
    CanvasGroup_image_dis(list_button_chongwu[i]->owner().get_in_children<platform::image>().at(3),
                          i >= owned_pets() ? 1 : 0);
    // A tile shows its pet by its picture: a screen reader says the pet's name.
    const std::string name = i < globe::chongwu_name.size() ? std::string(globe::chongwu_name[i]) : "宠物";
    list_button_chongwu[i]->owner().set_spoken(i >= owned_pets() ? name + " 未拥有" : name);
  }

  const int c = globe::zint(d.dan_level);
  const std::string_view need = globe::chongwu_jy_need.at(static_cast<std::size_t>(c));
  arry_text[slot::text::pet_chest_level]->value = "宝箱等级:" + globe::intzstring(c + 1);
  arry_text[slot::text::pet_chest_experience]->value = " 经验:" + d.chongwu_jy + "/" + std::string(need);
  arry_image[slot::image::pet_chest_bar]->owner().xform().local_scale.x =
      globe::zfloat(d.chongwu_jy) / globe::zfloat(need);

  arry_but[slot::but::pet_chest_open]->owner().get_in_children<platform::text>().at(0)->value =
      "100/" + globe::int_str(crystal_count());
  arry_text[slot::text::pet_odds_now]->value = "当前等级:" + globe::intzstring(c + 1);
  arry_text[slot::text::pet_odds_next]->value = "下一等级:" + globe::intzstring(c + 2);
  // Refreshing the pets' levels opens from chest level 20 on.
  CanvasGroup_dis(arry_but2[slot::but2::pet_level_refresh], c > 18 ? 1 : 0);
}

void zhuye::chongwu_dan() {
  dang& d = globe::cundang_data;
  // A pet already waits: the draw only shows it again, free.
  if (d.chongwu_xz == "1") return chongwu_Xz_dis();
  if (globe::zint(crystal_count()) < single_price) return text_dis_f2(too_few_crystals_text);
  globe::add_wupin(crystal, -single_price, 1);

  d.ls_chongwu = chongwu{};
  chongwu& pet = d.ls_chongwu;
  const int c = globe::zint(d.dan_level);
  const globe::pet_draw draw = globe::draw_pet_quality(c, globe::zint(globe::chongwu_sx.yisheng));
  globe::add_chest_experience(d, draw.experience);

  // Two effects with chance 1/5, one with 2/5, none with 2/5.
  const int f = platform::random::range(0, 2);
  const int h = platform::random::range(0, 5);
  const int effects = h == 0 ? 2 : f == 0 ? 1 : 0;
  // The kinds the chest held before this draw's level-up.
  const int kind = platform::random::range(0, c + 1);
  for (int i = 0; i < effects; ++i)
    pet.texiao.push_back(c_texiao{.tx = globe::intzstring(platform::random::range(0, 7))});
  pet.level = d.lunhui_cs != "0" ? "210" : d.juse.level;
  pet.pz = globe::intzstring(draw.quality);
  pet.sty = globe::intzstring(kind);

  d.chongwu_xz = "1";
  JsonSaveLoadModule::SaveData();
  chongwu_Xz_dis();
  chongwu_dis();
}

void zhuye::chongwu_10() {
  dang& d = globe::cundang_data;
  if (globe::zint(crystal_count()) < ten_price) return text_dis_f2(too_few_crystals_text);
  globe::add_wupin(crystal, -ten_price, 1);
  const int c = globe::zint(d.dan_level);
  const int yisheng = globe::zint(globe::chongwu_sx.yisheng);
  int gained = 0;
  for (int i = 0; i < 10; ++i) gained += globe::draw_pet_quality(c, yisheng).experience;
  // Ten draws together rise one chest level at most.
  globe::add_chest_experience(d, gained);
  JsonSaveLoadModule::SaveData();
  chongwu_dis();
  text_dis_f("获得器灵经验:+" + globe::intzstring(gained));
}

void zhuye::chongwu_Xz_dis() {
  const dang& d = globe::cundang_data;
  if (d.chongwu_xz != "1") return;
  const auto k = static_cast<std::size_t>(globe::zint(d.ls_chongwu.sty));
  draw_card(arry_but[slot::but::pet_pending_card], d.ls_chongwu, k);
  if (k < owned_pets()) {
    draw_card(arry_but[slot::but::pet_owned_card], d.chongwu_sz[k], k);
    CanvasGroup_dis(arry_but[slot::but::pet_owned_card], 1);
  } else {
    CanvasGroup_dis(arry_but[slot::but::pet_owned_card], 0);
  }
  CanvasGroup_dis(arry_but[slot::but::pet_choice], 1);
}

void zhuye::chongwu_xz() {
  dang& d = globe::cundang_data;
  if (d.chongwu_xz != "1") return;
  const auto k = static_cast<std::size_t>(globe::zint(d.ls_chongwu.sty));
  chongwu kept = d.ls_chongwu;
  if (k < owned_pets()) {
    d.chongwu_sz[k] = std::move(kept);
  } else {
    // A kind past the owned ones still takes the next place in the list, and
    // a pet's place is its kind: it is kept as the kind of that place.
    kept.sty = globe::intzstring(static_cast<std::int32_t>(owned_pets()));
    d.chongwu_sz.push_back(std::move(kept));
  }
  chongwu_shuxing_dis();
  chongwu_fq();
  chongwu_dis();
  JsonSaveLoadModule::SaveData();
}

void zhuye::chongwu_fq() {
  globe::cundang_data.chongwu_xz = "0";
  CanvasGroup_dis(arry_but[slot::but::pet_choice], 0);
}

void zhuye::chongwu_sx_shuaxing() {
  dang& d = globe::cundang_data;
  const std::string level = globe::refreshed_pet_level(d.juse.level, globe::zint(d.lunhui_cs));
  for (chongwu& pet : d.chongwu_sz) pet.level = level;
  platform::log::info("pet level refreshed: " + level);
  // The totals keep the old levels until the next kept pet or the next start.
  text_dis_f("更新成功!");
  JsonSaveLoadModule::SaveData();
  chongwu_dis();
}

void zhuye::chongwu_click(int sz) {
  if (sz < 0 || static_cast<std::size_t>(sz) >= owned_pets()) return;
  const auto i = static_cast<std::size_t>(sz);
  draw_card(arry_but[slot::but::pet_detail_card], globe::cundang_data.chongwu_sz[i], i);
  CanvasGroup_dis(arry_but[slot::but::pet_detail], 1);
}

void zhuye::xiandan_xq() {
  const auto c = static_cast<std::size_t>(globe::zint(globe::cundang_data.dan_level));
  const auto& now = globe::chongwu_pz_gl.at(c);
  const auto& next = globe::chongwu_pz_gl.at(c + 1);
  for (std::size_t q = 0; q < now.size(); ++q) {
    const auto texts = arry_text[slot::text::pet_odds.at(q)]->owner().get_in_children<platform::text>();
    texts.at(1)->value = globe::intzstring(globe::zint(now[q]) / 10) + "%";
    texts.at(2)->value = globe::intzstring(globe::zint(next[q]) / 10) + "%";
  }
}
