// The equipment page and its panels: the four worn slots and the bag of
// 120 under them, the detail of one piece beside what is worn in its slot,
// the reincarnation set, bulk sale and the strengthening help.
#include "content/equipment.h"

#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// The worn slots' node names, worn_<part>, in the order of slot::but::worn.
constexpr const char* worn_parts[] = {"weapon", "helm", "armour", "boots"};
static_assert(std::size(worn_parts) == slot::but::worn.size());

// The lines of an equipment card, one a stat.
constexpr const char* card_lines[] = {"主属性", "血量", "攻击", "防御", "速度", "特效"};

// clang-format off
const row detail_rows[] = {
  {.what = kind::panel, .name = "equipment_controls", .parent = "features", .label = "装备"},
  {.slot = slot::but::equipment_detail, .what = kind::button, .name = "equipment_detail", .parent = "equipment_controls", .label = "装备详情", .shown = false},
  {.slot = slot::text::equipment_title, .what = kind::text, .name = "equipment_title", .parent = "equipment_detail", .label = "装备名称"},
};

// What can be done to the piece shown, the reincarnation set, bulk sale and the strengthening help.
const row action_rows[] = {
  {.slot = slot::but2::reincarnation_set, .what = kind::hidden_button, .name = "reincarnation_set", .parent = "equipment_detail", .label = "轮回套装", .shown = false},
  {.slot = slot::text::set_level, .what = kind::text, .name = "set_level", .parent = "reincarnation_set", .label = "套装等级"},
  {.slot = slot::text::set_health, .what = kind::text, .name = "set_health", .parent = "reincarnation_set", .label = "轮回之血"},
  {.slot = slot::text::set_power, .what = kind::text, .name = "set_power", .parent = "reincarnation_set", .label = "轮回之力"},
  {.slot = slot::but::wear_or_remove, .what = kind::button, .name = "wear_or_remove", .parent = "equipment_detail", .label = "穿戴/卸下", .text = "穿戴/卸下"},
  {.slot = slot::but::bulk_sale, .what = kind::button, .name = "bulk_sale", .parent = "page_equipment", .label = "批量出售", .text = "批量出售"},
  {.slot = slot::but::bulk_sale_panel, .what = kind::button, .name = "bulk_sale_panel", .parent = "equipment_controls", .label = "批量出售面板", .shown = false},
  {.what = kind::text, .name = "sale_words", .parent = "bulk_sale_panel", .label = "批量出售说明",
   .text = "批量出售\n\n卖掉背包里所有没穿戴、没锁定的装备:普通装备按品质换成金币,轮回套装每件换400轮回碎片。\n"
   "点击空白处关闭。"},
  {.slot = slot::but::sell_unlocked, .what = kind::button, .name = "sell_unlocked", .parent = "bulk_sale_panel", .label = "出售全部未锁装备", .text = "出售全部未锁装备"},
  {.slot = slot::but::strengthen_help, .what = kind::button, .name = "strengthen_help", .parent = "page_equipment", .label = "强化说明", .text = "强化说明"},
  {.slot = slot::but::strengthen_help_panel, .what = kind::button, .name = "strengthen_help_panel", .parent = "equipment_controls", .label = "强化说明面板", .shown = false,
   .text = "强化说明\n\n只有穿在身上的装备才能强化,每次消耗一颗强化石,必定成功。每强化一次,装备的血量、攻击、"
   "防御和速度都按品质高一级重新计算。\n\n强化次数有上限:40级以下的装备3次,40级起4次,60级起5次,"
   "80级起6次,90级起每高10级多1次;轮回之后,上限随角色等级继续提高。\n\n点击本说明关闭。"},
  {.slot = slot::but::strengthen, .what = kind::button, .name = "strengthen", .parent = "equipment_detail", .label = "强化", .text = "强化"},
  {.slot = slot::but::lock_toggle, .what = kind::button, .name = "lock_toggle", .parent = "equipment_detail", .label = "锁定/解锁", .text = "锁定/解锁"},
  {.slot = slot::but::reroll, .what = kind::button, .name = "reroll", .parent = "equipment_detail", .label = "洗练", .text = "洗练"},
  {.slot = slot::but2::set_upgrade, .what = kind::button, .name = "set_upgrade", .parent = "equipment_detail", .label = "套装升级", .text = "套装升级"},
};

// The bag cloned at start-up (under the worn slots on the page) and the template of a bag entry.
const row bag_rows[] = {
  {.slot = slot::parent::equipment_bag, .what = kind::parent, .name = "equipment_bag", .parent = "page_equipment", .label = "装备背包"},
  {.slot = slot::but::equipment_entry, .what = kind::button, .name = "equipment_entry", .parent = "templates", .label = "装备"},
  {.what = kind::image, .name = "equipment_entry_frame", .parent = "equipment_entry", .label = "品质框"},
  {.what = kind::image, .name = "equipment_entry_back", .parent = "equipment_entry", .label = "底色"},
  {.what = kind::image_panel, .name = "equipment_entry_icon", .parent = "equipment_entry", .label = "装备图标", .shown = false},
  {.what = kind::text, .name = "equipment_entry_worn", .parent = "equipment_entry", .label = "穿戴"},
  {.what = kind::text, .name = "equipment_entry_enhanced", .parent = "equipment_entry", .label = "强化次数"},
  {.what = kind::text, .name = "equipment_entry_lock", .parent = "equipment_entry", .label = "锁定"},
};

const place places[] = {
  // The equipment page: the four worn slots, the bag of 120 below them.
  {"bulk_sale", box(468, 8, 240, 48)},
  {"strengthen_help", box(468, 64, 240, 48)},
  {"equipment_bag", down_to(12, 122, 696, 8), grid(110, 110, 6, 7)},
  // A bag tile's marks sit in its corners, clear of the icon between them.
  {"equipment_entry_icon", box(28, 28, 54, 54)},
  {"equipment_entry_worn", box(0, 0, 34, 28)},
  {"equipment_entry_lock", box(76, 0, 34, 28)},
  {"equipment_entry_enhanced", box(46, 82, 64, 28)},

  {"equipment_detail", middle(680, 760)},
  {"equipment_title", box(20, 16, 640, 60)},
  {"reincarnation_set", box(20, 508, 640, 124), row_list(38, 4)},
  {"wear_or_remove", box(20, 648, 120, 60)},
  {"strengthen", box(150, 648, 120, 60)},
  {"lock_toggle", box(280, 648, 120, 60)},
  {"reroll", box(410, 648, 120, 60)},
  {"set_upgrade", box(540, 648, 120, 60)},

  {"bulk_sale_panel", middle(560, 380)},
  {"sale_words", box(24, 20, 512, 230)},
  {"sell_unlocked", box(100, 280, 360, 64)},
  {"strengthen_help_panel", middle(620, 600)},
};
// clang-format on

// One of the detail's two columns under its caption, the piece chosen or what
// is worn in its slot: a card of its stats, one a line, the last (the
// effects) the tallest.
void comparison_card(made_table& t, slot::text_slot card, const std::string& part, const char* caption, float left) {
  const char* caption_node = t.keep("equipment_" + part + "_caption");
  const std::string card_node = "equipment_" + part + "_card";
  const char* n = t.keep(card_node);
  t.add(row{.what = kind::text, .name = caption_node, .parent = "equipment_detail", .label = caption, .text = caption});
  t.add(row{.slot = card, .what = kind::text, .name = n, .parent = "equipment_detail", .label = caption});
  const char* last_line = nullptr;  // the effects, the tallest
  for (std::size_t k = 0; k < std::size(card_lines); ++k) {
    last_line = t.keep(card_node + "_line" + std::to_string(k + 1));
    t.add(row{.what = kind::text, .name = last_line, .parent = n, .label = card_lines[k]});
  }
  t.add(place{caption_node, box(left, 80, 310, 36)});
  t.add(place{n, box(left, 120, 310, 380), row_list(40, 4)});
  t.add(place{last_line, box(0, 220, 310, 160)});
}

// One worn slot on the equipment page: its button and, over it, the quality
// frame, the ground, the icon, the strengthening count and the slot's name,
// which it shows over its icon.
void worn_slot(made_table& t, std::size_t which) {
  const std::string node = std::string("worn_") + worn_parts[which];
  const char* n = t.keep(node);
  const char* name = t.keep(node + "_name");
  const char* icon = t.keep(node + "_icon");
  const char* enhanced = t.keep(node + "_enhanced");
  const char* caption = table_text(globe::wuqi_buwei_name.at(which));  // the game's own name of the slot
  t.add(row{.slot = slot::but::worn[which],
            .what = kind::button,
            .name = n,
            .parent = "page_equipment",
            .label = t.keep(caption + std::string("栏"))});
  t.add(row{.what = kind::image, .name = t.keep(node + "_frame"), .parent = n, .label = "品质框"});
  t.add(row{.what = kind::image, .name = t.keep(node + "_back"), .parent = n, .label = "底色"});
  t.add(row{.what = kind::image_panel, .name = icon, .parent = n, .label = "装备图标", .shown = false});
  t.add(row{.what = kind::text, .name = enhanced, .parent = n, .label = "强化次数"});
  t.add(row{.what = kind::text, .name = name, .parent = n, .label = caption, .text = caption});
  t.add(place{n, box(12 + 112 * static_cast<float>(which), 8, 104, 104)});
  t.add(place{name, box(4, 2, 96, 26)});
  t.add(place{icon, box(20, 26, 64, 64)});
  t.add(place{enhanced, box(40, 76, 62, 26)});
}

made_table make() {
  made_table t;
  t.add(detail_rows);
  comparison_card(t, slot::text::equipment_selected_card, "selected", "所选装备", 20);
  comparison_card(t, slot::text::equipment_worn_card, "worn", "已穿装备", 350);
  // The page's parts in the order it is read: the worn slots along the top, then its two buttons, then the bag.
  for (std::size_t which = 0; which < slot::but::worn.size(); ++which) worn_slot(t, which);
  t.add(action_rows);
  t.add(bag_rows);
  t.add(places);
  return t;
}
}  // namespace

table equipment() {
  static const made_table t = make();
  return t;
}

}  // namespace app::scene_rows
