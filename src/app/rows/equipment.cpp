// The equipment page and its panels: the four worn slots and the bag of
// 120 under them, the detail of one piece beside what is worn in its slot,
// the reincarnation set, bulk sale and the strengthening help.
#include "app/scene_rows.h"
#include "content/equipment.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// A worn slot's caption: the game's own slot name (its table holds string literals, so the text ends as C text does).
constexpr const char* slot_name(std::size_t slot) { return globe::wuqi_buwei_name.at(slot).data(); }

// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "equipment_controls", "features", "装备"},
  {"arry_but", slot::but::equipment_detail, kind::button, "equipment_detail", "equipment_controls", "装备详情", false, ""},
  {"arry_text", slot::text::equipment_title, kind::text, "equipment_title", "equipment_detail", "装备名称"},
  {"", 0, kind::text, "equipment_selected_caption", "equipment_detail", "所选装备", true, "所选装备"},
  {"arry_text", slot::text::equipment_selected_card, kind::text, "equipment_selected_card", "equipment_detail", "所选装备"},
  {"", 0, kind::text, "equipment_selected_card_line1", "equipment_selected_card", "主属性"},
  {"", 0, kind::text, "equipment_selected_card_line2", "equipment_selected_card", "血量"},
  {"", 0, kind::text, "equipment_selected_card_line3", "equipment_selected_card", "攻击"},
  {"", 0, kind::text, "equipment_selected_card_line4", "equipment_selected_card", "防御"},
  {"", 0, kind::text, "equipment_selected_card_line5", "equipment_selected_card", "速度"},
  {"", 0, kind::text, "equipment_selected_card_line6", "equipment_selected_card", "特效"},
  {"", 0, kind::text, "equipment_worn_caption", "equipment_detail", "已穿装备", true, "已穿装备"},
  {"arry_text", slot::text::equipment_worn_card, kind::text, "equipment_worn_card", "equipment_detail", "已穿装备"},
  {"", 0, kind::text, "equipment_worn_card_line1", "equipment_worn_card", "主属性"},
  {"", 0, kind::text, "equipment_worn_card_line2", "equipment_worn_card", "血量"},
  {"", 0, kind::text, "equipment_worn_card_line3", "equipment_worn_card", "攻击"},
  {"", 0, kind::text, "equipment_worn_card_line4", "equipment_worn_card", "防御"},
  {"", 0, kind::text, "equipment_worn_card_line5", "equipment_worn_card", "速度"},
  {"", 0, kind::text, "equipment_worn_card_line6", "equipment_worn_card", "特效"},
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

  // The bag cloned at start-up, the worn slots, the template of a bag entry.
  {"funqin_sz", slot::parent::equipment_bag, kind::parent, "equipment_bag", "page_equipment", "装备背包"},
  {"arry_but", slot::but::worn_weapon, kind::button, "worn_weapon", "page_equipment", "武器栏"},
  {"", 0, kind::image, "worn_weapon_frame", "worn_weapon", "品质框"},
  {"", 0, kind::image, "worn_weapon_back", "worn_weapon", "底色"},
  {"", 0, kind::image_panel, "worn_weapon_icon", "worn_weapon", "装备图标", false},
  {"", 0, kind::text, "worn_weapon_enhanced", "worn_weapon", "强化次数"},
  {"", 0, kind::text, "worn_weapon_name", "worn_weapon", slot_name(0), true, slot_name(0)},
  {"arry_but", slot::but::worn_helm, kind::button, "worn_helm", "page_equipment", "战盔栏"},
  {"", 0, kind::image, "worn_helm_frame", "worn_helm", "品质框"},
  {"", 0, kind::image, "worn_helm_back", "worn_helm", "底色"},
  {"", 0, kind::image_panel, "worn_helm_icon", "worn_helm", "装备图标", false},
  {"", 0, kind::text, "worn_helm_enhanced", "worn_helm", "强化次数"},
  {"", 0, kind::text, "worn_helm_name", "worn_helm", slot_name(1), true, slot_name(1)},
  {"arry_but", slot::but::worn_armour, kind::button, "worn_armour", "page_equipment", "战甲栏"},
  {"", 0, kind::image, "worn_armour_frame", "worn_armour", "品质框"},
  {"", 0, kind::image, "worn_armour_back", "worn_armour", "底色"},
  {"", 0, kind::image_panel, "worn_armour_icon", "worn_armour", "装备图标", false},
  {"", 0, kind::text, "worn_armour_enhanced", "worn_armour", "强化次数"},
  {"", 0, kind::text, "worn_armour_name", "worn_armour", slot_name(2), true, slot_name(2)},
  {"arry_but", slot::but::worn_boots, kind::button, "worn_boots", "page_equipment", "战靴栏"},
  {"", 0, kind::image, "worn_boots_frame", "worn_boots", "品质框"},
  {"", 0, kind::image, "worn_boots_back", "worn_boots", "底色"},
  {"", 0, kind::image_panel, "worn_boots_icon", "worn_boots", "装备图标", false},
  {"", 0, kind::text, "worn_boots_enhanced", "worn_boots", "强化次数"},
  {"", 0, kind::text, "worn_boots_name", "worn_boots", slot_name(3), true, slot_name(3)},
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
  {"worn_weapon", box(12, 8, 104, 104)},
  {"worn_helm", box(124, 8, 104, 104)},
  {"worn_armour", box(236, 8, 104, 104)},
  {"worn_boots", box(348, 8, 104, 104)},
  // Each worn slot says which slot it is over its icon.
  {"worn_weapon_name", box(4, 2, 96, 26)},
  {"worn_helm_name", box(4, 2, 96, 26)},
  {"worn_armour_name", box(4, 2, 96, 26)},
  {"worn_boots_name", box(4, 2, 96, 26)},
  {"worn_weapon_icon", box(20, 26, 64, 64)},
  {"worn_helm_icon", box(20, 26, 64, 64)},
  {"worn_armour_icon", box(20, 26, 64, 64)},
  {"worn_boots_icon", box(20, 26, 64, 64)},
  {"worn_weapon_enhanced", box(40, 76, 62, 26)},
  {"worn_helm_enhanced", box(40, 76, 62, 26)},
  {"worn_armour_enhanced", box(40, 76, 62, 26)},
  {"worn_boots_enhanced", box(40, 76, 62, 26)},
  {"bulk_sale", box(468, 8, 240, 48)},
  {"strengthen_help", box(468, 64, 240, 48)},
  {"equipment_bag", down_to(12, 122, 696, 8), grid(110, 110, 6, 7)},
  {"equipment_entry_icon", box(14, 12, 82, 82)},
  {"equipment_entry_worn", box(4, 2, 34, 28)},
  {"equipment_entry_lock", box(72, 2, 34, 28)},
  {"equipment_entry_enhanced", box(40, 80, 66, 28)},

  {"equipment_detail", middle(680, 760)},
  {"equipment_title", box(20, 16, 640, 60)},
  // The two columns under their captions: the item chosen, and what is worn in its slot.
  {"equipment_selected_caption", box(20, 80, 310, 36)},
  {"equipment_worn_caption", box(350, 80, 310, 36)},
  {"equipment_selected_card", box(20, 120, 310, 380), row_list(40, 4)},
  {"equipment_worn_card", box(350, 120, 310, 380), row_list(40, 4)},
  {"equipment_selected_card_line6", box(0, 220, 310, 160)},
  {"equipment_worn_card_line6", box(0, 220, 310, 160)},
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
}  // namespace

table equipment() { return {rows, places}; }

}  // namespace app::scene_rows
