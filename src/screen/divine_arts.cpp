// The divine-arts page: blank tiles drawn with merit, arts synthesised from
// four tiles of a kind, raised in stars, rerolled tile by tile, decomposed
// back into merit and worn. The tiles of the worn arts make the set bonus.
#include "state/divine_arts.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/divine_arts.h"
#include "content/items.h"
#include "platform/random.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/save_files.h"

namespace {

// "功德不足10点,无法五连抽!"
constexpr const char* too_little_merit_to_draw = "g8ukneeIL1olJyC2c14e5EHC4q9HIZTlswH6kt80p7Iw+UWrOZigCywmmfcA0pg9";

// A kind is an index from 0 to 5 that selects entries in both baiban_sz and gongfa_name. Arts
// store it as decimal text in their style and in each tile's tx, so renumbering the kinds would
// change what existing saves mean.
constexpr int tile_kinds = 6;
// Paid once for a whole draw of five tiles, not per tile.
constexpr std::int64_t draw_price = 10;
constexpr std::int64_t reroll_price = 20;
constexpr int tiles_per_synthesis = 4;
// Typed reroll positions longer than this are refused before they are read.
constexpr std::size_t longest_position = 5;

std::int64_t merit() { return globe::zlong(globe::cundang_data.wupin.wp_sz.at(globe::wupin_id::gongde).count); }

std::string tile_name(std::string_view kind) {
  return std::string(globe::gongfa_name.at(static_cast<std::size_t>(globe::zint(kind))));
}

// Blank tiles held of a kind, changed by n.
void add_blanks(int kind, std::int32_t n) {
  // Counts are kept as text, so a change is parse, add, write back: "7" with n = -4 becomes "3".
  // Nothing here stops a count from going below zero, so callers that spend tiles compare the
  // count with the price first.
  std::string& count = globe::cundang_data.baiban_sz.at(static_cast<std::size_t>(kind));
  count = globe::intzstring(globe::zint(count) + n);
}

// Returned as text because that is the form a tile's tx holds; synthesis, star raising and rerolls
// all take their tile from here.
std::string random_tile() { return globe::intzstring(platform::random::range(0, tile_kinds)); }

}  // namespace

// Star texts of the arts by star level; the colour tags are part of the text.
const std::array<const char*, 30> zhuye::xingxing_color = {
    "<color=#FFB700>★</color>",     "<color=#FFB700>★★</color>",    "<color=#FFB700>★★★</color>",
    "<color=#FFB700>★★★★</color>",  "<color=#FFB700>★★★★★</color>", "<color=#FF2A00>★</color>",
    "<color=#FF2A00>★★</color>",    "<color=#FF2A00>★★★</color>",   "<color=#FF2A00>★★★★</color>",
    "<color=#FF2A00>✪</color>",     "<color=#FF2A00>✪✪</color>",    "<color=#FF2A00>✪✪✪</color>",
    "<color=#FFF400>✪✪✪✪</color>",  "<color=#FFF400>✪✪✪✪✪</color>", "<color=#FFF400>✿</color>",
    "<color=#FFF400>✿✿</color>",    "<color=#FFF400>✿✿✿</color>",   "<color=#FFF400>✿✿✿✿</color>",
    "<color=#FFF400>✿✿✿✿</color>",  "<color=#FFF400>✿✿✿✿✿</color>", "<color=#FFF400>✽</color>",
    "<color=#FFF400>✽✽</color>",    "<color=#FFF400>✽✽✽</color>",   "<color=#FFF400>✽✽✽✽</color>",
    "<color=#FFF400>✽✽✽✽✽</color>", "<color=#FFF400>☼</color>",     "<color=#FFF400>☼☼</color>",
    "<color=#FFF400>☼☼☼</color>",   "<color=#FFF400>☼☼☼☼</color>",  "<color=#FFF400>☼☼☼☼☼</color>"};

// Redraws the page from the save: blank counts, the list of arts and, through shentong_act, the
// set bonus. Methods that change arts or blanks call it after the change.
void zhuye::shentong_dis() {
  const dang& d = globe::cundang_data;
  const auto counts = arry_image[slot::image::page_divine_arts]->owner().get_in_children<platform::text>();
  // The count of kind i is text 2i + 1 in hierarchy order, so kinds 0 to 5 fill texts 1, 3, 5, 7,
  // 9 and 11. Adding a text to the page ahead of these shifts them all.
  for (std::size_t i = 0; i < tile_kinds; ++i) counts.at(2 * i + 1)->value = "X" + d.baiban_sz.at(i);
  // All rows are blanked first because the list can shrink: after a decomposition the row past the
  // last art would otherwise keep its old text.
  for (platform::button* row : list_button_shentong) {
    const auto texts = row->owner().get_in_children<platform::text>();
    for (std::size_t k = 0; k < 3; ++k) texts.at(k)->value = "";
  }
  for (std::size_t i = 0; i < d.shentong_sz.size() && i < list_button_shentong.size(); ++i) {
    const shentong& art = d.shentong_sz[i];
    const auto texts = list_button_shentong[i]->owner().get_in_children<platform::text>();
    texts.at(0)->value = tile_name(art.style);
    texts.at(1)->value = std::string(xingxing_color.at(static_cast<std::size_t>(globe::zint(art.level))));
    texts.at(2)->value = art.shiyong == "1" ? "穿" : "";
  }
  // Wearing, decomposing and raising an art get their new set bonus through this call.
  shentong_act();
}

void zhuye::shentong_act() {
  auto& act = globe::gongfa_act;
  // The array still holds percentages from the previous run, so it has to be zeroed before tiles
  // are counted into it.
  act.fill(0);
  // Tiles add up across all worn arts, whatever art they sit on: worn tiles "0", "0" and "3" give
  // act[0] = 2 and act[3] = 1.
  for (const shentong& art : globe::cundang_data.shentong_sz)
    if (art.shiyong == "1")
      for (const c_texiao& tile : art.texiao) act.at(static_cast<std::size_t>(globe::zint(tile.tx))) += 1;

  const auto lines = arry_image[slot::image::set_bonus]->owner().get_in_children<platform::text>();
  // The lines show the raw count as well as the percentage, so they must be written before the
  // counts are overwritten below.
  for (std::size_t i = 0; i < act.size(); ++i) {
    const int count = act[i];
    lines.at(i)->value =
        std::string(globe::gongfa_shuxing_name[i]) + ":+" +
        std::string(globe::gongfa_gain_shuxing.at(static_cast<std::size_t>(globe::shentong_ret(count)))) + "%(" +
        std::string(globe::gongfa_name[i]) + ":" + globe::intzstring(count) + "/" +
        globe::intzstring(globe::shentong_ret_need(count)) + ")";
  }
  // From here on the array holds the percentages the combat stats read.
  for (int& v : act) v = globe::zint(globe::gongfa_gain_shuxing.at(static_cast<std::size_t>(globe::shentong_ret(v))));
}

// Shows one art's tiles, decomposition value and star price, and makes it the selected art.
// chuanxie_gf, fenjie_gf, shengxing_gf and xilian_gongde all work on gongfa_int as set here.
void zhuye::shentong_click(int sz) {
  const auto& arts = globe::cundang_data.shentong_sz;
  // There can be more rows than arts, so a tap on a blank row ends here and leaves the selection
  // as it was.
  if (sz < 0 || sz >= static_cast<int>(arts.size())) return;
  gongfa_int = sz;
  const shentong& art = arts[static_cast<std::size_t>(sz)];
  std::string shown = "神通:\n";
  for (std::size_t i = 0; i < art.texiao.size(); ++i)
    shown += "[" + tile_name(art.texiao[i].tx) + "]" + (i % 4 == 3 ? "\n" : "  ");
  const int level = globe::zint(art.level);
  // The level indexes the price table directly, so the table needs an entry for the top level too,
  // although shengxing_gf never charges it.
  shown += "\n\n<color=#FFB700>分解可以获得" + globe::longzstring(globe::art_merit_value(level)) + "功德.\n" +
           "升星需要" + std::string(globe::gongfa_shengxing.at(static_cast<std::size_t>(level))) +
           "个同字白板.</color>";
  arry_text[slot::text::divine_art_detail]->value = shown;
  CanvasGroup_dis(arry_but[slot::but::divine_art_panel], 1);
}

void zhuye::lianchou() {
  if (merit() < draw_price) return text_dis_f2(too_little_merit_to_draw);
  globe::add_wupin(globe::wupin_id::gongde, -draw_price, 0);
  const auto results = arry_but[slot::but::draw_results]->owner().get_in_children<platform::text>();
  for (std::size_t b = 0; b < 5; ++b) {
    const int kind = platform::random::range(0, tile_kinds);
    add_blanks(kind, 1);
    results.at(b)->value = std::string(globe::gongfa_name[static_cast<std::size_t>(kind)]);
  }
  CanvasGroup_dis(arry_but[slot::but::draw_results], 1);
  shentong_dis();
  JsonSaveLoadModule::SaveData();
}

// Makes a new art of kind sz, which is also its style. The refusals all come before the tiles are
// taken, so a refused synthesis costs nothing.
void zhuye::shentong_hc(int sz) {
  dang& d = globe::cundang_data;
  const std::string style = globe::intzstring(sz);
  for (const shentong& art : d.shentong_sz)
    if (art.style == style) return text_dis_f("已经拥有这个神通拉!");
  // An art beyond the number of rows could not be shown or selected, so the row count is the
  // limit.
  if (d.shentong_sz.size() >= list_button_shentong.size()) return text_dis_f("神通太多啦!");
  if (globe::zint(d.baiban_sz.at(static_cast<std::size_t>(sz))) < tiles_per_synthesis)
    return text_dis_f("此白板不够4个!");
  add_blanks(sz, -tiles_per_synthesis);
  // A new art starts at level 0 with two tiles, one of its own kind and one random. Each star adds
  // another, so an art made here has level + 2 tiles: five at level 3.
  d.shentong_sz.push_back(
      shentong{.shiyong = "0", .style = style, .level = "0", .texiao = {c_texiao{style}, c_texiao{random_tile()}}});
  JsonSaveLoadModule::SaveData();
  shentong_dis();
}

void zhuye::chuanxie_gf() {
  auto& arts = globe::cundang_data.shentong_sz;
  shentong& art = arts.at(static_cast<std::size_t>(gongfa_int));
  if (art.shiyong == "1") {
    art.shiyong = "0";
  } else {
    // One art of a style is worn at a time.
    for (shentong& other : arts)
      if (other.style == art.style) other.shiyong = "0";
    // Set after the loop, which also clears this art because it shares its own style.
    art.shiyong = "1";
  }
  CanvasGroup_dis(arry_but[slot::but::divine_art_panel], 0);
  JsonSaveLoadModule::SaveData();
  shentong_dis();
}

void zhuye::fenjie_gf() {
  auto& arts = globe::cundang_data.shentong_sz;
  const auto at = static_cast<std::size_t>(gongfa_int);
  const shentong& art = arts.at(at);
  if (art.shiyong == "1") return text_dis_f("穿戴神通不能分解!");
  // Read before the erase, since art refers to an element of the list being changed.
  const std::int64_t value = globe::art_merit_value(globe::zint(art.level));
  // Checked while the art is still in the list, so a refusal here leaves both art and merit
  // untouched.
  if (past_count_cap({{globe::wupin_id::gongde, value}})) return;
  arts.erase(arts.begin() + static_cast<std::ptrdiff_t>(at));
  globe::add_wupin(globe::wupin_id::gongde, value, 0);
  shentong_dis();
  // Later arts have moved down one place, so gongfa_int no longer names the art the panel
  // describes.
  CanvasGroup_dis(arry_but[slot::but::divine_art_panel], 0);
  JsonSaveLoadModule::SaveData();
}

void zhuye::shengxing_gf() {
  shentong& art = globe::cundang_data.shentong_sz.at(static_cast<std::size_t>(gongfa_int));
  const int s = globe::zint(art.level);
  // The last entry of the price table marks the top level: with 30 entries, level 28 could still
  // rise to 29, and 29 would be refused.
  if (s >= static_cast<int>(globe::gongfa_shengxing.size()) - 1) return text_dis_f("暂时不能升星啦!");
  const std::int32_t c = globe::zint(globe::gongfa_shengxing[static_cast<std::size_t>(s)]);
  const int kind = globe::zint(art.style);
  if (globe::zint(globe::cundang_data.baiban_sz.at(static_cast<std::size_t>(kind))) < c)
    return text_dis_f("对应字的白板不够哇!");
  // The price is paid in blanks of the art's own style, while the tile gained below is of a random
  // kind.
  add_blanks(kind, -c);
  art.level = globe::intzstring(s + 1);
  art.texiao.push_back(c_texiao{random_tile()});
  shentong_dis();
  CanvasGroup_dis(arry_but[slot::but::divine_art_panel], 0);
  JsonSaveLoadModule::SaveData();
  text_dis_f("升星成功!");
}

void zhuye::xilian_gongde() {
  if (merit() < reroll_price) return text_dis_f("功德不够啊！");
  auto& tiles = globe::cundang_data.shentong_sz.at(static_cast<std::size_t>(gongfa_int)).texiao;
  // Paid before the position is read: a refused position keeps the payment.
  globe::add_wupin(globe::wupin_id::gongde, -reroll_price, 0);
  const std::string& typed = arry_Input[slot::input::reroll_position]->value;
  if (typed.empty()) return text_dis_f("输入框不能空!");
  if (globe::utf16_length(typed) > longest_position) return text_dis_f("输入的数字太大了!");
  const auto p = globe::try_parse_int(typed);
  // Positions count from zero: an art with two tiles accepts 0 and 1 and refuses 2.
  if (!p || *p < 0 || *p >= static_cast<std::int32_t>(tiles.size())) return text_dis_f("不存在这个位置的神通!");
  // The draw does not exclude the present kind, so a paid reroll can leave the tile as it was.
  tiles[static_cast<std::size_t>(*p)].tx = random_tile();
  shentong_click(gongfa_int);
  text_dis_f("洗练成功！");
  JsonSaveLoadModule::SaveData();
}
