// The bottom menu and the page tabs, the item bag with its item detail, and
// the artifact rows, tapped through a whole game.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/tasks.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "support/game_fixture.h"

namespace {
// The page images in page order, as the player's pages are numbered.
constexpr slot::image_slot page_images[] = {
    slot::image::page_equipment, slot::image::page_items,         slot::image::page_achievements,
    slot::image::page_guild,     slot::image::page_activities,    slot::image::page_artifacts,
    slot::image::page_pets,      slot::image::page_mine,          slot::image::page_divine_arts,
    slot::image::page_swords,    slot::image::page_reincarnation, slot::image::page_shop};
}  // namespace

// The read helpers take their values from the screen's nodes, while hold writes straight into the
// save. A count set by hold therefore reaches a slot only when the bag is next drawn, and the
// tests use that gap to tell a redraw from none.
class menu : public game_fixture {
 protected:
  void start_menu() { start(); }
  // The page on show, menu_page::none when none; fails when more than one is.
  int shown_page() {
    int page = menu_page::none;
    // The index k is returned as the page number, so the order of page_images must match the
    // menu_page constants.
    for (std::size_t k = 0; k < std::size(page_images); ++k)
      if (shown(z().arry_image[page_images[k]]->owner())) {
        // EXPECT rather than ASSERT, because gtest's fatal asserts need a function returning void.
        // After a failure the loop runs on and the last page found is returned.
        EXPECT_EQ(page, menu_page::none) << "pages " << page << " and " << k << " both show";
        page = static_cast<int>(k);
      }
    return page;
  }
  // Gives the sprite of the first image under each caidan_down button, in that list's order, so a
  // menu_mark number can index the result.
  std::vector<std::string> menu_marks() {
    std::vector<std::string> out;
    for (platform::button* b : z().caidan_down)
      out.push_back(b->owner().get_in_children<platform::image>().at(0)->sprite);
    return out;
  }
  void hold(std::initializer_list<std::pair<int, const char*>> counts) {
    // Every kind goes to zero first, so a kind not named in the call is not held and nothing
    // carries over from an earlier call; hold({}) empties the bag.
    for (auto& w : globe::cundang_data.wupin.wp_sz) w.count = "0";
    for (const auto& [k, count] : counts) globe::cundang_data.wupin.wp_sz.at(static_cast<std::size_t>(k)).count = count;
  }
  // A filled slot reads X and the count, such as X20, and an empty slot reads as empty text.
  std::string slot_count(std::size_t a) {
    return z().list_button_wupin.at(a)->owner().get_in_children<platform::text>().at(0)->value;
  }
  // The item sprite sits on the third image under the slot, so a change in the order of the slot's
  // child images breaks this index.
  platform::image* slot_icon(std::size_t a) {
    return z().list_button_wupin.at(a)->owner().get_in_children<platform::image>().at(2);
  }
};

TEST_F(menu, each_menu_button_shows_its_page_alone) {
  struct page_case {
    slot::button control;
    int page;                             // menu_page::none: the battle view, every page hidden
    std::optional<slot::but2_slot> help;  // the help panel the page opens, if any
    int mark;                             // bottom-menu button marked, menu_mark::none the marks stay
  };
  // The rows run in order within one game, each starting from what the row before left on show.
  // The battle tab comes last so that it has the shop page to hide.
  const page_case cases[] = {
      {slot::but::tab_equipment, menu_page::equipment, std::nullopt, menu_mark::equipment},
      {slot::but::tab_items, menu_page::items, slot::but2::help_items, menu_mark::none},
      {slot::but::tab_achievements, menu_page::achievements, slot::but2::help_achievements, menu_mark::none},
      {slot::but::tab_activities, menu_page::activities, slot::but2::help_activities, menu_mark::none},
      {slot::but::tab_artifacts, menu_page::artifacts, slot::but2::help_artifacts, menu_mark::none},
      {slot::but::tab_pets, menu_page::pets, std::nullopt, menu_mark::pets},
      {slot::but::tab_mine, menu_page::mine, std::nullopt, menu_mark::mine},
      {slot::but::tab_divine_arts, menu_page::divine_arts, slot::but2::help_divine_arts, menu_mark::none},
      {slot::but2::tab_swords, menu_page::swords, slot::but2::help_swords, menu_mark::none},
      {slot::but2::tab_reincarnation, menu_page::reincarnation, std::nullopt, menu_mark::none},
      {slot::but2::tab_shop, menu_page::shop, std::nullopt, menu_mark::shop},
      {slot::but::tab_battle, menu_page::none, std::nullopt, menu_mark::battle},
  };
  start_menu();
  // The reincarnation tab shows only to players who may reincarnate.
  z().CanvasGroup_dis(B2(slot::but2::tab_reincarnation), 1);
  // The empty sprites are never compared: the first row sets a mark and so fills the whole vector.
  // A row with menu_mark::none placed first would fail.
  std::vector<std::string> marks(menu_mark::count, "");
  for (const page_case& c : cases) {
    platform::button* tab = z().button_of(c.control);
    SCOPED_TRACE(tab->owner().name());
    // Read again for every row, so that each tap must add exactly one click sound.
    const int sounds = z().anniu->plays;
    ASSERT_TRUE(tab->tap());
    EXPECT_EQ(z().anniu->plays, sounds + 1);
    EXPECT_EQ(shown_page(), c.page);
    if (c.help) {
      EXPECT_TRUE(shown(B2(*c.help)));
      ASSERT_TRUE(B2(*c.help)->tap());  // the help closes on a tap on itself
      EXPECT_FALSE(shown(B2(*c.help)));
      EXPECT_EQ(shown_page(), c.page);  // and the page stays
    }
    // One button carries Button_Lgary01 and the others Button_Lgary02. A row without a mark keeps
    // the former expectation: after the equipment row, the items row still expects the equipment
    // button to be marked.
    if (c.mark != menu_mark::none)
      for (std::size_t k = 0; k < marks.size(); ++k)
        marks[k] = static_cast<int>(k) == c.mark ? "Button_Lgary01" : "Button_Lgary02";
    EXPECT_EQ(menu_marks(), marks);
  }
}

TEST_F(menu, a_page_number_out_of_range_hides_every_page) {
  start_menu();
  // menu_page::count is the first number past the last page, which catches a bound that is off by
  // one; 99 lies well beyond it.
  for (const int sz : {menu_page::none, menu_page::count, 99}) {
    SCOPED_TRACE(sz);
    // Kind 1 is the only kind held, so the tap draws it into slot 0 as X20. The later hold leaves
    // 7 of kind 0 alone, and a redraw would turn that slot into X7.
    hold({{1, "20"}});
    ASSERT_TRUE(B(slot::but::tab_items)->tap());
    ASSERT_EQ(shown_page(), menu_page::items);
    // The help is closed before the call, so the later check shows that caidan_dis does not open
    // it again.
    B2(slot::but2::help_items)->tap();
    hold({{0, "7"}});  // a redraw would show this
    z().caidan_dis(sz);
    EXPECT_EQ(shown_page(), menu_page::none);
    EXPECT_FALSE(shown(B2(slot::but2::help_items)));
    EXPECT_EQ(slot_count(0), "X20");  // the bag was not redrawn
  }
}

TEST_F(menu, the_guild_tab_opens_the_founding_panel_until_there_is_a_guild) {
  start_menu();
  const int sounds = z().anniu->plays;
  ASSERT_TRUE(B(slot::but::tab_guild)->tap());
  EXPECT_TRUE(shown(B(slot::but::guild_create_panel)));
  EXPECT_EQ(shown_page(), menu_page::none);
  EXPECT_EQ(z().anniu->plays, sounds);  // the guild tab has no click sound

  // With a guild, the page opens and counts as the "found a guild" task event, every time.
  const auto& tasks = globe::renwu_gouzao_sz;
  // The save names its task by position in this list, as decimal text, so the position found here
  // becomes renwu.id below.
  const auto guild_task =
      std::find_if(tasks.begin(), tasks.end(), [](const renwu_gouzao& t) { return t.act_1 == "5"; });
  // Without a match the id would point one past the end of the task list.
  ASSERT_NE(guild_task, tasks.end());
  globe::cundang_data.renwu.id = std::to_string(guild_task - tasks.begin());
  // Starting from zero, a saved value of 1 shows that the single tap was counted once.
  globe::cundang_data.renwu.sz = "0";
  globe::cundang_data.gonghui.level = "1";
  ASSERT_TRUE(B(slot::but::tab_guild)->tap());
  EXPECT_EQ(shown_page(), menu_page::guild);
  EXPECT_TRUE(shown(B2(slot::but2::help_guild)));
  // Read from the save file and not from memory, so the tap must also have written the save.
  EXPECT_EQ(read_save().renwu.sz, "1");
  EXPECT_EQ(z().anniu->plays, sounds);
}

TEST_F(menu, the_bag_shows_held_kinds_in_order_and_clears_the_other_slots) {
  struct bag_case {
    const char* what;
    std::vector<std::pair<int, const char*>> counts;
    std::vector<std::pair<std::string, std::string>> filled;  // sprite and count text per filled slot
  };
  std::vector<std::pair<std::string, std::string>> every_kind;
  // Kind k is held k + 1 times, so no two slots look alike: slot 4 must show wid4 with X5, and a
  // swapped or shifted slot fails.
  for (int k = 0; k < 13; ++k) every_kind.emplace_back("wid" + std::to_string(k), "X" + std::to_string(k + 1));
  std::vector<std::pair<int, const char*>> all_counts;
  // The pairs keep bare pointers, so the counts are literals that outlive them; text from a
  // temporary std::to_string would be gone before it is read.
  static const char* const numbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};
  for (int k = 0; k < 13; ++k) all_counts.emplace_back(k, numbers[k]);
  // The full bag comes first, so the later rows have old content to clear: gold and potions must
  // empty slots 2 to 12. In the last row kinds 3 and 4, at 0 and -5, take no slot, and kind 7
  // moves up to slot 0.
  const bag_case cases[] = {
      {"every kind held", all_counts, every_kind},
      {"gold and potions", {{0, "1500000"}, {1, "20"}}, {{"wid0", "X1500000"}, {"wid1", "X20"}}},
      {"nothing held", {}, {}},
      {"zero and negative counts", {{3, "0"}, {4, "-5"}, {7, "3"}}, {{"wid7", "X3"}}},
  };
  start_menu();
  // Even a full bag leaves three slots empty, so the first row checks both branches below.
  ASSERT_EQ(z().list_button_wupin.size(), 16u);  // more slots than the 13 item kinds
  ASSERT_EQ(z().funqin_sz[slot::parent::bag_slots]->children().size(), 16u);
  for (const bag_case& c : cases) {
    SCOPED_TRACE(c.what);
    // hold takes an initializer list, which cannot be made from the row's vector, so it only
    // clears here and the loop writes the counts.
    hold({});
    for (const auto& [k, count] : c.counts)
      globe::cundang_data.wupin.wp_sz.at(static_cast<std::size_t>(k)).count = count;
    ASSERT_TRUE(B(slot::but::tab_items)->tap());
    for (std::size_t a = 0; a < 16; ++a) {
      SCOPED_TRACE(a);
      if (a < c.filled.size()) {
        EXPECT_EQ(slot_icon(a)->sprite, c.filled[a].first);
        EXPECT_EQ(slot_count(a), c.filled[a].second);
        EXPECT_TRUE(shown(slot_icon(a)->owner()));
      } else {
        EXPECT_EQ(slot_count(a), "");
        EXPECT_FALSE(shown(slot_icon(a)->owner()));
      }
    }
    B2(slot::but2::help_items)->tap();
  }
}

TEST_F(menu, a_bag_slot_shows_its_item_and_the_forge_only_for_fragments) {
  struct detail_case {
    std::size_t slot;
    const char* name;
    const char* description;
    bool forge;
  };
  const detail_case cases[] = {
      {0, "金币", "游戏的硬通货币。", false},
      {1, "轮回碎片", "可以用来锻造升星轮回套装。", true},
      {2, "代币", "代币可以用来购买资源。", false},
  };
  start_menu();
  // Slots follow the held kinds and not the kind numbers: kinds 0, 10 and 12 land in slots 0, 1
  // and 2.
  hold({{0, "100"}, {10, "3"}, {12, "1"}});
  ASSERT_TRUE(B(slot::but::tab_items)->tap());
  B2(slot::but2::help_items)->tap();
  for (const detail_case& c : cases) {
    SCOPED_TRACE(c.name);
    const int sounds = z().anniu->plays;
    ASSERT_TRUE(z().list_button_wupin.at(c.slot)->tap());
    EXPECT_EQ(z().anniu->plays, sounds + 1);
    EXPECT_TRUE(shown(B(slot::but::item_detail)));
    EXPECT_EQ(text(slot::text::item_name), c.name);
    EXPECT_EQ(text(slot::text::item_description), c.description);
    EXPECT_EQ(shown(B2(slot::but2::forge_set)), c.forge);
    // The panel closes on a tap on itself, so in the next round it can only be showing because the
    // slot opened it.
    ASSERT_TRUE(B(slot::but::item_detail)->tap());
    EXPECT_FALSE(shown(B(slot::but::item_detail)));
  }
  // An empty slot shows nothing.
  z().arry_text[slot::text::item_name]->value = "";
  // Slot 3 is the first one past the three held kinds. It still accepts the tap, and the name
  // cleared above must stay empty, where the last round had left one.
  ASSERT_TRUE(z().list_button_wupin.at(3)->tap());
  EXPECT_FALSE(shown(B(slot::but::item_detail)));
  EXPECT_EQ(text(slot::text::item_name), "");
}

TEST_F(menu, the_artifact_page_shows_each_artifact_by_its_level) {
  struct row_case {
    const char* level;
    const char* name;
    const char* stat;
    const char* experience;
  };
  // The stat is the level times a step of the artifact's own: level 5 at 90 gives 450, level 6 at
  // 2400 gives 14400. The experience bonus in these rows gains 5% per three full levels, so 2
  // gives 0%, 5 gives 5% and 7 gives 10%.
  const row_case rows[] = {
      {"5", "龙魂之剑", "攻击:+450", "经验获取:+5%"}, {"0", "生命之泉", "血量:+0", "经验获取:+0%"},
      {"3", "时空之轮", "防御:+270", "经验获取:+5%"}, {"7", "迅影疾行", "速度:+840", "经验获取:+10%"},
      {"2", "穿云之弓", "攻击:+900", "经验获取:+0%"}, {"6", "虚空权杖", "血量:+14400", "经验获取:+10%"},
  };
  start_menu();
  ASSERT_EQ(z().list_button_shenqi.size(), 6u);
  // The levels are set before the tap, so the page must take them from the save when it opens.
  for (std::size_t i = 0; i < 6; ++i) globe::cundang_data.juse.shenqi.at(i).sl = rows[i].level;
  ASSERT_TRUE(B(slot::but::tab_artifacts)->tap());
  EXPECT_EQ(shown_page(), menu_page::artifacts);
  EXPECT_TRUE(shown(B2(slot::but2::help_artifacts)));
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const platform::node& row = z().list_button_shenqi[i]->owner();
    const auto texts = row.get_in_children<platform::text>();
    EXPECT_EQ(texts.at(0)->value, rows[i].name);
    EXPECT_EQ(texts.at(1)->value, rows[i].stat);
    EXPECT_EQ(texts.at(2)->value, rows[i].experience);
    EXPECT_EQ(texts.at(3)->value, std::string("+") + rows[i].level);
    // The sprite follows the row's position and not the artifact's level.
    EXPECT_EQ(row.get_in_children<platform::image>().at(2)->sprite, "sq" + std::to_string(i));
  }
}
