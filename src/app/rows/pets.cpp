// The pets page, the pet chest and what opens over it: the drawn pet beside
// the owned one, the chest odds by quality, an owned pet's detail.
#include "content/pets.h"

#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "pets_controls", "features", "宠物"},

  // The pet chest, opened by the egg button; over it open the drawn pet beside
  // the owned one of its kind, the chest odds by quality and an owned pet's
  // detail. A pet card shows its picture in image 3, its stat in text 0, its
  // effects in texts 1 and 2 and its quality in text 3.
  {"arry_but", slot::but::pet_chest_open, kind::button, "pet_chest_open", "page_pets", "宠物蛋", true, "宠物蛋"},
  {"arry_but", slot::but::pet_totals, kind::button, "pet_totals", "page_pets", "宠物总属性", true, "", 8},
  {"arry_but2", slot::but2::pet_chest_panel, kind::button, "pet_chest_panel", "pets_controls", "宠物蛋面板", false, ""},
  {"arry_text", slot::text::pet_chest_level, kind::text, "pet_chest_level", "pet_chest_panel", "宝箱等级"},
  {"arry_text", slot::text::pet_chest_experience, kind::text, "pet_chest_experience", "pet_chest_panel", "宝箱经验"},
  {"arry_image", slot::image::pet_chest_bar, kind::bar, "pet_chest_bar", "pet_chest_panel", "宝箱经验条"},
  {"arry_but2", slot::but2::pet_chest_one, kind::button, "pet_chest_one", "pet_chest_panel", "单抽宠物蛋", true, "单抽宠物蛋"},
  {"arry_but2", slot::but2::pet_chest_ten, kind::button, "pet_chest_ten", "pet_chest_panel", "十连宠物蛋", true, "十连宠物蛋"},
  {"arry_but", slot::but::pet_odds, kind::button, "pet_odds", "pet_chest_panel", "宠物蛋几率", true, "宠物蛋几率"},
  {"arry_but2", slot::but2::pet_level_refresh, kind::hidden_button, "pet_level_refresh", "pet_chest_panel", "刷新宠物等级", false, "刷新宠物等级"},
  {"arry_but", slot::but::pet_choice, kind::button, "pet_choice", "pets_controls", "待选宠物", false, ""},
  {"arry_but", slot::but::pet_pending_card, kind::button, "pet_pending_card", "pet_choice", "新宠物", true, "", 4, 3},
  {"arry_but", slot::but::pet_owned_card, kind::button, "pet_owned_card", "pet_choice", "已有宠物", true, "", 4, 3},
  {"arry_but", slot::but::pet_accept, kind::button, "pet_accept", "pet_choice", "收下宠物", true, "收下宠物"},
  {"arry_but", slot::but::pet_give_up, kind::button, "pet_give_up", "pet_choice", "放弃宠物", true, "放弃宠物"},
  {"arry_but", slot::but::pet_odds_panel, kind::button, "pet_odds_panel", "pets_controls", "宠物蛋几率面板", false, ""},
  {"arry_text", slot::text::pet_odds_now, kind::text, "pet_odds_now", "pet_odds_panel", "当前等级"},
  {"arry_text", slot::text::pet_odds_next, kind::text, "pet_odds_next", "pet_odds_panel", "下一等级"},
  {"arry_but", slot::but::pet_detail, kind::button, "pet_detail", "pets_controls", "宠物详情", false, ""},
  {"arry_but", slot::but::pet_detail_card, kind::button, "pet_detail_card", "pet_detail", "宠物", true, "", 4, 3},
  {"funqin_sz", slot::parent::pet_rows, kind::parent, "pet_rows", "page_pets", "宠物"},
  {"arry_but", slot::but::pet_entry, kind::list_template, "pet_entry", "templates", "宠物", true, "", 2, 2},
  {"", 0, kind::image_panel, "pet_entry_locked", "pet_entry", "未拥有"},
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
  {"pet_pending_card", box(20, 20, 310, 620)},
  {"pet_owned_card", box(350, 20, 310, 620)},
  {"pet_accept", box(60, 668, 240, 64)},
  {"pet_give_up", box(380, 668, 240, 64)},
  {"pet_odds_panel", middle(680, 760)},
  {"pet_odds_now", box(180, 20, 230, 40)},
  {"pet_odds_next", box(420, 20, 240, 40)},
  {"pet_detail", middle(400, 700)},
  {"pet_detail_card", box(20, 20, 360, 660)},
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

// The chest odds of one quality: a line under the two column captions, its
// name first, then the odds at the chest's level and at the next.
void quality_odds(made_table& t, std::size_t quality) {
  const std::string node = "pet_odds_" + std::to_string(quality);
  const char* n = t.keep(node);
  const char* now = t.keep(node + "_now");
  const char* next = t.keep(node + "_next");
  const char* name = table_text(globe::chongwu_pz_name.at(quality));
  t.add(row{"arry_text", static_cast<int>(slot::text::pet_odds[quality]), kind::text, n, "pet_odds_panel",
            t.keep(name + std::string("几率")), true, name});
  t.add(row{"", 0, kind::text, now, n, "当前等级"});
  t.add(row{"", 0, kind::text, next, n, "下一等级"});
  t.add(place{n, box(20, 70 + 74 * static_cast<float>(quality), 640, 66)});
  t.add(place{now, box(160, 0, 230, 66)});
  t.add(place{next, box(400, 0, 240, 66)});
}

made_table make() {
  made_table t({rows, places});
  for (std::size_t quality = 0; quality < slot::text::pet_odds.size(); ++quality) quality_odds(t, quality);
  pet_card_places(t, "pet_pending_card", 310);
  pet_card_places(t, "pet_owned_card", 310);
  pet_card_places(t, "pet_detail_card", 360);
  return t;
}
}  // namespace

table pets() {
  static const made_table t = make();
  return t;
}

}  // namespace app::scene_rows
