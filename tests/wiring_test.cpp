// The table of fixed handlers: every row's control is in the scene, every row
// is bound or names the feature it waits for, and the handlers built so far
// do what a tap should; and every button of the scene is bound by someone,
// unless it only shows.
#include "screen/wiring.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "content/map.h"
#include "screen/slot_names.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "support/game_fixture.h"

class wiring_table : public game_fixture {
 protected:
  void SetUp() override { start(); }
};

TEST_F(wiring_table, every_row_is_bound_or_names_who_binds_it) {
  std::map<std::string, int> bound_elsewhere;
  for (const auto& row : wiring::rows()) {
    const platform::button* b = nullptr;
    ASSERT_NO_THROW(b = wiring::control(screen(), row));
    SCOPED_TRACE(b->owner().name());
    EXPECT_NE(row.run || row.closes_panel, row.bound_by != nullptr);  // one who binds it, and only one
    if (row.bound_by) ++bound_elsewhere[row.bound_by];
  }
  // Rows that the map travel and the menu bind themselves.
  const std::map<std::string, int> expected = {
      {wiring::bound_by_map_travel, 13},
      {wiring::bound_by_menu, 21},
  };
  EXPECT_EQ(bound_elsewhere, expected);
}

TEST_F(wiring_table, open_and_close_pairs) {
  // Each opener sits on its page.
  const std::tuple<platform::button*, platform::button*, int> pairs[] = {
      {B(slot::but::bulk_sale), B(slot::but::bulk_sale_panel), menu_page::equipment},
      {B(slot::but::strengthen_help), B(slot::but::strengthen_help_panel), menu_page::equipment},
      {B(slot::but::guild_promote), B(slot::but::guild_promote_panel), menu_page::guild},
      {B(slot::but::pet_totals), B(slot::but::pet_totals_detail), menu_page::pets},
      {B(slot::but::potion_shop), B(slot::but::potion_shop_panel), menu_page::shop},
      {B2(slot::but2::mystic_shop), B2(slot::but2::mystic_shop_panel), menu_page::shop}};
  for (const auto& [opener, panel, page] : pairs) {
    SCOPED_TRACE(panel->owner().label());
    screen().caidan_dis(page);
    ASSERT_FALSE(shown(panel));
    EXPECT_FALSE(panel->tap());  // a hidden panel takes no taps
    const int sounds = screen().anniu->plays;
    ASSERT_TRUE(opener->tap());
    EXPECT_TRUE(shown(panel));
    ASSERT_TRUE(panel->tap());
    EXPECT_FALSE(shown(panel));
    EXPECT_EQ(screen().anniu->plays, sounds + 2);
  }
}

// Every panel that closes on its own tap: shown, then tapped, it hides, with its click.
TEST_F(wiring_table, a_panel_that_closes_itself_hides_on_its_tap) {
  int panels = 0;
  for (const auto& row : wiring::rows()) {
    if (!row.closes_panel) continue;
    ++panels;
    platform::button* panel = wiring::control(screen(), row);
    SCOPED_TRACE(panel->owner().name());
    for (platform::node* n = &panel->owner(); n; n = n->parent())  // it, its page and the panels it sits in
      if (auto* group = n->get<platform::canvas_group>()) {
        group->alpha = 1;
        group->interactable = group->blocks_raycasts = true;
      }
    ASSERT_TRUE(shown(panel));
    const int sounds = screen().anniu->plays;
    ASSERT_TRUE(panel->tap());
    EXPECT_FALSE(shown(panel));
    EXPECT_EQ(screen().anniu->plays, sounds + (row.sound == wiring::sound::click ? 1 : 0));
  }
  EXPECT_EQ(panels, 27);
}

TEST_F(wiring_table, panels_open_and_close_from_their_buttons) {
  screen().caidan_dis(menu_page::activities);
  ASSERT_TRUE(B(slot::but::cloud_open)->tap());
  EXPECT_TRUE(shown(B(slot::but::cloud_panel)));
  ASSERT_TRUE(B(slot::but::cloud_panel)->tap());
  EXPECT_FALSE(shown(B(slot::but::cloud_panel)));
  screen().caidan_dis(menu_page::pets);
  ASSERT_TRUE(B(slot::but::pet_chest_open)->tap());
  EXPECT_TRUE(shown(B2(slot::but2::pet_chest_panel)));
  ASSERT_TRUE(B2(slot::but2::pet_chest_panel)->tap());
  EXPECT_FALSE(shown(B2(slot::but2::pet_chest_panel)));
}

TEST_F(wiring_table, music_switch) {
  screen().caidan_dis(menu_page::activities);  // the switch sits in the settings of the activity page
  ASSERT_TRUE(B2(slot::but2::music_switch)->tap());
  EXPECT_EQ(globe::cundang_data.music, "0");
  EXPECT_EQ(screen().bgm->volume, 0);
  EXPECT_EQ(B2(slot::but2::music_switch)->owner().get_in_children<platform::image>()[1]->sprite, "closeS");
  const int sounds = screen().anniu->plays;
  ASSERT_TRUE(B2(slot::but2::music_switch)->tap());  // the click is still played, silently, then the sound comes back
  EXPECT_EQ(screen().anniu->plays, sounds + 1);
  EXPECT_EQ(globe::cundang_data.music, "1");
  EXPECT_FLOAT_EQ(screen().anniu->volume, 0.6f);
  globe::cundang_data.music = "7";  // anything but "0" turns it off
  B2(slot::but2::music_switch)->tap();
  EXPECT_EQ(globe::cundang_data.music, "0");
}

TEST_F(wiring_table, offline_rate_notice_and_picture_switch) {
  globe::cundang_data.juse.jy_dan = "250";
  globe::cundang_data.juse.ditu_act = "3";
  screen().caidan_dis(menu_page::activities);
  ASSERT_TRUE(B(slot::but::offline_rate)->tap());
  EXPECT_EQ(text(slot::text::offline_rate),
            "当前离线经验效率:(298*加成)/秒\n\n当前成就地图怪物名:" + globe::ditu_gouzao_sz[3].gw_name);
  EXPECT_TRUE(shown(B(slot::but::offline_rate_notice)));
  ASSERT_TRUE(B2(slot::but2::show_picture_two)->tap());
  const auto alpha = [&](slot::image_slot i) {
    return screen().arry_image[i]->owner().get<platform::canvas_group>()->alpha;
  };
  EXPECT_EQ(alpha(slot::image::picture_two), 1);
  EXPECT_EQ(alpha(slot::image::picture_one), 0);
  EXPECT_EQ(alpha(slot::image::picture_three), 0);
  EXPECT_FALSE(shown(B2(slot::but2::show_picture_three)));
  EXPECT_TRUE(shown(B2(slot::but2::show_picture_two)));
}

TEST_F(wiring_table, a_sword_button_shows_that_sword) {
  globe::cundang_data.xianjian[2] = "7";
  screen().CanvasGroup_image_dis(screen().arry_image[slot::image::page_swords], 1);  // the sword page
  ASSERT_TRUE(B2(slot::but2::sword_2)->tap());
  EXPECT_EQ(screen().xianjian_int, 2);
  EXPECT_EQ(text(slot::text::sword_detail), "当前等级7 强防:+7%\n\n升级仙剑需要碎片:40000");
  EXPECT_TRUE(shown(B2(slot::but2::sword_panel)));
}

namespace {

// Where a tap on an entry of a list cloned at start-up lands: on the entry, on
// the second button inside it, or nowhere (the list only shows).
enum class tap_on { entry, second_button, nothing };
struct cloned_list {
  slot::button entry;  // the template the entries are cloned from
  tap_on tap;
};
constexpr cloned_list cloned_lists[] = {
    {slot::but::equipment_entry, tap_on::entry},
    {slot::but::bag_slot, tap_on::entry},
    {slot::but::pet_entry, tap_on::entry},
    {slot::but::divine_art_entry, tap_on::entry},
    {slot::but2::skill_entry, tap_on::entry},
    {slot::but2::fish_tank_entry, tap_on::entry},
    {slot::but2::duel_slot_entry, tap_on::entry},
    {slot::but2::mystic_good_entry, tap_on::entry},
    {slot::but2::wenyao_card_entry, tap_on::entry},
    {slot::but::achievement_entry, tap_on::second_button},
    {slot::but::guild_member_entry, tap_on::second_button},
    {slot::but2::temple_row_template, tap_on::second_button},
    {slot::but2::ranking_entry, tap_on::nothing},
    {slot::but::artifact_row, tap_on::nothing},
};

// Buttons a tap on which does nothing by design: they show something, or they
// are panels that a button of their own closes.
constexpr slot::button shown_only[] = {
    slot::but::worn_weapon,    slot::but::worn_helm,        slot::but::worn_armour,      slot::but::worn_boots,
    slot::but::pet_owned_card, slot::but::pet_pending_card, slot::but::pet_detail_card,  slot::but2::reincarnation_set,
    slot::but2::temple_panel,  slot::but2::gushen_panel,    slot::but2::fish_pond_panel, slot::but2::pictures_panel,
};

std::string path_of(const platform::node& n) { return n.parent() ? path_of(*n.parent()) + "/" + n.name() : ""; }

void each_button(const platform::node& n,
                 const std::function<void(const platform::node&, const platform::button&)>& f) {
  if (n.name() == "templates" && n.parent() && !n.parent()->parent()) return;  // copied, never shown
  if (const auto* b = n.get<platform::button>()) f(n, *b);
  for (const auto& child : n.children()) each_button(*child, f);
}

}  // namespace

// Every button of the started scene does something on a tap, bound by a
// wiring row, the menu, the map travel or the binding of its cloned list,
// unless it is one that shows only; those take no tap at all.
TEST_F(wiring_table, every_button_of_the_scene_is_bound) {
  zhuye& z = screen();
  std::map<const platform::button*, std::string> slot_of;  // the buttons of the two arrays by slot name
  for (const slot::named& n : slot::all_named())
    if (n.slot.which() == slot::array::but || n.slot.which() == slot::array::but2)
      slot_of[n.slot.which() == slot::array::but ? z.arry_but.at_number(n.slot.number())
                                                 : z.arry_but2.at_number(n.slot.number())] = n.name;
  std::map<std::string, const cloned_list*> list_of;  // by the node name its entries share
  for (const cloned_list& l : cloned_lists) list_of[z.button_of(l.entry)->owner().name()] = &l;
  std::map<const cloned_list*, int> entries;
  std::set<const platform::button*> show_only;
  for (const slot::button s : shown_only) show_only.insert(z.button_of(s));

  each_button(game->scene.root(), [&](const platform::node& n, const platform::button& b) {
    const auto in_list = [&](const platform::node* entry) {
      const auto l = entry ? list_of.find(entry->name()) : list_of.end();
      return l == list_of.end() ? nullptr : l->second;
    };
    std::string name = slot_of.contains(&b) ? slot_of[&b] : "no slot";
    bool bound = !show_only.contains(&b);
    if (const cloned_list* l = in_list(&n)) {
      ++entries[l];
      name = "an entry of " + slot::name_of(l->entry);
      bound = l->tap == tap_on::entry;
    } else if (const cloned_list* l = in_list(n.parent())) {
      name = "the second button of an entry of " + slot::name_of(l->entry);
      bound = l->tap == tap_on::second_button;
    }
    const std::string button = "the button " + n.name() + " (" + name + ", at " + path_of(n) + ")";
    if (bound)
      EXPECT_GT(b.listener_count(), 0u) << button << " does nothing on a tap: give it a row in screen/wiring.cpp, "
                                        << "or, when it only shows, a place in shown_only here";
    else
      EXPECT_EQ(b.listener_count(), 0u) << button << " is one that shows only, yet something is bound to it";
  });
  for (const cloned_list& l : cloned_lists) EXPECT_GT(entries[&l], 0) << slot::name_of(l.entry) << " has no entries";
}
