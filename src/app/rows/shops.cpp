// The shop page: potions, the mystic-stone shop, elite time and the resource goods.
#include "app/scene_rows.h"
#include "screen/slots.h"

namespace app::scene_rows {
namespace {
// clang-format off
const row rows[] = {
  {.what = kind::panel, .name = "shops_controls", .parent = "features", .label = "商店"},
  {.slot = slot::but::potion_shop, .what = kind::button, .name = "potion_shop", .parent = "page_shop", .label = "血瓶商店", .text = "血瓶商店"},
  {.slot = slot::but::potion_shop_panel, .what = kind::button, .name = "potion_shop_panel", .parent = "shops_controls", .label = "血瓶商店面板", .shown = false},
  {.what = kind::text, .name = "potion_shop_words", .parent = "potion_shop_panel", .label = "血瓶商店说明",
   .text = "血瓶商店\n\n每个血瓶100金币。输入要买的数量(最多五位数),再点购买血瓶。\n点击空白处关闭。"},
  {.slot = slot::input::potion_count_input, .what = kind::count_input, .name = "potion_count_input", .parent = "potion_shop_panel", .label = "血瓶数量", .enter = slot::but::potion_buy},
  {.slot = slot::but::potion_buy, .what = kind::button, .name = "potion_buy", .parent = "potion_shop_panel", .label = "购买血瓶", .text = "购买血瓶"},
  {.slot = slot::but2::mystic_shop_panel, .what = kind::button, .name = "mystic_shop_panel", .parent = "shops_controls", .label = "神秘商店面板", .shown = false},
  {.slot = slot::but2::mystic_shop, .what = kind::button, .name = "mystic_shop", .parent = "page_shop", .label = "神秘商店", .text = "神秘商店"},
  {.slot = slot::but2::mystic_good_detail, .what = kind::button, .name = "mystic_good_detail", .parent = "shops_controls", .label = "商品详情", .shown = false},
  {.slot = slot::text::mystic_good_line, .what = kind::text, .name = "mystic_good_line", .parent = "mystic_good_detail", .label = "兑换比例"},
  {.slot = slot::input::mystic_stones_input, .what = kind::count_input, .name = "mystic_stones_input", .parent = "mystic_good_detail", .label = "玄石数量", .enter = slot::but2::mystic_buy},
  {.slot = slot::but2::mystic_buy, .what = kind::button, .name = "mystic_buy", .parent = "mystic_good_detail", .label = "购买", .text = "购买"},
  {.slot = slot::input::elite_seconds_input, .what = kind::count_input, .name = "elite_seconds_input", .parent = "page_shop", .label = "精英时间(秒)", .enter = slot::but2::elite_time_buy},
  {.slot = slot::but2::elite_time_buy, .what = kind::button, .name = "elite_time_buy", .parent = "page_shop", .label = "购买精英时间", .text = "购买精英时间"},
  {.slot = slot::but2::resource_good_panel, .what = kind::button, .name = "resource_good_panel", .parent = "shops_controls", .label = "商品详情面板", .shown = false},
  {.slot = slot::text::resource_good_name, .what = kind::text, .name = "resource_good_name", .parent = "resource_good_panel", .label = "商品名称"},
  {.slot = slot::text::resource_good_description, .what = kind::text, .name = "resource_good_description", .parent = "resource_good_panel", .label = "商品说明"},
  {.slot = slot::but2::resource_good_buy, .what = kind::button, .name = "resource_good_buy", .parent = "resource_good_panel", .label = "购买商品", .text = "购买商品"},

  // The resource shop on the shop page: one button per good, in good order.
  {.slot = slot::image::resource_goods, .what = kind::image_panel, .name = "resource_goods", .parent = "page_shop", .label = "资源商店", .shown = false},
  {.what = kind::button, .name = "resource_good_0", .parent = "resource_goods", .label = "首充礼包", .text = "首充礼包"},
  {.what = kind::button, .name = "resource_good_1", .parent = "resource_goods", .label = "免广告卡", .text = "免广告卡"},
  {.what = kind::button, .name = "resource_good_2", .parent = "resource_goods", .label = "永久月卡", .text = "永久月卡"},
  {.what = kind::button, .name = "resource_good_3", .parent = "resource_goods", .label = "金币礼包", .text = "金币礼包"},
  {.what = kind::button, .name = "resource_good_4", .parent = "resource_goods", .label = "水晶礼包", .text = "水晶礼包"},
  {.what = kind::button, .name = "resource_good_5", .parent = "resource_goods", .label = "功德礼包", .text = "功德礼包"},
  {.what = kind::button, .name = "resource_good_6", .parent = "resource_goods", .label = "建造礼包", .text = "建造礼包"},
  {.what = kind::hidden_button, .name = "resource_good_7", .parent = "resource_goods", .label = "魂石礼包", .shown = false, .text = "魂石礼包"},
  {.what = kind::text, .name = "mystic_shop_words", .parent = "mystic_shop_panel", .label = "神秘商店说明",
   .text = "神秘商店\n\n用玄石兑换金币、水晶、功德和精力。点一件商品查看兑换比例,输入要花的玄石数量即可购买。\n"
   "点击空白处关闭。"},
  {.slot = slot::parent::mystic_goods, .what = kind::parent, .name = "mystic_goods", .parent = "mystic_shop_panel", .label = "商品"},
  {.slot = slot::but2::mystic_good_entry, .what = kind::list_template, .name = "mystic_good_entry", .parent = "templates", .label = "商品", .child_texts = 1, .child_images = 1},
};

// The eight resource goods have no places of their own: the grid of resource_goods lays them out
// four to a line, 4 * 168 = 672 of 696, leaving 24 for three gaps. In mystic_goods two cells of
// 290 and a gap of 12 fill the 592 exactly, so a wider cell or gap no longer fits two to a line.
// Its height of 472 holds two lines (200 + 12 + 200 = 412) but not a third. The mystic_good_entry
// boxes are measured inside one such cell: the picture is centred by 95 + 100 + 95 = 290.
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

// Row order matters here: a parent's row must precede its children's, and resource_good_0 to
// resource_good_7 become children in the order they are written. The last of them has to stay a
// hidden_button: build_button marks a plain button that starts hidden as an overlay covering the
// screen, which suits the panels here but not one cell of a grid. The three count inputs name
// their buy button for Enter; that button must have a row giving its slot, though it may stand
// later, since the binding runs last. Nothing is made at run time, so the static arrays are
// returned directly.
table shops() { return {rows, places}; }

}  // namespace app::scene_rows
