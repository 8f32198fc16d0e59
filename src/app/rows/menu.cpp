// The bottom menu (screen/menu.cpp), the page tabs, the twelve feature pages
// with their help panels, the item bag with its detail panel, the artifact
// rows, and the templates of a bag slot and an artifact row.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// A bag slot shows its count in its first text and the item's icon in its
// third image; an artifact row has four texts and its icon in the third image.
// Pages start hidden: the battle view is what a player sees first.
// clang-format off
const row rows[] = {
  {.what = kind::panel, .name = "menu_area", .parent = "", .label = "菜单"},

  {.what = kind::panel, .name = "page_tabs", .parent = "menu_area", .label = "功能页"},
  {.slot = slot::but::tab_items, .what = kind::button, .name = "tab_items", .parent = "page_tabs", .label = "物品", .text = "物品"},
  {.slot = slot::but::tab_achievements, .what = kind::button, .name = "tab_achievements", .parent = "page_tabs", .label = "成就", .text = "成就"},
  {.slot = slot::but::tab_guild, .what = kind::button, .name = "tab_guild", .parent = "page_tabs", .label = "公会", .text = "公会"},
  {.slot = slot::but::tab_activities, .what = kind::button, .name = "tab_activities", .parent = "page_tabs", .label = "活动", .text = "活动"},
  {.slot = slot::but::tab_artifacts, .what = kind::button, .name = "tab_artifacts", .parent = "page_tabs", .label = "神器", .text = "神器"},
  {.slot = slot::but::tab_divine_arts, .what = kind::button, .name = "tab_divine_arts", .parent = "page_tabs", .label = "神通", .text = "神通"},
  {.slot = slot::but2::tab_swords, .what = kind::button, .name = "tab_swords", .parent = "page_tabs", .label = "仙剑", .text = "仙剑"},
  {.slot = slot::but2::tab_reincarnation, .what = kind::button, .name = "tab_reincarnation", .parent = "page_tabs", .label = "轮回", .text = "轮回"},

  {.what = kind::panel, .name = "menu_pages", .parent = "menu_area", .label = "页面"},
  {.slot = slot::image::page_equipment, .what = kind::image_panel, .name = "page_equipment", .parent = "menu_pages", .label = "装备", .shown = false},
  {.slot = slot::image::page_items, .what = kind::image_panel, .name = "page_items", .parent = "menu_pages", .label = "物品", .shown = false},
  {.slot = slot::image::page_achievements, .what = kind::image_panel, .name = "page_achievements", .parent = "menu_pages", .label = "成就", .shown = false},
  {.slot = slot::image::page_guild, .what = kind::image_panel, .name = "page_guild", .parent = "menu_pages", .label = "公会", .shown = false},
  {.slot = slot::image::page_activities, .what = kind::image_panel, .name = "page_activities", .parent = "menu_pages", .label = "活动", .shown = false},
  {.slot = slot::image::page_artifacts, .what = kind::image_panel, .name = "page_artifacts", .parent = "menu_pages", .label = "神器", .shown = false},
  {.slot = slot::image::page_pets, .what = kind::image_panel, .name = "page_pets", .parent = "menu_pages", .label = "宠物", .shown = false},
  {.slot = slot::image::page_mine, .what = kind::image_panel, .name = "page_mine", .parent = "menu_pages", .label = "水晶矿", .shown = false},
  {.slot = slot::image::page_divine_arts, .what = kind::image_panel, .name = "page_divine_arts", .parent = "menu_pages", .label = "神通", .shown = false},
  {.slot = slot::image::page_swords, .what = kind::image_panel, .name = "page_swords", .parent = "menu_pages", .label = "仙剑", .shown = false},
  {.slot = slot::image::page_reincarnation, .what = kind::image_panel, .name = "page_reincarnation", .parent = "menu_pages", .label = "轮回", .shown = false},
  {.slot = slot::image::page_shop, .what = kind::image_panel, .name = "page_shop", .parent = "menu_pages", .label = "商店", .shown = false},

  {.what = kind::panel, .name = "bottom_menu", .parent = "menu_area", .label = "底部菜单"},
  {.slot = slot::but::tab_pets, .what = kind::button, .name = "tab_pets", .parent = "bottom_menu", .label = "宠物", .text = "宠物"},
  {.what = kind::image, .name = "tab_pets_back", .parent = "tab_pets", .label = "按钮底色"},
  {.slot = slot::but::tab_equipment, .what = kind::button, .name = "tab_equipment", .parent = "bottom_menu", .label = "角色", .text = "角色"},
  {.what = kind::image, .name = "tab_equipment_back", .parent = "tab_equipment", .label = "按钮底色"},
  {.slot = slot::but::tab_battle, .what = kind::button, .name = "tab_battle", .parent = "bottom_menu", .label = "战斗", .text = "战斗"},
  {.what = kind::image, .name = "tab_battle_back", .parent = "tab_battle", .label = "按钮底色"},
  {.slot = slot::but::tab_mine, .what = kind::button, .name = "tab_mine", .parent = "bottom_menu", .label = "水晶矿", .text = "水晶矿"},
  {.what = kind::image, .name = "tab_mine_back", .parent = "tab_mine", .label = "按钮底色"},
  {.slot = slot::but2::tab_shop, .what = kind::button, .name = "tab_shop", .parent = "bottom_menu", .label = "商店", .text = "商店"},
  {.what = kind::image, .name = "tab_shop_back", .parent = "tab_shop", .label = "按钮底色"},

  // The help panel each page opens over itself; a tap on it closes it.
  {.slot = slot::but2::help_items, .what = kind::button, .name = "help_items", .parent = "page_items", .label = "物品说明", .shown = false,
   .text = "物品说明\n\n这里是你拥有的各种物品和数量,用完的物品不再显示。点击物品查看它的名称和用途;轮回碎片还可以在这里锻造轮回套装。\n\n点击本说明关闭。"},
  {.slot = slot::but2::help_achievements, .what = kind::button, .name = "help_achievements", .parent = "page_achievements", .label = "成就说明", .shown = false,
   .text = "成就说明\n\n地图上每五个关卡是一组成就,每组分五档,每档要求在精英模式下击败某一关怪物若干次。达成的档位会一直提升你的属性和经验获取。点击详情查看每档的要求和奖励。\n\n点击本说明关闭。"},
  {.slot = slot::but2::help_guild, .what = kind::button, .name = "help_guild", .parent = "page_guild", .label = "公会说明", .shown = false,
   .text = "公会说明\n\n召唤的成员会为公会带来经验,天赋越高带来的越多;公会等级越高,你战斗获得的经验加成越高。提升公会品阶可以容纳更多成员,不需要的成员可以解雇。\n\n点击本说明关闭。"},
  {.slot = slot::but2::help_activities, .what = kind::button, .name = "help_activities", .parent = "page_activities", .label = "活动说明", .shown = false,
   .text = "活动说明\n\n每天签到领取1万金币和500水晶,并获得一次云存档上传的机会;每天还能观看视频领取强化石、建造石或水晶。下方是设置:改名、礼包码、音乐开关、备份存档等。\n\n点击本说明关闭。"},
  {.slot = slot::but2::help_artifacts, .what = kind::button, .name = "help_artifacts", .parent = "page_artifacts", .label = "神器说明", .shown = false,
   .text = "神器说明\n\n击败首领有一半机会掉落神器,首领越靠后掉落的神器等级越高。六件神器各自提升攻击、血量、防御或速度,每三级还让经验获取多5%。\n\n点击本说明关闭。"},
  {.slot = slot::but2::help_divine_arts, .what = kind::button, .name = "help_divine_arts", .parent = "page_divine_arts", .label = "神通说明", .shown = false,
   .text = "神通说明\n\n用功德抽取六种白板,四块同种白板合成一门神通;同种白板还能给神通升星,功德可以洗练其中一格,不要的神通可分解回功德。装配的神通按白板种类累计套装加成。\n\n点击本说明关闭。"},
  {.slot = slot::but2::help_swords, .what = kind::button, .name = "help_swords", .parent = "page_swords", .label = "仙剑说明", .shown = false,
   .text = "仙剑说明\n\n五把仙剑分别提供强击、强血、强防、强速和抗暴,每级加1%,最高50级。升级消耗仙剑碎片,等级越高需要的碎片越多。\n\n点击本说明关闭。"},

  {.slot = slot::parent::bag_slots, .what = kind::parent, .name = "bag_slots", .parent = "page_items", .label = "背包"},
  {.slot = slot::but::item_detail, .what = kind::button, .name = "item_detail", .parent = "page_items", .label = "物品详情", .shown = false},
  {.slot = slot::text::item_name, .what = kind::text, .name = "item_name", .parent = "item_detail", .label = "物品名称"},
  {.slot = slot::text::item_description, .what = kind::text, .name = "item_description", .parent = "item_detail", .label = "物品说明"},
  {.slot = slot::but2::forge_set, .what = kind::hidden_button, .name = "forge_set", .parent = "item_detail", .label = "锻造套装", .shown = false, .text = "锻造套装"},

  {.slot = slot::parent::artifact_rows, .what = kind::parent, .name = "artifact_rows", .parent = "page_artifacts", .label = "神器列表"},

  {.slot = slot::but::bag_slot, .what = kind::button, .name = "bag_slot", .parent = "templates", .label = "物品格"},
  {.what = kind::image, .name = "bag_slot_frame", .parent = "bag_slot", .label = "格子边框"},
  {.what = kind::image, .name = "bag_slot_back", .parent = "bag_slot", .label = "格子底色"},
  {.what = kind::image_panel, .name = "bag_slot_icon", .parent = "bag_slot", .label = "物品图标", .shown = false},
  {.what = kind::text, .name = "bag_slot_count", .parent = "bag_slot", .label = "数量"},

  {.slot = slot::but::artifact_row, .what = kind::button, .name = "artifact_row", .parent = "templates", .label = "神器"},
  {.what = kind::text, .name = "artifact_name", .parent = "artifact_row", .label = "神器名称"},
  {.what = kind::text, .name = "artifact_stat", .parent = "artifact_row", .label = "属性加成"},
  {.what = kind::text, .name = "artifact_experience", .parent = "artifact_row", .label = "经验获取"},
  {.what = kind::text, .name = "artifact_level", .parent = "artifact_row", .label = "神器等级"},
  {.what = kind::image, .name = "artifact_frame", .parent = "artifact_row", .label = "边框"},
  {.what = kind::image, .name = "artifact_back", .parent = "artifact_row", .label = "底色"},
  {.what = kind::image, .name = "artifact_icon", .parent = "artifact_row", .label = "神器图标"},
};

// The bottom menu closes the canvas (its last 120 units); the page tabs run
// along the top of the page area (520-584 on a 9:16 canvas, lower by the battle
// field's part of what a taller one adds) and the pages fill the rest of it
// down to the bottom menu (584-1160 on a 9:16 canvas, more on a taller one),
// one at a time, so the battle stays in sight while a page is open. Page
// rectangles below are in the page's own units (720 x 576 and up): their lists
// run down to the page's bottom, so they take what a tall canvas adds.
const place places[] = {
  {"bottom_menu", bottom_band(120), grid(144, 120, 5, 0)},
  // A tab's back is the mark under its caption: the chosen tab's lights up.
  {"tab_pets_back", box(24, 104, 96, 8)},
  {"tab_equipment_back", box(24, 104, 96, 8)},
  {"tab_battle_back", box(24, 104, 96, 8)},
  {"tab_mine_back", box(24, 104, 96, 8)},
  {"tab_shop_back", box(24, 104, 96, 8)},
  {"page_tabs", sharing_band(520, 584, battle_share, battle_share), grid(90, 64, 8, 0)},
  {"menu_pages", sharing_band(584, 1160, battle_share, 1)},
  // Each page lies on a face of its own that fills it, so the battle page's lines and its task
  // claim under it do not show through (the bottom menu's button faces are the menu's).
  {"page_equipment", {}, {}, "page_face"},
  {"page_items", {}, {}, "page_face"},
  {"page_achievements", {}, {}, "page_face"},
  {"page_guild", {}, {}, "page_face"},
  {"page_activities", {}, {}, "page_face"},
  {"page_artifacts", {}, {}, "page_face"},
  {"page_pets", {}, {}, "page_face"},
  {"page_mine", {}, {}, "page_face"},
  {"page_divine_arts", {}, {}, "page_face"},
  {"page_swords", {}, {}, "page_face"},
  {"page_reincarnation", {}, {}, "page_face"},
  {"page_shop", {}, {}, "page_face"},

  {"help_items", middle(600, 320)},
  {"help_achievements", middle(600, 320)},
  {"help_guild", middle(600, 320)},
  {"help_activities", middle(600, 320)},
  {"help_artifacts", middle(600, 320)},
  {"help_divine_arts", middle(600, 320)},
  {"help_swords", middle(600, 320)},

  {"bag_slots", down_to(12, 12, 696, 12), grid(132, 132, 5)},
  {"item_detail", middle(600, 440)},
  {"item_name", box(24, 24, 552, 44)},
  {"item_description", box(24, 80, 552, 240)},
  {"forge_set", box(200, 360, 200, 60)},

  {"artifact_rows", down_to(12, 12, 696, 12), row_list(86)},

  {"bag_slot_icon", box(22, 12, 88, 88)},
  {"bag_slot_count", box(0, 100, 132, 30)},

  {"artifact_frame", box(8, 6, 74, 74)},
  {"artifact_icon", box(8, 6, 74, 74)},
  {"artifact_name", box(96, 6, 300, 34)},
  {"artifact_level", box(404, 6, 140, 34)},
  {"artifact_stat", box(96, 44, 300, 34)},
  {"artifact_experience", box(404, 44, 280, 34)},
};
// clang-format on
}  // namespace

table menu() { return {rows, places}; }

}  // namespace app::scene_rows
