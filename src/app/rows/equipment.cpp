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
  {"", 0, kind::panel, "equipment_controls", "features", "装备"},
  {"arry_but", slot::but::equipment_detail, kind::button, "equipment_detail", "equipment_controls", "装备详情", false, ""},
  {"arry_text", slot::text::equipment_title, kind::text, "equipment_title", "equipment_detail", "装备名称"},
};

// What can be done to the piece shown, the reincarnation set, bulk sale and the strengthening help.
const row action_rows[] = {
  {"arry_but2", slot::but2::reincarnation_set, kind::hidden_button, "reincarnation_set", "equipment_detail", "轮回套装", false, ""},
  {"arry_text", slot::text::set_level, kind::text, "set_level", "reincarnation_set", "套装等级"},
  {"arry_text", slot::text::set_health, kind::text, "set_health", "reincarnation_set", "轮回之血"},
  {"arry_text", slot::text::set_power, kind::text, "set_power", "reincarnation_set", "轮回之力"},
  {"arry_but", slot::but::wear_or_remove, kind::button, "wear_or_remove", "equipment_detail", "穿戴/卸下", true, "穿戴/卸下"},
  {"arry_but", slot::but::bulk_sale, kind::button, "bulk_sale", "page_equipment", "批量出售", true, "批量出售"},
  {"arry_but", slot::but::bulk_sale_panel, kind::button, "bulk_sale_panel", "equipment_controls", "批量出售面板", false, ""},
  {"", 0, kind::text, "sale_words", "bulk_sale_panel", "批量出售说明", true,
   "批量出售\n\n卖掉背包里所有没穿戴、没锁定的装备:普通装备按品质换成金币,轮回套装每件换400轮回碎片。\n"
   "点击空白处关闭。"},
  {"arry_but", slot::but::sell_unlocked, kind::button, "sell_unlocked", "bulk_sale_panel", "出售全部未锁装备", true, "出售全部未锁装备"},
  {"arry_but", slot::but::strengthen_help, kind::button, "strengthen_help", "page_equipment", "强化说明", true, "强化说明"},
  {"arry_but", slot::but::strengthen_help_panel, kind::button, "strengthen_help_panel", "equipment_controls", "强化说明面板", false,
   "强化说明\n\n只有穿在身上的装备才能强化,每次消耗一颗强化石,必定成功。每强化一次,装备的血量、攻击、"
   "防御和速度都按品质高一级重新计算。\n\n强化次数有上限:40级以下的装备3次,40级起4次,60级起5次,"
   "80级起6次,90级起每高10级多1次;轮回之后,上限随角色等级继续提高。\n\n点击本说明关闭。"},
  {"arry_but", slot::but::strengthen, kind::button, "strengthen", "equipment_detail", "强化", true, "强化"},
  {"arry_but", slot::but::lock_toggle, kind::button, "lock_toggle", "equipment_detail", "锁定/解锁", true, "锁定/解锁"},
  {"arry_but", slot::but::reroll, kind::button, "reroll", "equipment_detail", "洗练", true, "洗练"},
  {"arry_but2", slot::but2::set_upgrade, kind::button, "set_upgrade", "equipment_detail", "套装升级", true, "套装升级"},
};

// The bag cloned at start-up (the worn slots follow it on the page) and the template of a bag entry.
const row bag_rows[] = {
  {"funqin_sz", slot::parent::equipment_bag, kind::parent, "equipment_bag", "page_equipment", "装备背包"},
  {"arry_but", slot::but::equipment_entry, kind::button, "equipment_entry", "templates", "装备"},
  {"", 0, kind::image, "equipment_entry_frame", "equipment_entry", "品质框"},
  {"", 0, kind::image, "equipment_entry_back", "equipment_entry", "底色"},
  {"", 0, kind::image_panel, "equipment_entry_icon", "equipment_entry", "装备图标", false},
  {"", 0, kind::text, "equipment_entry_worn", "equipment_entry", "穿戴"},
  {"", 0, kind::text, "equipment_entry_enhanced", "equipment_entry", "强化次数"},
  {"", 0, kind::text, "equipment_entry_lock", "equipment_entry", "锁定"},
};

const place places[] = {
  // The equipment page: the four worn slots, the bag of 120 below them.
  {"bulk_sale", box(468, 8, 240, 48)},
  {"strengthen_help", box(468, 64, 240, 48)},
  {"equipment_bag", down_to(12, 122, 696, 8), grid(110, 110, 6, 7)},
  {"equipment_entry_icon", box(14, 12, 82, 82)},
  {"equipment_entry_worn", box(4, 2, 34, 28)},
  {"equipment_entry_lock", box(72, 2, 34, 28)},
  {"equipment_entry_enhanced", box(40, 80, 66, 28)},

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
void comparison_card(made_table& t, slot::index card, const std::string& part, const char* caption, float left) {
  const char* caption_node = t.keep("equipment_" + part + "_caption");
  const std::string card_node = "equipment_" + part + "_card";
  const char* n = t.keep(card_node);
  t.add(row{"", 0, kind::text, caption_node, "equipment_detail", caption, true, caption});
  t.add(row{"arry_text", static_cast<int>(card), kind::text, n, "equipment_detail", caption});
  const char* last_line = nullptr;  // the effects, the tallest
  for (std::size_t k = 0; k < std::size(card_lines); ++k) {
    last_line = t.keep(card_node + "_line" + std::to_string(k + 1));
    t.add(row{"", 0, kind::text, last_line, n, card_lines[k]});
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
  t.add(row{"arry_but", static_cast<int>(slot::but::worn[which]), kind::button, n, "page_equipment",
            t.keep(caption + std::string("栏"))});
  t.add(row{"", 0, kind::image, t.keep(node + "_frame"), n, "品质框"});
  t.add(row{"", 0, kind::image, t.keep(node + "_back"), n, "底色"});
  t.add(row{"", 0, kind::image_panel, icon, n, "装备图标", false});
  t.add(row{"", 0, kind::text, enhanced, n, "强化次数"});
  t.add(row{"", 0, kind::text, name, n, caption, true, caption});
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
  t.add(action_rows);
  t.add(bag_rows);
  for (std::size_t which = 0; which < slot::but::worn.size(); ++which) worn_slot(t, which);
  t.add(places);
  return t;
}
}  // namespace

table equipment() {
  static const made_table t = make();
  return t;
}

}  // namespace app::scene_rows
