// Every slot name against the scene's number it stands for. The screen code,
// the scene rows and the other tests all go through the names, so only this
// table can tell a name that points at the wrong control; and every control
// the scene gives an array has its name here.
#include "screen/slots.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "screen/slot_names.h"
#include "screen/zhuye.h"
#include "support/game_fixture.h"

namespace {

// Ties a name of screen/slots.h to the number its control has in the scene. The number is typed by
// hand and never taken from the slot, since a number read back from the slot would agree with
// itself whatever the header says. A new slot needs an entry here with its scene number.
struct pin {
  // Serves the failure messages only, and nothing compares it with the identifier beside it. It
  // need not be unique: "offline_rate" is both button 38 and text 23, and "ranking_search" is both
  // input 10 and button 91.
  const char* name;
  // Takes a slot of whichever array and still tells the array through which() and the place
  // through number(), so that one table can mix texts, buttons, images and sounds.
  slot::any slot;
  // An index within the slot's own array, so the same number returns in other arrays: 0 is
  // played_time among the texts and experience_bar among the images. Only array and number
  // together identify a control.
  std::size_t number;
};

// clang-format off
constexpr pin pins[] = {
  {"played_time", slot::text::played_time, 0},
  {"potion_count", slot::text::potion_count, 8},
  {"gold_count", slot::text::gold_count, 9},
  {"crystal_count", slot::text::crystal_count, 44},
  {"message_log", slot::text::message_log, 10},
  {"task_detail", slot::text::task_detail, 11},
  {"main_task", slot::text::main_task, 12},
  {"map_position", slot::text::map_position, 15},
  {"map_monster", slot::text::map_monster, 16},
  {"own_ranking", slot::text::own_ranking, 58},
  {"toast_template", slot::text::toast_template, 7},
  {"battle_number_template", slot::text::battle_number_template, 73},
  {"experience_bar", slot::image::experience_bar, 0},
  {"stats_panel", slot::image::stats_panel, 1},
  {"projectiles", slot::image::projectiles, 21},
  {"player_health", slot::image::player_health, 23},
  {"enemy_health", slot::image::enemy_health, 24},
  {"hit_effect", slot::image::hit_effect, 32},
  {"player_figure", slot::figure::player_figure, 0},
  {"enemy_figure", slot::figure::enemy_figure, 1},
  {"toast_layer", slot::parent::toast_layer, 2},
  {"battle_numbers", slot::parent::battle_numbers, 15},
  {"first_start", slot::but::first_start, 56},
  {"map_header", slot::text::map_header, 1},
  {"map_name", slot::text::map_name, 2},
  {"boss_info", slot::text::boss_info, 24},
  {"boss_place", slot::text::boss_place, 25},
  {"mine_fight_floor", slot::text::mine_fight_floor, 46},
  {"ruins_floor", slot::text::ruins_floor, 68},
  {"mist_floor", slot::text::mist_floor, 72},
  {"battlefield_fights_left", slot::text::battlefield_fights_left, 77},
  {"go_up", slot::but::go_up, 2},
  {"go_down", slot::but::go_down, 3},
  {"go_left", slot::but::go_left, 4},
  {"go_right", slot::but::go_right, 5},
  {"boss_panel", slot::but::boss_panel, 41},
  {"boss_fight", slot::but::boss_fight, 42},
  {"mine_panel", slot::but::mine_panel, 73},
  {"mine_open", slot::but::mine_open, 74},
  {"mine_fight", slot::but::mine_fight, 75},
  {"temple_row_template", slot::but2::temple_row_template, 35},
  {"temple_panel", slot::but2::temple_panel, 36},
  {"temple_open", slot::but2::temple_open, 37},
  {"temple_close", slot::but2::temple_close, 38},
  {"ruins_open", slot::but2::ruins_open, 52},
  {"ruins_panel", slot::but2::ruins_panel, 53},
  {"ruins_fight", slot::but2::ruins_fight, 54},
  {"mist_open", slot::but2::mist_open, 60},
  {"mist_panel", slot::but2::mist_panel, 61},
  {"mist_fight", slot::but2::mist_fight, 62},
  {"battlefield_open", slot::but2::battlefield_open, 67},
  {"battlefield_panel", slot::but2::battlefield_panel, 68},
  {"battlefield_floor_template", slot::image::battlefield_floor_template, 26},
  {"temple_rows", slot::parent::temple_rows, 13},
  {"battlefield_floors", slot::parent::battlefield_floors, 16},
  {"tab_battle", slot::but::tab_battle, 7},
  {"tab_equipment", slot::but::tab_equipment, 8},
  {"tab_pets", slot::but::tab_pets, 58},
  {"tab_mine", slot::but::tab_mine, 72},
  {"tab_shop", slot::but2::tab_shop, 72},
  {"tab_items", slot::but::tab_items, 9},
  {"tab_achievements", slot::but::tab_achievements, 28},
  {"tab_guild", slot::but::tab_guild, 30},
  {"tab_activities", slot::but::tab_activities, 43},
  {"tab_artifacts", slot::but::tab_artifacts, 50},
  {"tab_divine_arts", slot::but::tab_divine_arts, 84},
  {"tab_swords", slot::but2::tab_swords, 40},
  {"tab_reincarnation", slot::but2::tab_reincarnation, 50},
  {"page_equipment", slot::image::page_equipment, 2},
  {"page_items", slot::image::page_items, 3},
  {"page_achievements", slot::image::page_achievements, 4},
  {"page_guild", slot::image::page_guild, 7},
  {"page_activities", slot::image::page_activities, 8},
  {"page_artifacts", slot::image::page_artifacts, 9},
  {"page_pets", slot::image::page_pets, 10},
  {"page_mine", slot::image::page_mine, 12},
  {"page_divine_arts", slot::image::page_divine_arts, 13},
  {"page_swords", slot::image::page_swords, 22},
  {"page_reincarnation", slot::image::page_reincarnation, 25},
  {"page_shop", slot::image::page_shop, 35},
  {"help_guild", slot::but2::help_guild, 75},
  {"help_artifacts", slot::but2::help_artifacts, 76},
  {"help_divine_arts", slot::but2::help_divine_arts, 77},
  {"help_items", slot::but2::help_items, 78},
  {"help_swords", slot::but2::help_swords, 79},
  {"help_achievements", slot::but2::help_achievements, 80},
  {"help_activities", slot::but2::help_activities, 87},
  {"bag_slot", slot::but::bag_slot, 18},
  {"item_detail", slot::but::item_detail, 26},
  {"item_name", slot::text::item_name, 13},
  {"item_description", slot::text::item_description, 14},
  {"forge_set", slot::but2::forge_set, 63},
  {"artifact_row", slot::but::artifact_row, 51},
  {"bag_slots", slot::parent::bag_slots, 1},
  {"artifact_rows", slot::parent::artifact_rows, 5},
  {"equipment_bag", slot::parent::equipment_bag, 0},
  {"equipment_entry", slot::but::equipment_entry, 10},
  {"worn_weapon", slot::but::worn_weapon, 14},
  {"worn_helm", slot::but::worn_helm, 15},
  {"worn_armour", slot::but::worn_armour, 16},
  {"worn_boots", slot::but::worn_boots, 17},
  {"equipment_detail", slot::but::equipment_detail, 12},
  {"equipment_title", slot::text::equipment_title, 5},
  {"equipment_selected_card", slot::text::equipment_selected_card, 4},
  {"equipment_worn_card", slot::text::equipment_worn_card, 3},
  {"wear_or_remove", slot::but::wear_or_remove, 13},
  {"strengthen", slot::but::strengthen, 40},
  {"lock_toggle", slot::but::lock_toggle, 52},
  {"reroll", slot::but::reroll, 93},
  {"bulk_sale", slot::but::bulk_sale, 19},
  {"bulk_sale_panel", slot::but::bulk_sale_panel, 20},
  {"sell_unlocked", slot::but::sell_unlocked, 21},
  {"strengthen_help", slot::but::strengthen_help, 23},
  {"strengthen_help_panel", slot::but::strengthen_help_panel, 24},
  {"reincarnation_set", slot::but2::reincarnation_set, 64},
  {"set_level", slot::text::set_level, 76},
  {"set_health", slot::text::set_health, 74},
  {"set_power", slot::text::set_power, 75},
  {"set_upgrade", slot::but2::set_upgrade, 65},
  {"achievement_rows", slot::parent::achievement_rows, 3},
  {"achievement_entry", slot::but::achievement_entry, 27},
  {"achievement_detail", slot::but::achievement_detail, 29},
  {"achievement_detail_header", slot::image::achievement_detail_header, 5},
  {"achievement_detail_tiers", slot::image::achievement_detail_tiers, 6},
  {"elite_time_left", slot::text::elite_time_left, 67},
  {"task_claim", slot::but::task_claim, 25},
  {"guild_name", slot::text::guild_name, 17},
  {"guild_level", slot::text::guild_level, 18},
  {"guild_leader", slot::text::guild_leader, 19},
  {"guild_member_count", slot::text::guild_member_count, 20},
  {"guild_grade", slot::text::guild_grade, 21},
  {"guild_experience", slot::text::guild_experience, 80},
  {"guild_members", slot::parent::guild_members, 4},
  {"guild_member_entry", slot::but::guild_member_entry, 33},
  {"guild_summon", slot::but::guild_summon, 34},
  {"guild_promote", slot::but::guild_promote, 35},
  {"guild_promote_panel", slot::but::guild_promote_panel, 36},
  {"guild_grade_cost", slot::text::guild_grade_cost, 22},
  {"guild_promote_confirm", slot::but::guild_promote_confirm, 37},
  {"guild_create_panel", slot::but::guild_create_panel, 31},
  {"guild_name_input", slot::input::guild_name_input, 0},
  {"guild_create", slot::but::guild_create, 32},
  {"sign_in", slot::but::sign_in, 44},
  {"sign_in_line", slot::text::sign_in_line, 26},
  {"watch_ad", slot::but::watch_ad, 45},
  {"ad_line", slot::text::ad_line, 27},
  {"offline_rate", slot::but::offline_rate, 38},
  {"offline_rate_notice", slot::but::offline_rate_notice, 39},
  {"offline_rate", slot::text::offline_rate, 23},
  {"online_mark", slot::image::online_mark, 15},
  {"player_code_line", slot::text::player_code_line, 31},
  {"identity_notice", slot::but::identity_notice, 53},
  {"identity_message", slot::text::identity_message, 30},
  {"player_stats", slot::but::player_stats, 48},
  {"enemy_stats", slot::but::enemy_stats, 90},
  {"attributes_panel", slot::but::attributes_panel, 49},
  {"attributes_left", slot::text::attributes_left, 28},
  {"attributes_right", slot::text::attributes_right, 29},
  {"name_input", slot::input::name_input, 1},
  {"rename", slot::but::rename, 46},
  {"gift_code_input", slot::input::gift_code_input, 2},
  {"gift_code", slot::but::gift_code, 54},
  {"join_group", slot::but::join_group, 47},
  {"copy_code", slot::but::copy_code, 57},
  {"review", slot::but::review, 80},
  {"quit", slot::but::quit, 55},
  {"music_switch", slot::but2::music_switch, 39},
  {"restore_backup", slot::but2::restore_backup, 49},
  {"pictures_panel", slot::but2::pictures_panel, 70},
  {"show_picture_two", slot::but2::show_picture_two, 74},
  {"show_picture_three", slot::but2::show_picture_three, 69},
  {"picture_one", slot::image::picture_one, 28},
  {"picture_two", slot::image::picture_two, 29},
  {"picture_three", slot::image::picture_three, 30},
  {"pet_rows", slot::parent::pet_rows, 6},
  {"pet_entry", slot::but::pet_entry, 59},
  {"pet_totals", slot::but::pet_totals, 68},
  {"pet_totals_detail", slot::but::pet_totals_detail, 69},
  {"pet_detail", slot::but::pet_detail, 71},
  {"pet_detail_card", slot::but::pet_detail_card, 70},
  {"pet_chest_open", slot::but::pet_chest_open, 60},
  {"pet_chest_panel", slot::but2::pet_chest_panel, 0},
  {"pet_chest_one", slot::but2::pet_chest_one, 1},
  {"pet_chest_ten", slot::but2::pet_chest_ten, 2},
  {"pet_level_refresh", slot::but2::pet_level_refresh, 66},
  {"pet_chest_level", slot::text::pet_chest_level, 32},
  {"pet_chest_experience", slot::text::pet_chest_experience, 79},
  {"pet_chest_bar", slot::image::pet_chest_bar, 11},
  {"pet_choice", slot::but::pet_choice, 61},
  {"pet_owned_card", slot::but::pet_owned_card, 62},
  {"pet_pending_card", slot::but::pet_pending_card, 63},
  {"pet_give_up", slot::but::pet_give_up, 64},
  {"pet_accept", slot::but::pet_accept, 65},
  {"pet_odds", slot::but::pet_odds, 67},
  {"pet_odds_panel", slot::but::pet_odds_panel, 66},
  {"pet_odds_0", slot::text::pet_odds_0, 33},
  {"pet_odds_1", slot::text::pet_odds_1, 34},
  {"pet_odds_2", slot::text::pet_odds_2, 35},
  {"pet_odds_3", slot::text::pet_odds_3, 36},
  {"pet_odds_4", slot::text::pet_odds_4, 37},
  {"pet_odds_5", slot::text::pet_odds_5, 38},
  {"pet_odds_6", slot::text::pet_odds_6, 39},
  {"pet_odds_7", slot::text::pet_odds_7, 40},
  {"pet_odds_8", slot::text::pet_odds_8, 41},
  {"pet_odds_now", slot::text::pet_odds_now, 42},
  {"pet_odds_next", slot::text::pet_odds_next, 43},
  {"potion_shop", slot::but::potion_shop, 77},
  {"potion_shop_panel", slot::but::potion_shop_panel, 78},
  {"potion_count_input", slot::input::potion_count_input, 3},
  {"potion_buy", slot::but::potion_buy, 79},
  {"mystic_shop", slot::but2::mystic_shop, 32},
  {"mystic_shop_panel", slot::but2::mystic_shop_panel, 30},
  {"mystic_goods", slot::parent::mystic_goods, 12},
  {"mystic_good_entry", slot::but2::mystic_good_entry, 31},
  {"mystic_good_detail", slot::but2::mystic_good_detail, 34},
  {"mystic_good_line", slot::text::mystic_good_line, 61},
  {"mystic_stones_input", slot::input::mystic_stones_input, 8},
  {"mystic_buy", slot::but2::mystic_buy, 33},
  {"elite_seconds_input", slot::input::elite_seconds_input, 9},
  {"elite_time_buy", slot::but2::elite_time_buy, 51},
  {"resource_goods", slot::image::resource_goods, 34},
  {"resource_good_panel", slot::but2::resource_good_panel, 88},
  {"resource_good_name", slot::text::resource_good_name, 81},
  {"resource_good_description", slot::text::resource_good_description, 82},
  {"resource_good_buy", slot::but2::resource_good_buy, 71},
  {"divine_art_rows", slot::parent::divine_art_rows, 8},
  {"divine_art_entry", slot::but::divine_art_entry, 85},
  {"set_bonus", slot::image::set_bonus, 14},
  {"draw_five", slot::but::draw_five, 82},
  {"draw_results", slot::but::draw_results, 83},
  {"divine_art_panel", slot::but::divine_art_panel, 86},
  {"divine_art_detail", slot::text::divine_art_detail, 47},
  {"divine_art_equip", slot::but::divine_art_equip, 87},
  {"divine_art_break_down", slot::but::divine_art_break_down, 88},
  {"divine_art_star_up", slot::but::divine_art_star_up, 89},
  {"merit_reroll", slot::but::merit_reroll, 96},
  {"reroll_position", slot::input::reroll_position, 5},
  {"cloud_open", slot::but::cloud_open, 91},
  {"cloud_panel", slot::but::cloud_panel, 94},
  {"cloud_code_input", slot::input::cloud_code_input, 4},
  {"cloud_save", slot::but::cloud_save, 95},
  {"cloud_load", slot::but::cloud_load, 92},
  {"soul_hall_open", slot::but::soul_hall_open, 97},
  {"soul_hall_panel", slot::but::soul_hall_panel, 98},
  {"soul_stones", slot::text::soul_stones, 48},
  {"soul_bonuses", slot::image::soul_bonuses, 16},
  {"soul_bonus_detail", slot::text::soul_bonus_detail, 49},
  {"soul_bonus_cost", slot::text::soul_bonus_cost, 50},
  {"soul_upgrade", slot::but::soul_upgrade, 100},
  {"mine_floor", slot::text::mine_floor, 45},
  {"mine_sweep_offer", slot::text::mine_sweep_offer, 51},
  {"mine_sweep", slot::but::mine_sweep, 101},
  {"rankings_open", slot::but2::rankings_open, 3},
  {"rankings_panel", slot::but2::rankings_panel, 4},
  {"ranking_title", slot::text::ranking_title, 52},
  {"ranking_rows", slot::parent::ranking_rows, 9},
  {"ranking_entry", slot::but2::ranking_entry, 5},
  {"ranking_search", slot::input::ranking_search, 10},
  {"ranking_search", slot::but2::ranking_search, 91},
  {"report", slot::but2::report, 92},
  {"upload_battle", slot::but2::upload_battle, 18},
  {"gushen_open", slot::but2::gushen_open, 20},
  {"gushen_panel", slot::but2::gushen_panel, 19},
  {"gushen_title", slot::text::gushen_title, 62},
  {"gushen_footer", slot::text::gushen_footer, 60},
  {"gushen_zone_prev", slot::but2::gushen_zone_prev, 22},
  {"gushen_zone_next", slot::but2::gushen_zone_next, 23},
  {"gushen_fight", slot::but2::gushen_fight, 25},
  {"gushen_close", slot::but2::gushen_close, 26},
  {"gushen_claim", slot::but2::gushen_claim, 29},
  {"duel_slots", slot::parent::duel_slots, 11},
  {"duel_slot_entry", slot::but2::duel_slot_entry, 21},
  {"opponent_panel", slot::but2::opponent_panel, 24},
  {"opponent_line", slot::text::opponent_line, 59},
  {"seat_panel", slot::but2::seat_panel, 27},
  {"seat_fight", slot::but2::seat_fight, 28},
  {"item_list_panel", slot::but2::item_list_panel, 90},
  {"item_list", slot::text::item_list, 84},
  {"fish_pond_open", slot::but2::fish_pond_open, 12},
  {"fish_pond_panel", slot::but2::fish_pond_panel, 13},
  {"fish_pond_close", slot::but2::fish_pond_close, 14},
  {"fishing_cast", slot::but2::fishing_cast, 6},
  {"fishing_energy_input", slot::input::fishing_energy_input, 6},
  {"fishing_line_length", slot::text::fishing_line_length, 53},
  {"fishing_rod", slot::text::fishing_rod, 56},
  {"fishing_energy", slot::text::fishing_energy, 57},
  {"fishing_float", slot::image::fishing_float, 17},
  {"fishing_catch_bar", slot::image::fishing_catch_bar, 18},
  {"fishing_deep_bar", slot::image::fishing_deep_bar, 19},
  {"fishing_catch_panel", slot::but2::fishing_catch_panel, 11},
  {"fishing_catches", slot::text::fishing_catches, 55},
  {"fish_tank_open", slot::but2::fish_tank_open, 10},
  {"fish_tank_panel", slot::but2::fish_tank_panel, 8},
  {"fish_tank_rows", slot::parent::fish_tank_rows, 10},
  {"fish_tank_entry", slot::but2::fish_tank_entry, 9},
  {"fish_bonuses", slot::image::fish_bonuses, 20},
  {"fish_bonus_detail", slot::text::fish_bonus_detail, 54},
  {"fish_tank_upgrade", slot::but2::fish_tank_upgrade, 15},
  {"fish_sale_panel", slot::but2::fish_sale_panel, 17},
  {"fish_sale_amount", slot::input::fish_sale_amount, 7},
  {"fish_sell", slot::but2::fish_sell, 16},
  {"sword_0", slot::but2::sword_0, 41},
  {"sword_1", slot::but2::sword_1, 42},
  {"sword_2", slot::but2::sword_2, 43},
  {"sword_3", slot::but2::sword_3, 44},
  {"sword_4", slot::but2::sword_4, 45},
  {"sword_panel", slot::but2::sword_panel, 46},
  {"sword_name", slot::text::sword_name, 63},
  {"sword_detail", slot::text::sword_detail, 64},
  {"sword_upgrade", slot::but2::sword_upgrade, 47},
  {"reincarnation_count", slot::text::reincarnation_count, 66},
  {"reincarnate", slot::but2::reincarnate, 59},
  {"skill_buttons", slot::parent::skill_buttons, 14},
  {"skill_entry", slot::but2::skill_entry, 55},
  {"skill_points", slot::text::skill_points, 71},
  {"skill_panel", slot::but2::skill_panel, 56},
  {"skill_name", slot::text::skill_name, 69},
  {"skill_effect", slot::text::skill_effect, 70},
  {"skill_learn", slot::but2::skill_learn, 57},
  {"skill_reset", slot::but2::skill_reset, 58},
  {"wenyao_open", slot::but2::wenyao_open, 81},
  {"wenyao_panel", slot::but2::wenyao_panel, 83},
  {"wenyao_coins", slot::text::wenyao_coins, 78},
  {"wenyao_level", slot::image::wenyao_level, 31},
  {"wenyao_cards", slot::parent::wenyao_cards, 17},
  {"wenyao_card_entry", slot::but2::wenyao_card_entry, 82},
  {"wenyao_ten", slot::but2::wenyao_ten, 84},
  {"wenyao_results", slot::but2::wenyao_results, 85},
  {"wenyao_detail", slot::but2::wenyao_detail, 86},
  {"music", slot::sound::music, 0},
  {"sword", slot::sound::sword, 1},
  {"click", slot::sound::click, 2},
};
// clang-format on

// The array a pin's slot belongs to, as the screen code names it.
std::string array_of(const pin& p) {
  // The strings are keys as well as message text: the scene test passes them to its lookup and to
  // its count calls, so a spelling changed here has to change there too. The switch has no
  // default, which lets a compiler that checks enum switches point out an array added without a
  // case.
  switch (p.slot.which()) {
    case slot::array::text:
      return "arry_text";
    case slot::array::image:
      return "arry_image";
    case slot::array::but:
      return "arry_but";
    case slot::array::but2:
      return "arry_but2";
    case slot::array::input:
      return "arry_Input";
    case slot::array::parent:
      return "funqin_sz";
    // The scene lookup has no comparison for this key. It is the one left over after the others
    // have been tried.
    case slot::array::figure:
      return "arry_Skelet";
    // The sounds are no array of the screen but three separate members, so the scene lookup
    // answers this key from a small list of its own.
    case slot::array::sound:
      return "sound";
    // Leaves the switch for the common return below, which also covers a value outside the enum.
    // The first test refuses a pin that ends up here.
    case slot::array::none:
      break;
  }
  return "none";
}

// Turns a run of typed slots into plain numbers that can be compared with a literal array. Slot
// type and length are both deduced from the argument, and the length stays part of the result's
// type.
template <class Slot, std::size_t n>
std::array<std::size_t, n> numbers(const std::array<Slot, n>& slots) {
  std::array<std::size_t, n> out{};
  // Here number is a data member of the typed slot, while slot::any gives its number through a
  // call. An array of slot::any would therefore not compile here.
  for (std::size_t k = 0; k < n; ++k) out[k] = slots[k].number;
  return out;
}

// Walks the whole table with checks that don't stop the test, so one run lists every name that
// points at the wrong number and not just the first.
TEST(slot_names, each_name_stands_for_its_number) {
  for (const pin& p : pins) {
    // The left side comes from the header, the right side from the hand-typed column. The array is
    // printed with the name because a name may stand in two arrays.
    EXPECT_EQ(p.slot.number(), p.number) << array_of(p) << " " << p.name;
    // A number means nothing without an array to index, so a pin whose slot belongs to none fails
    // even when its number agrees.
    EXPECT_NE(p.slot.which(), slot::array::none) << p.name;
  }
}

// The numbers of one array that no slot takes, below its highest taken one,
// then the first number past it: "0, 1, 6, 102 on".
std::string free_numbers(const std::set<std::size_t>& taken) {
  // For {0, 2, 5} the first number past the end is 6, the loop adds "1, 3, 4, " and the return
  // adds "6 on", which gives "1, 3, 4, 6 on".
  std::string out;
  // The set is sorted, so its last element is the highest number taken. An empty set has no last
  // element to read, hence the test before it; its answer is then "0 on".
  const std::size_t past = taken.empty() ? 0 : *taken.rbegin() + 1;
  for (std::size_t i = 0; i < past; ++i)
    if (!taken.contains(i)) out += std::to_string(i) + ", ";
  // Each gap already brought its own comma and space, so the closing part can follow directly. An
  // array without gaps, such as {0, 1, 2}, gives just "3 on".
  return out + std::to_string(past) + " on";
}

// The common shape for the slots the header declares and the pins of this file, so that one check
// can run over either list.
struct taken_slot {
  // Filled from slot::array_name for the declared slots and from array_of for the pins. The two
  // lists are never compared with each other, so within a list the spelling only has to be the
  // same for the same array.
  std::string array;
  std::size_t number;
  std::string name;
};

// Fails for each number taken twice in one array, naming both slots and the
// array's free numbers; gives the free numbers of every array.
std::map<std::string, std::set<std::size_t>> expect_each_number_once(const std::vector<taken_slot>& slots) {
  // Filled completely before any check runs. If it grew along with the second loop, a failure
  // could offer a number as free that a later slot in the list already holds.
  std::map<std::string, std::set<std::size_t>> taken;
  // The set swallows duplicates, so a number taken twice still counts as one here. Finding the
  // clash is the work of the second loop.
  for (const taken_slot& t : slots) taken[t.array].insert(t.number);
  // Remembers which slot claimed a place first. The key is array and number together, so that text
  // 2 and button 2 don't count as a clash.
  std::map<std::pair<std::string, std::size_t>, std::string> first;
  for (const taken_slot& t : slots) {
    // emplace leaves an existing entry alone: fresh is then false and at points to the earlier
    // slot. With three slots on one number the second and the third each fail, both named against
    // the first.
    const auto [at, fresh] = first.emplace(std::pair(t.array, t.number), t.name);
    // A second slot on button 7 would read "arry_but[7] is taken by both tab_battle and" the
    // newcomer, followed by the free numbers. The lookup in taken always finds its array, as the
    // first loop has entered every slot.
    EXPECT_TRUE(fresh) << t.array << "[" << t.number << "] is taken by both " << at->second << " and " << t.name
                       << "; free in " << t.array << ": " << free_numbers(taken[t.array]);
  }
  // Holds only arrays with at least one slot in the list, sorted by array name, which is also the
  // order in which the caller prints them.
  return taken;
}

// Where a new slot finds its number: a number taken twice in one array, in
// screen/slots.h or in the pins here, fails with both names and the array's
// free numbers, and the run lists the free numbers of every array
// (build/debug/tests/xianlu_tests --gtest_filter=slot_names.no_number_is_taken_twice_in_an_array).
TEST(slot_names, no_number_is_taken_twice_in_an_array) {
  // Kept as two lists on purpose: a pinned slot is normally declared as well, so in a joint list
  // it would clash with itself.
  std::vector<taken_slot> declared, pinned;
  for (const slot::named& n : slot::all_named())
    declared.push_back({slot::array_name(n.slot.which()), n.slot.number(), n.name});
  // Takes the number from the slot and not from the typed column, whose agreement is checked by
  // the first test. A slot pinned twice by mistake therefore fails here, under whatever names it
  // was given.
  for (const pin& p : pins) pinned.push_back({array_of(p), p.slot.number(), p.name});
  {
    // The inner block ends this trace before the pins are checked. Without it a clash among the
    // pins would be reported under both headings.
    SCOPED_TRACE("the slots screen/slots.h declares");
    // The returned free numbers are dropped here, because the listing at the end is printed from
    // the pins.
    expect_each_number_once(declared);
  }
  SCOPED_TRACE("the pins of this file");
  // The check runs once, before the first turn of the loop, and the map it returns lives until the
  // loop ends. The name numbers bound here is one array's set and hides the function template of
  // that name. The lines are printed on a passing run too.
  for (const auto& [array, numbers] : expect_each_number_once(pinned))
    std::cout << "free in " << array << ": " << free_numbers(numbers) << "\n";
}

// The pins look at each slot alone and can't see a run that lists the right slots in the wrong
// order, so the runs are compared as a whole. A run with a slot too many or too few doesn't even
// compile, because arrays of different length have no comparison. The extra parentheses keep the
// commas of the expected array from splitting the macro's arguments.
TEST(slot_names, runs_of_slots_are_in_the_scene_order) {
  // In the order of the pins: up, down, left, right.
  EXPECT_EQ(numbers(slot::but::go), (std::array<std::size_t, 4>{2, 3, 4, 5}));
  // Weapon, helm, armour and boots, by the pins above.
  EXPECT_EQ(numbers(slot::but::worn), (std::array<std::size_t, 4>{14, 15, 16, 17}));
  EXPECT_EQ(numbers(slot::image::pictures), (std::array<std::size_t, 3>{28, 29, 30}));
  // Covers pet_odds_0 to pet_odds_8 only. The texts that follow at 42 and 43, pet_odds_now and
  // pet_odds_next, are no part of the run.
  EXPECT_EQ(numbers(slot::text::pet_odds), (std::array<std::size_t, 9>{33, 34, 35, 36, 37, 38, 39, 40, 41}));
  // The five sword buttons end at 45; number 46 is already the panel, so the run can't simply be
  // extended by one.
  EXPECT_EQ(numbers(slot::but2::swords), (std::array<std::size_t, 5>{41, 42, 43, 44, 45}));
}

// Adds nothing to the fixture but a suite name of its own. GoogleTest doesn't allow TEST and
// TEST_F in one suite, and slot_names is already used with TEST.
class slot_names_scene : public game_fixture {};

// Each pinned slot is a control of the scene, and the scene has no control in
// an array that goes without a name; the three sounds are the screen's own.
TEST_F(slot_names_scene, every_control_of_the_scene_has_one_name) {
  start();
  zhuye& z = screen();
  // Tells whether the running screen has a control at a place, given the array as the string
  // array_of returns. An unknown string is not refused: it falls through to the figures at the
  // end, so a new array needs a branch here as well as a case in array_of.
  const auto has = [&](const std::string& array, std::size_t i) {
    if (array == "arry_text") return z.arry_text.has_number(i);
    if (array == "arry_image") return z.arry_image.has_number(i);
    if (array == "arry_but") return z.arry_but.has_number(i);
    if (array == "arry_but2") return z.arry_but2.has_number(i);
    if (array == "arry_Input") return z.arry_Input.has_number(i);
    if (array == "funqin_sz") return z.funqin_sz.has_number(i);
    if (array == "sound") {  // music, sword, click: the nodes of the three sound rows
      // The order has to follow the sound slots: music 0, sword 1, click 2. The node names below
      // stand in the same order, so a swapped pair of sources is noticed, not just a missing one.
      const platform::audio_source* const sounds[] = {z.bgm, z.sword, z.anniu};
      const char* const nodes[] = {"music", "sword_sound", "click_sound"};
      // The order of the conditions matters: the range test comes before either list is indexed,
      // and the null test before the source is asked for its owner. Number 3 is thus simply
      // answered with false.
      return i < std::size(sounds) && sounds[i] && sounds[i]->owner().name() == nodes[i];
    }
    return z.arry_Skelet.has_number(i);
  };
  // Counts the pins for each place, by array and then by number. The first loop fills it and the
  // count calls below depend on the result.
  std::map<std::string, std::map<std::size_t, int>> named;
  for (const pin& p : pins) {
    const std::string array = array_of(p);
    // One direction of the match: each pin must find its control. It looks up the typed number, so
    // the answer doesn't depend on what the header says.
    EXPECT_TRUE(has(array, p.number)) << array << "[" << p.number << "] " << p.name;
    // The increment does two jobs, as it also records the place for the counts below. A new entry
    // starts at 0, so the first pin gives 1 and a second on the same place gives 2 and fails. The
    // macro evaluates its arguments once, so nothing is counted double.
    EXPECT_EQ(++named[array][p.number], 1) << array << "[" << p.number << "] has a second name " << p.name;
  }
  // The other direction: a control without a pin. As the loop above has found a control for each
  // pin, equal totals leave no control over. With controls at 0, 1 and 2 but pins for 0 and 1
  // only, 3 is compared with 2 and the array is reported.
  const auto count = [&](const std::string& array, std::size_t size) {
    std::size_t given = 0;
    // Goes through every place up to the size and counts those that hold a control, so gaps in an
    // array need no name.
    for (std::size_t i = 0; i < size; ++i) given += has(array, i) ? 1 : 0;
    // The size counts different numbers, so a place named twice can't hide another that has no
    // name. An array without a pin gets an empty entry and is compared with 0.
    EXPECT_EQ(given, named[array].size()) << array;
  };
  // One call for each array that the lookup knows. An array left out here would still have its
  // pins checked, but its unnamed controls would go unnoticed.
  count("arry_text", z.arry_text.size());
  count("arry_image", z.arry_image.size());
  count("arry_but", z.arry_but.size());
  count("arry_but2", z.arry_but2.size());
  count("arry_Input", z.arry_Input.size());
  count("funqin_sz", z.funqin_sz.size());
  count("arry_Skelet", z.arry_Skelet.size());
  // The sounds have no size to ask for, so the 3 must keep step with the two lists inside the
  // lookup.
  count("sound", 3);
}

}  // namespace
