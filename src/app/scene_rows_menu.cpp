// The scene rows of the bottom menu, the page tabs, the twelve feature pages
// with their help panels, the item bag with its detail panel, the artifact
// rows, and the templates of a bag slot and an artifact row.
#include "app/scene_rows.h"

namespace app::scene_rows {
namespace {
// A bag slot shows its count in its first text and the item's icon in its
// third image; an artifact row has four texts and its icon in the third image.
// Pages start hidden: the battle view is what a player sees first.
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "menu_area", "", "菜单"},

  {"", 0, kind::panel, "bottom_menu", "menu_area", "底部菜单"},
  {"arry_but", 58, kind::button, "tab_pets", "bottom_menu", "宠物", true, "宠物"},
  {"", 0, kind::image, "tab_pets_back", "tab_pets", "按钮底色"},
  {"arry_but", 8, kind::button, "tab_equipment", "bottom_menu", "角色", true, "角色"},
  {"", 0, kind::image, "tab_equipment_back", "tab_equipment", "按钮底色"},
  {"arry_but", 7, kind::button, "tab_battle", "bottom_menu", "战斗", true, "战斗"},
  {"", 0, kind::image, "tab_battle_back", "tab_battle", "按钮底色"},
  {"arry_but", 72, kind::button, "tab_mine", "bottom_menu", "水晶矿", true, "水晶矿"},
  {"", 0, kind::image, "tab_mine_back", "tab_mine", "按钮底色"},
  {"arry_but2", 72, kind::button, "tab_shop", "bottom_menu", "商店", true, "商店"},
  {"", 0, kind::image, "tab_shop_back", "tab_shop", "按钮底色"},

  {"", 0, kind::panel, "page_tabs", "menu_area", "功能页"},
  {"arry_but", 9, kind::button, "tab_items", "page_tabs", "物品", true, "物品"},
  {"arry_but", 28, kind::button, "tab_achievements", "page_tabs", "成就", true, "成就"},
  {"arry_but", 30, kind::button, "tab_guild", "page_tabs", "公会", true, "公会"},
  {"arry_but", 43, kind::button, "tab_activities", "page_tabs", "活动", true, "活动"},
  {"arry_but", 50, kind::button, "tab_artifacts", "page_tabs", "神器", true, "神器"},
  {"arry_but", 84, kind::button, "tab_divine_arts", "page_tabs", "神通", true, "神通"},
  {"arry_but2", 40, kind::button, "tab_swords", "page_tabs", "仙剑", true, "仙剑"},
  {"arry_but2", 50, kind::button, "tab_reincarnation", "page_tabs", "轮回", true, "轮回"},

  {"", 0, kind::panel, "menu_pages", "menu_area", "页面"},
  {"arry_image", 2, kind::image_panel, "page_equipment", "menu_pages", "装备", false},
  {"arry_image", 3, kind::image_panel, "page_items", "menu_pages", "物品", false},
  {"arry_image", 4, kind::image_panel, "page_achievements", "menu_pages", "成就", false},
  {"arry_image", 7, kind::image_panel, "page_guild", "menu_pages", "公会", false},
  {"arry_image", 8, kind::image_panel, "page_activities", "menu_pages", "活动", false},
  {"arry_image", 9, kind::image_panel, "page_artifacts", "menu_pages", "神器", false},
  {"arry_image", 10, kind::image_panel, "page_pets", "menu_pages", "宠物", false},
  {"arry_image", 12, kind::image_panel, "page_mine", "menu_pages", "水晶矿", false},
  {"arry_image", 13, kind::image_panel, "page_divine_arts", "menu_pages", "神通", false},
  {"arry_image", 22, kind::image_panel, "page_swords", "menu_pages", "仙剑", false},
  {"arry_image", 25, kind::image_panel, "page_reincarnation", "menu_pages", "轮回", false},
  {"arry_image", 35, kind::image_panel, "page_shop", "menu_pages", "商店", false},

  // The help panel each page opens over itself; a tap on it closes it.
  {"arry_but2", 78, kind::button, "help_items", "page_items", "物品说明", false,
   "这里是你拥有的物品,点击物品查看说明。点击本说明关闭。"},
  {"arry_but2", 80, kind::button, "help_achievements", "page_achievements", "成就说明", false,
   "击败各关卡的精英怪物可以提升成就。点击本说明关闭。"},
  {"arry_but2", 75, kind::button, "help_guild", "page_guild", "公会说明", false,
   "公会成员越多越强,获得的经验加成越高。点击本说明关闭。"},
  {"arry_but2", 87, kind::button, "help_activities", "page_activities", "活动说明", false,
   "每天签到和观看视频都能领取奖励。点击本说明关闭。"},
  {"arry_but2", 76, kind::button, "help_artifacts", "page_artifacts", "神器说明", false,
   "击败首领可以提升神器等级,神器提升属性和经验获取。点击本说明关闭。"},
  {"arry_but2", 77, kind::button, "help_divine_arts", "page_divine_arts", "神通说明", false,
   "抽取并装配神通可以提升属性。点击本说明关闭。"},
  {"arry_but2", 79, kind::button, "help_swords", "page_swords", "仙剑说明", false,
   "收集仙剑碎片可以升级仙剑。点击本说明关闭。"},

  {"funqin_sz", 1, kind::parent, "bag_slots", "page_items", "背包"},
  {"arry_but", 26, kind::button, "item_detail", "page_items", "物品详情", false},
  {"arry_text", 13, kind::text, "item_name", "item_detail", "物品名称"},
  {"arry_text", 14, kind::text, "item_description", "item_detail", "物品说明"},

  {"funqin_sz", 5, kind::parent, "artifact_rows", "page_artifacts", "神器列表"},

  {"arry_but", 18, kind::button, "bag_slot", "templates", "物品格"},
  {"", 0, kind::image, "bag_slot_frame", "bag_slot", "格子边框"},
  {"", 0, kind::image, "bag_slot_back", "bag_slot", "格子底色"},
  {"", 0, kind::image_panel, "bag_slot_icon", "bag_slot", "物品图标", false},
  {"", 0, kind::text, "bag_slot_count", "bag_slot", "数量"},

  {"arry_but", 51, kind::button, "artifact_row", "templates", "神器"},
  {"", 0, kind::text, "artifact_name", "artifact_row", "神器名称"},
  {"", 0, kind::text, "artifact_stat", "artifact_row", "属性加成"},
  {"", 0, kind::text, "artifact_experience", "artifact_row", "经验获取"},
  {"", 0, kind::text, "artifact_level", "artifact_row", "神器等级"},
  {"", 0, kind::image, "artifact_frame", "artifact_row", "边框"},
  {"", 0, kind::image, "artifact_back", "artifact_row", "底色"},
  {"", 0, kind::image, "artifact_icon", "artifact_row", "神器图标"},
};
// clang-format on
}  // namespace

std::span<const row> menu_rows() { return rows; }

}  // namespace app::scene_rows
