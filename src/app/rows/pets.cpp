// The pets page, the pet chest and what opens over it: the drawn pet beside
// the owned one, the chest odds by quality, an owned pet's detail,
// the totals of every pet.
#include "content/pets.h"

#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {.what = kind::panel, .name = "pets_controls", .parent = "features", .label = "宠物"},

  // The pet chest, opened by the egg button; over it open the drawn pet beside
  // the owned one of its kind, the chest odds by quality and an owned pet's
  // detail. A pet card shows its picture in image 3, its stat in text 0, its
  // effects in texts 1 and 2 and its quality in text 3.
  {.slot = slot::but::pet_chest_open, .what = kind::button, .name = "pet_chest_open", .parent = "page_pets", .label = "宠物蛋", .text = "宠物蛋"},
  {.slot = slot::but::pet_totals, .what = kind::button, .name = "pet_totals", .parent = "page_pets", .label = "宠物总属性", .child_texts = 8},
  {.slot = slot::but2::pet_chest_panel, .what = kind::button, .name = "pet_chest_panel", .parent = "pets_controls", .label = "宠物蛋面板", .shown = false},
  {.slot = slot::text::pet_chest_level, .what = kind::text, .name = "pet_chest_level", .parent = "pet_chest_panel", .label = "宝箱等级"},
  {.slot = slot::text::pet_chest_experience, .what = kind::text, .name = "pet_chest_experience", .parent = "pet_chest_panel", .label = "宝箱经验"},
  {.slot = slot::image::pet_chest_bar, .what = kind::bar, .name = "pet_chest_bar", .parent = "pet_chest_panel", .label = "宝箱经验条"},
  {.slot = slot::but2::pet_chest_one, .what = kind::button, .name = "pet_chest_one", .parent = "pet_chest_panel", .label = "单抽宠物蛋", .text = "单抽宠物蛋"},
  {.slot = slot::but2::pet_chest_ten, .what = kind::button, .name = "pet_chest_ten", .parent = "pet_chest_panel", .label = "十连宠物蛋", .text = "十连宠物蛋"},
  {.slot = slot::but::pet_odds, .what = kind::button, .name = "pet_odds", .parent = "pet_chest_panel", .label = "宠物蛋几率", .text = "宠物蛋几率"},
  {.slot = slot::but2::pet_level_refresh, .what = kind::hidden_button, .name = "pet_level_refresh", .parent = "pet_chest_panel", .label = "刷新宠物等级", .shown = false, .text = "刷新宠物等级"},
  {.slot = slot::but::pet_choice, .what = kind::button, .name = "pet_choice", .parent = "pets_controls", .label = "待选宠物", .shown = false},
  {.slot = slot::but::pet_pending_card, .what = kind::button, .name = "pet_pending_card", .parent = "pet_choice", .label = "新宠物", .child_texts = 4, .child_images = 3},
  {.slot = slot::but::pet_owned_card, .what = kind::button, .name = "pet_owned_card", .parent = "pet_choice", .label = "已有宠物", .child_texts = 4, .child_images = 3},
  {.slot = slot::but::pet_accept, .what = kind::button, .name = "pet_accept", .parent = "pet_choice", .label = "收下宠物", .text = "收下宠物"},
  {.slot = slot::but::pet_give_up, .what = kind::button, .name = "pet_give_up", .parent = "pet_choice", .label = "放弃宠物", .text = "放弃宠物"},
  {.slot = slot::but::pet_odds_panel, .what = kind::button, .name = "pet_odds_panel", .parent = "pets_controls", .label = "宠物蛋几率面板", .shown = false},
  {.slot = slot::text::pet_odds_now, .what = kind::text, .name = "pet_odds_now", .parent = "pet_odds_panel", .label = "当前等级"},
  {.slot = slot::text::pet_odds_next, .what = kind::text, .name = "pet_odds_next", .parent = "pet_odds_panel", .label = "下一等级"},
  {.slot = slot::but::pet_detail, .what = kind::button, .name = "pet_detail", .parent = "pets_controls", .label = "宠物详情", .shown = false},
  {.slot = slot::but::pet_detail_card, .what = kind::button, .name = "pet_detail_card", .parent = "pet_detail", .label = "宠物", .child_texts = 4, .child_images = 3},
  {.slot = slot::parent::pet_rows, .what = kind::parent, .name = "pet_rows", .parent = "page_pets", .label = "宠物"},
  {.slot = slot::but::pet_entry, .what = kind::list_template, .name = "pet_entry", .parent = "templates", .label = "宠物", .child_texts = 2, .child_images = 2},
  {.what = kind::image_panel, .name = "pet_entry_locked", .parent = "pet_entry", .label = "未拥有"},
  // The totals of every pet owned, opened from the pets page over the whole screen.
  {.slot = slot::but::pet_totals_detail, .what = kind::button, .name = "pet_totals_detail", .parent = "", .label = "宠物属性详情", .shown = false, .child_texts = 11},
};

const place places[] = {
  // The pets page: the egg and the pets' totals over the grid of pets.
  {"pet_chest_open", box(12, 8, 200, 112)},
  {"pet_totals", box(224, 8, 484, 112), grid(242, 28, 2, 0)},
  {"pet_rows", down_to(12, 130, 696, 8), grid(166, 204, 4)},
  {"pet_entry/picture0", box(23, 8, 120, 120)},
  {"pet_entry/picture1", box(23, 8, 120, 120)},
  {"pet_entry_locked", box(23, 8, 120, 120)},
  {"pet_entry/line0", box(4, 132, 158, 34)},
  {"pet_entry/line1", box(4, 166, 158, 34)},
  {"pet_entry/action", box(0, 0, 0, 0)},
  {"pet_chest_panel", middle(640, 420)},
  {"pet_chest_level", box(24, 24, 592, 40)},
  {"pet_chest_experience", box(24, 70, 592, 36)},
  {"pet_chest_bar", box(24, 112, 592, 24)},
  {"pet_chest_one", box(24, 168, 280, 64)},
  {"pet_chest_ten", box(336, 168, 280, 64)},
  {"pet_odds", box(24, 256, 280, 60)},
  {"pet_level_refresh", box(336, 256, 280, 60)},
  {"pet_choice", middle(680, 760)},
  // The drawn pet over the owned one of its kind, each as wide as the panel: alone, it still fills it.
  {"pet_pending_card", box(20, 28, 640, 300)},
  {"pet_owned_card", box(20, 344, 640, 300)},
  {"pet_accept", box(60, 668, 240, 64)},
  {"pet_give_up", box(380, 668, 240, 64)},
  {"pet_odds_panel", middle(680, 760)},
  {"pet_odds_now", box(180, 20, 230, 40)},
  {"pet_odds_next", box(420, 20, 240, 40)},
  {"pet_detail", middle(400, 700)},
  {"pet_detail_card", box(20, 20, 360, 660)},
  {"pet_totals_detail", middle(640, 660), row_list(52, 6)},
};
// clang-format on

// A pet card: its picture in the third of its three images, over its four
// lines (stat, two effects, quality), all as wide as the card.
void pet_card_places(made_table& t, const std::string& card, float w) {
  for (int k = 0; k < 3; ++k)
    t.add(place{t.keep(card + "/picture" + std::to_string(k)), box((w - 160) / 2, 12, 160, 160)});
  for (int k = 0; k < 4; ++k)
    t.add(place{t.keep(card + "/line" + std::to_string(k)), box(12, 184 + 104 * static_cast<float>(k), w - 24, 96)});
}
// A wide pet card: its picture on the left, its four lines beside it.
void wide_pet_card_places(made_table& t, const std::string& card) {
  for (int k = 0; k < 3; ++k) t.add(place{t.keep(card + "/picture" + std::to_string(k)), box(20, 50, 200, 200)});
  for (int k = 0; k < 4; ++k)
    t.add(place{t.keep(card + "/line" + std::to_string(k)), box(240, 16 + 68 * static_cast<float>(k), 388, 64)});
}

// The chest odds of one quality: a line under the two column captions, its
// name first, then the odds at the chest's level and at the next.
void quality_odds(made_table& t, std::size_t quality) {
  const std::string node = "pet_odds_" + std::to_string(quality);
  const char* n = t.keep(node);
  const char* now = t.keep(node + "_now");
  const char* next = t.keep(node + "_next");
  const char* name = table_text(globe::chongwu_pz_name.at(quality));
  t.add(row{.slot = slot::text::pet_odds[quality],
            .what = kind::text,
            .name = n,
            .parent = "pet_odds_panel",
            .label = t.keep(name + std::string("几率")),
            .text = name});
  t.add(row{.what = kind::text, .name = now, .parent = n, .label = "当前等级"});
  t.add(row{.what = kind::text, .name = next, .parent = n, .label = "下一等级"});
  t.add(place{n, box(20, 70 + 74 * static_cast<float>(quality), 640, 66)});
  t.add(place{now, box(160, 0, 230, 66)});
  t.add(place{next, box(400, 0, 240, 66)});
}

made_table make() {
  made_table t({rows, places});
  for (std::size_t quality = 0; quality < slot::text::pet_odds.size(); ++quality) quality_odds(t, quality);
  wide_pet_card_places(t, "pet_pending_card");
  wide_pet_card_places(t, "pet_owned_card");
  pet_card_places(t, "pet_detail_card", 360);
  return t;
}
}  // namespace

table pets() {
  static const made_table t = make();
  return t;
}

}  // namespace app::scene_rows
