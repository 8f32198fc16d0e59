// The scene rows of the bottom menu, the page tabs, the twelve feature pages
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
  {"", 0, kind::panel, "menu_area", "", "菜单"},

  {"", 0, kind::panel, "bottom_menu", "menu_area", "底部菜单"},
  {"arry_but", slot::but::tab_pets, kind::button, "tab_pets", "bottom_menu", "宠物", true, "宠物"},
  {"", 0, kind::image, "tab_pets_back", "tab_pets", "按钮底色"},
  {"arry_but", slot::but::tab_equipment, kind::button, "tab_equipment", "bottom_menu", "角色", true, "角色"},
  {"", 0, kind::image, "tab_equipment_back", "tab_equipment", "按钮底色"},
  {"arry_but", slot::but::tab_battle, kind::button, "tab_battle", "bottom_menu", "战斗", true, "战斗"},
  {"", 0, kind::image, "tab_battle_back", "tab_battle", "按钮底色"},
  {"arry_but", slot::but::tab_mine, kind::button, "tab_mine", "bottom_menu", "水晶矿", true, "水晶矿"},
  {"", 0, kind::image, "tab_mine_back", "tab_mine", "按钮底色"},
  {"arry_but2", slot::but2::tab_shop, kind::button, "tab_shop", "bottom_menu", "商店", true, "商店"},
  {"", 0, kind::image, "tab_shop_back", "tab_shop", "按钮底色"},

  {"", 0, kind::panel, "page_tabs", "menu_area", "功能页"},
  {"arry_but", slot::but::tab_items, kind::button, "tab_items", "page_tabs", "物品", true, "物品"},
  {"arry_but", slot::but::tab_achievements, kind::button, "tab_achievements", "page_tabs", "成就", true, "成就"},
  {"arry_but", slot::but::tab_guild, kind::button, "tab_guild", "page_tabs", "公会", true, "公会"},
  {"arry_but", slot::but::tab_activities, kind::button, "tab_activities", "page_tabs", "活动", true, "活动"},
  {"arry_but", slot::but::tab_artifacts, kind::button, "tab_artifacts", "page_tabs", "神器", true, "神器"},
  {"arry_but", slot::but::tab_divine_arts, kind::button, "tab_divine_arts", "page_tabs", "神通", true, "神通"},
  {"arry_but2", slot::but2::tab_swords, kind::button, "tab_swords", "page_tabs", "仙剑", true, "仙剑"},
  {"arry_but2", slot::but2::tab_reincarnation, kind::button, "tab_reincarnation", "page_tabs", "轮回", true, "轮回"},

  {"", 0, kind::panel, "menu_pages", "menu_area", "页面"},
  {"arry_image", slot::image::page_equipment, kind::image_panel, "page_equipment", "menu_pages", "装备", false},
  {"arry_image", slot::image::page_items, kind::image_panel, "page_items", "menu_pages", "物品", false},
  {"arry_image", slot::image::page_achievements, kind::image_panel, "page_achievements", "menu_pages", "成就", false},
  {"arry_image", slot::image::page_guild, kind::image_panel, "page_guild", "menu_pages", "公会", false},
  {"arry_image", slot::image::page_activities, kind::image_panel, "page_activities", "menu_pages", "活动", false},
  {"arry_image", slot::image::page_artifacts, kind::image_panel, "page_artifacts", "menu_pages", "神器", false},
  {"arry_image", slot::image::page_pets, kind::image_panel, "page_pets", "menu_pages", "宠物", false},
  {"arry_image", slot::image::page_mine, kind::image_panel, "page_mine", "menu_pages", "水晶矿", false},
  {"arry_image", slot::image::page_divine_arts, kind::image_panel, "page_divine_arts", "menu_pages", "神通", false},
  {"arry_image", slot::image::page_swords, kind::image_panel, "page_swords", "menu_pages", "仙剑", false},
  {"arry_image", slot::image::page_reincarnation, kind::image_panel, "page_reincarnation", "menu_pages", "轮回", false},
  {"arry_image", slot::image::page_shop, kind::image_panel, "page_shop", "menu_pages", "商店", false},

  // The help panel each page opens over itself; a tap on it closes it.
  {"arry_but2", slot::but2::help_items, kind::button, "help_items", "page_items", "物品说明", false,
   "物品说明\n\n这里是你拥有的各种物品和数量,用完的物品不再显示。点击物品查看它的名称和用途;轮回碎片还可以在这里锻造轮回套装。\n\n点击本说明关闭。"},
  {"arry_but2", slot::but2::help_achievements, kind::button, "help_achievements", "page_achievements", "成就说明", false,
   "成就说明\n\n地图上每五个关卡是一组成就,每组分五档,每档要求在精英模式下击败某一关怪物若干次。达成的档位会一直提升你的属性和经验获取。点击详情查看每档的要求和奖励。\n\n点击本说明关闭。"},
  {"arry_but2", slot::but2::help_guild, kind::button, "help_guild", "page_guild", "公会说明", false,
   "公会说明\n\n召唤的成员会为公会带来经验,天赋越高带来的越多;公会等级越高,你战斗获得的经验加成越高。提升公会品阶可以容纳更多成员,不需要的成员可以解雇。\n\n点击本说明关闭。"},
  {"arry_but2", slot::but2::help_activities, kind::button, "help_activities", "page_activities", "活动说明", false,
   "活动说明\n\n每天签到领取1万金币和500水晶,并获得一次云存档上传的机会;每天还能观看视频领取强化石、建造石或水晶。下方是设置:改名、礼包码、音乐开关、备份存档等。\n\n点击本说明关闭。"},
  {"arry_but2", slot::but2::help_artifacts, kind::button, "help_artifacts", "page_artifacts", "神器说明", false,
   "神器说明\n\n击败首领有一半机会掉落神器,首领越靠后掉落的神器等级越高。六件神器各自提升攻击、血量、防御或速度,每三级还让经验获取多5%。\n\n点击本说明关闭。"},
  {"arry_but2", slot::but2::help_divine_arts, kind::button, "help_divine_arts", "page_divine_arts", "神通说明", false,
   "神通说明\n\n用功德抽取六种白板,四块同种白板合成一门神通;同种白板还能给神通升星,功德可以洗练其中一格,不要的神通可分解回功德。装配的神通按白板种类累计套装加成。\n\n点击本说明关闭。"},
  {"arry_but2", slot::but2::help_swords, kind::button, "help_swords", "page_swords", "仙剑说明", false,
   "仙剑说明\n\n五把仙剑分别提供强击、强血、强防、强速和抗暴,每级加1%,最高50级。升级消耗仙剑碎片,等级越高需要的碎片越多。\n\n点击本说明关闭。"},

  {"funqin_sz", slot::parent::bag_slots, kind::parent, "bag_slots", "page_items", "背包"},
  {"arry_but", slot::but::item_detail, kind::button, "item_detail", "page_items", "物品详情", false},
  {"arry_text", slot::text::item_name, kind::text, "item_name", "item_detail", "物品名称"},
  {"arry_text", slot::text::item_description, kind::text, "item_description", "item_detail", "物品说明"},
  {"arry_but2", slot::but2::forge_set, kind::hidden_button, "forge_set", "item_detail", "锻造套装", false, "锻造套装"},

  {"funqin_sz", slot::parent::artifact_rows, kind::parent, "artifact_rows", "page_artifacts", "神器列表"},

  {"arry_but", slot::but::bag_slot, kind::button, "bag_slot", "templates", "物品格"},
  {"", 0, kind::image, "bag_slot_frame", "bag_slot", "格子边框"},
  {"", 0, kind::image, "bag_slot_back", "bag_slot", "格子底色"},
  {"", 0, kind::image_panel, "bag_slot_icon", "bag_slot", "物品图标", false},
  {"", 0, kind::text, "bag_slot_count", "bag_slot", "数量"},

  {"arry_but", slot::but::artifact_row, kind::button, "artifact_row", "templates", "神器"},
  {"", 0, kind::text, "artifact_name", "artifact_row", "神器名称"},
  {"", 0, kind::text, "artifact_stat", "artifact_row", "属性加成"},
  {"", 0, kind::text, "artifact_experience", "artifact_row", "经验获取"},
  {"", 0, kind::text, "artifact_level", "artifact_row", "神器等级"},
  {"", 0, kind::image, "artifact_frame", "artifact_row", "边框"},
  {"", 0, kind::image, "artifact_back", "artifact_row", "底色"},
  {"", 0, kind::image, "artifact_icon", "artifact_row", "神器图标"},
};

// The bottom menu closes the canvas (its last 120 units); the page tabs run
// along the top of the page area (520-584) and the pages fill the rest of it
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
  {"page_tabs", band(520, 64), grid(90, 64, 8, 0)},
  {"menu_pages", band_down_to(584, 120)},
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
