// The shop page: potions, the mystic-stone shop, elite time and the resource goods.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {"", 0, kind::panel, "shops_controls", "features", "商店"},
  {"arry_but", slot::but::potion_shop, kind::button, "potion_shop", "page_shop", "血瓶商店", true, "血瓶商店"},
  {"arry_but", slot::but::potion_shop_panel, kind::button, "potion_shop_panel", "shops_controls", "血瓶商店面板", false, ""},
  {"", 0, kind::text, "potion_shop_words", "potion_shop_panel", "血瓶商店说明", true,
   "血瓶商店\n\n每个血瓶100金币。输入要买的数量(最多五位数),再点购买血瓶。\n点击空白处关闭。"},
  {"arry_Input", slot::input::potion_count_input, kind::count_input, "potion_count_input", "potion_shop_panel", "血瓶数量"},
  {"arry_but", slot::but::potion_buy, kind::button, "potion_buy", "potion_shop_panel", "购买血瓶", true, "购买血瓶"},
  {"arry_but2", slot::but2::mystic_shop_panel, kind::button, "mystic_shop_panel", "shops_controls", "神秘商店面板", false, ""},
  {"arry_but2", slot::but2::mystic_shop, kind::button, "mystic_shop", "page_shop", "神秘商店", true, "神秘商店"},
  {"arry_but2", slot::but2::mystic_good_detail, kind::button, "mystic_good_detail", "shops_controls", "商品详情", false, ""},
  {"arry_text", slot::text::mystic_good_line, kind::text, "mystic_good_line", "mystic_good_detail", "兑换比例"},
  {"arry_Input", slot::input::mystic_stones_input, kind::count_input, "mystic_stones_input", "mystic_good_detail", "玄石数量"},
  {"arry_but2", slot::but2::mystic_buy, kind::button, "mystic_buy", "mystic_good_detail", "购买", true, "购买"},
  {"arry_Input", slot::input::elite_seconds_input, kind::count_input, "elite_seconds_input", "page_shop", "精英时间(秒)"},
  {"arry_but2", slot::but2::elite_time_buy, kind::button, "elite_time_buy", "page_shop", "购买精英时间", true, "购买精英时间"},
  {"arry_but2", slot::but2::resource_good_panel, kind::button, "resource_good_panel", "shops_controls", "商品详情面板", false, ""},
  {"arry_text", slot::text::resource_good_name, kind::text, "resource_good_name", "resource_good_panel", "商品名称"},
  {"arry_text", slot::text::resource_good_description, kind::text, "resource_good_description", "resource_good_panel", "商品说明"},
  {"arry_but2", slot::but2::resource_good_buy, kind::button, "resource_good_buy", "resource_good_panel", "购买商品", true, "购买商品"},

  // The resource shop on the shop page: one button per good, in good order.
  {"arry_image", slot::image::resource_goods, kind::image_panel, "resource_goods", "page_shop", "资源商店", false},
  {"", 0, kind::button, "resource_good_0", "resource_goods", "首充礼包", true, "首充礼包"},
  {"", 0, kind::button, "resource_good_1", "resource_goods", "免广告卡", true, "免广告卡"},
  {"", 0, kind::button, "resource_good_2", "resource_goods", "永久月卡", true, "永久月卡"},
  {"", 0, kind::button, "resource_good_3", "resource_goods", "金币礼包", true, "金币礼包"},
  {"", 0, kind::button, "resource_good_4", "resource_goods", "水晶礼包", true, "水晶礼包"},
  {"", 0, kind::button, "resource_good_5", "resource_goods", "功德礼包", true, "功德礼包"},
  {"", 0, kind::button, "resource_good_6", "resource_goods", "建造礼包", true, "建造礼包"},
  {"", 0, kind::hidden_button, "resource_good_7", "resource_goods", "魂石礼包", false, "魂石礼包"},
  {"", 0, kind::text, "mystic_shop_words", "mystic_shop_panel", "神秘商店说明", true,
   "神秘商店\n\n用玄石兑换金币、水晶、功德和精力。点一件商品查看兑换比例,输入要花的玄石数量即可购买。\n"
   "点击空白处关闭。"},
  {"funqin_sz", slot::parent::mystic_goods, kind::parent, "mystic_goods", "mystic_shop_panel", "商品"},
  {"arry_but2", slot::but2::mystic_good_entry, kind::list_template, "mystic_good_entry", "templates", "商品", true, "", 1, 1},
};

const place places[] = {
  // The shop page: potions and the mystic-stone shop, elite time, the resource goods.
  {"potion_shop", box(12, 8, 220, 48)},
  {"mystic_shop", box(244, 8, 220, 48)},
  {"elite_seconds_input", box(12, 64, 452, 48)},
  {"elite_time_buy", box(476, 64, 232, 48)},
  {"resource_goods", down_to(12, 124, 696, 8), grid(168, 120, 4)},
  {"potion_shop_panel", middle(600, 480)},
  {"potion_shop_words", box(24, 20, 552, 210)},
  {"potion_count_input", box(40, 250, 520, 56)},
  {"potion_buy", box(180, 340, 240, 64)},
  {"mystic_shop_panel", middle(640, 720)},
  {"mystic_shop_words", box(24, 20, 592, 200)},
  {"mystic_goods", box(24, 228, 592, 472), grid(290, 200, 2, 12)},
  {"mystic_good_entry/picture0", box(95, 12, 100, 100)},
  {"mystic_good_entry/line0", box(8, 124, 274, 40)},
  {"mystic_good_entry/action", box(0, 0, 0, 0)},
  {"mystic_good_detail", middle(600, 400)},
  {"mystic_good_line", box(24, 40, 552, 80)},
  {"mystic_stones_input", box(40, 140, 520, 56)},
  {"mystic_buy", box(180, 240, 240, 64)},
  {"resource_good_panel", middle(600, 460)},
  {"resource_good_name", box(24, 24, 552, 44)},
  {"resource_good_description", box(24, 80, 552, 240)},
  {"resource_good_buy", box(180, 350, 240, 64)},
};
// clang-format on
}  // namespace

table shops() { return {rows, places}; }

}  // namespace app::scene_rows
