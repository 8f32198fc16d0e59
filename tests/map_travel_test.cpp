// Map travel and the battle entries as the player taps them: the direction
// buttons, the boss panel, and the ruins, mist forest, mine, temple and
// battlefield entries with their refusals.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "battle/battle_shared.h"
#include "content/artifacts.h"
#include "content/battlefield_floors.h"
#include "content/map.h"
#include "content/temples.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "support/game_fixture.h"

namespace {

// Bounds-checked, so a neighbour of -1 must be ruled out before it is passed in here.
const ditu_gouzao& cell(int i) { return globe::ditu_gouzao_sz.at(static_cast<std::size_t>(i)); }
// Stages fill the indexes below guanka_sz and bosses those from it upwards. A missing neighbour,
// -1, counts as not a boss.
bool is_boss(int i) { return i >= globe::guanka_sz; }

// The first stage cell whose neighbour in direction d passes the test.
std::optional<int> stage_with(int d, const std::function<bool(int)>& neighbour_ok) {
  // Scans stage cells from the lowest index, never boss cells. The test also receives -1 where
  // there is no neighbour, so a caller that wants a real cell has to check for it: -1 would pass a
  // plain !is_boss(n).
  for (int c = 0; c < globe::guanka_sz; ++c)
    if (neighbour_ok(cell(c).id_sz[static_cast<std::size_t>(d)])) return c;
  return std::nullopt;
}

// The first stage cell with a boss cell beside it: the stage, the direction
// to the boss, the boss cell and the boss's number.
struct boss_approach {
  int from, d, boss_cell, boss;
};
std::optional<boss_approach> first_boss_approach() {
  // Directions are tried in order, so a boss in direction 0 wins over one in direction 1 even if
  // the latter lies beside a lower stage.
  for (int d = 0; d < 4; ++d)
    if (const auto from = stage_with(d, [](int n) { return n != -1 && is_boss(n); })) {
      const int boss_cell = cell(*from).id_sz[static_cast<std::size_t>(d)];
      // Boss cells keep their number in gw_nandu as a negative that starts at -1: "-1" gives boss
      // 0 and "-7" gives boss 6. The result indexes juse.boss_time.
      return boss_approach{*from, d, boss_cell, -globe::zint(cell(boss_cell).gw_nandu) - 1};
    }
  return std::nullopt;
}

// The direction from cell a to cell b, or -1.
int direction(int a, int b) {
  // The result goes straight into go(), where -1 would be cast to a huge index, so it must be
  // given two cells that are neighbours.
  for (int d = 0; d < 4; ++d)
    if (cell(a).id_sz[static_cast<std::size_t>(d)] == b) return d;
  return -1;
}

}  // namespace

// Starts the game before each test with the wall clock set to a known value. Tests put the
// character on a cell with stand_on(), press real buttons through go(), and use until_built() when
// they need the enemy that a battle created.
class map_travel : public game_fixture {
 protected:
  static constexpr std::int64_t now = 1767139200;

  void SetUp() override {
    start();
    // Boss respawn stamps are compared with this clock, so tests can write them as now plus an
    // offset. It moves on with the one-second tick, so a test that steps can't count on it still
    // being equal to now.
    globe::cundang_data.time.time_sh = now;
  }
  void stand_on(int c) {
    // Writes the position straight into the save, past the travel rules, so a test can begin on
    // any cell whatever the best stage is. ditu_dis() then has to run, or the direction buttons
    // would still belong to the old cell.
    globe::cundang_data.juse.ditu_in = std::to_string(c);
    screen().ditu_dis();
  }
  // Returns whether the button took the tap, not whether the character moved. A hidden button
  // gives false; a move refused with a toast still gives true.
  bool go(int d) { return B(slot::but::go.at(static_cast<std::size_t>(d)))->tap(); }
  // Steps until the battle has built the fight it was handed.
  void until_built() {
    // The battle builds its fight in a later step, not during the tap. The limit of 120 steps
    // turns a fight that never comes into a failure instead of an endless loop. A failed ASSERT
    // here leaves this helper only; the calling test goes on.
    for (int i = 0; i < 120 && globe::zt.empty(); ++i) step();
    ASSERT_FALSE(globe::zt.empty());
  }
};

TEST_F(map_travel, each_direction_moves_to_the_neighbour_and_redraws_the_header) {
  // High enough that the best-stage rule refuses none of the moves below.
  globe::cundang_data.max_ditu_int = "421";
  for (int d = 0; d < 4; ++d) {
    SCOPED_TRACE(d);
    // Boss neighbours are left out because a tap towards one opens the boss panel and does not
    // move the character.
    const auto from = stage_with(d, [](int n) { return n != -1 && !is_boss(n); });
    ASSERT_TRUE(from);
    const int to = cell(*from).id_sz[static_cast<std::size_t>(d)];
    stand_on(*from);
    // Before the tap, the button must already carry the name of the cell it leads to.
    EXPECT_EQ(text_in(B(slot::but::go.at(static_cast<std::size_t>(d)))), cell(to).name);
    // Counted before the tap, so that the check catches a move with no click sound as well as one
    // that plays it twice.
    const int sounds = screen().anniu->plays;
    ASSERT_TRUE(go(d));
    EXPECT_EQ(screen().anniu->plays, sounds + 1);
    EXPECT_EQ(globe::cundang_data.juse.ditu_in, std::to_string(to));
    // The ID on screen counts from 1 while ditu_in counts from 0: cell 10 is shown as ID:11.
    EXPECT_EQ(text(slot::text::map_header), cell(to).name + " ID:" + std::to_string(to + 1));
    EXPECT_EQ(text(slot::text::map_name), cell(to).name);
    EXPECT_EQ(text(slot::text::map_position),
              "当前坐标:[" + std::to_string(cell(to).x) + "," + std::to_string(cell(to).y) + "]");
    EXPECT_EQ(text(slot::text::map_monster), "当前怪物:" + cell(to).gw_name);
    EXPECT_NE(text(slot::text::message_log).find("欢迎来到:" + cell(to).name), std::string::npos);
  }
  // The position after the last direction tried, which is what the save on disk must hold once a
  // tick has passed.
  const std::string where = globe::cundang_data.juse.ditu_in;
  step(50);  // the once-a-second save keeps the move
  EXPECT_EQ(read_save().juse.ditu_in, where);
}

TEST_F(map_travel, at_the_edge_of_the_map_the_button_is_hidden_and_takes_no_tap) {
  for (int d = 0; d < 4; ++d) {
    SCOPED_TRACE(d);
    const auto edge = stage_with(d, [](int n) { return n == -1; });
    ASSERT_TRUE(edge);
    stand_on(*edge);
    EXPECT_FALSE(shown(B(slot::but::go.at(static_cast<std::size_t>(d)))));
    // The tap itself must fail. Hiding the button without blocking it would let the character move
    // to cell -1.
    EXPECT_FALSE(go(d));
    EXPECT_EQ(globe::cundang_data.juse.ditu_in, std::to_string(*edge));
    // Checks the other directions too: a button shows exactly when its neighbour is not -1, so
    // hiding one must not take the rest with it.
    for (int other = 0; other < 4; ++other)
      EXPECT_EQ(shown(B(slot::but::go.at(static_cast<std::size_t>(other)))),
                cell(*edge).id_sz[static_cast<std::size_t>(other)] != -1);
  }
}

TEST_F(map_travel, forward_reaches_one_cell_past_the_best_stage_and_back_is_always_open) {
  const int m = 10;
  // The test relies on cells 10, 11 and 12 being joined in a row. It stops here if the map
  // changes, before a direction of -1 could reach go().
  ASSERT_NE(direction(m, m + 1), -1);
  ASSERT_NE(direction(m + 1, m + 2), -1);
  globe::cundang_data.max_ditu_int = std::to_string(m);
  stand_on(m);
  // With the best stage at 10, cell 11 is one past it and may be entered. From there cell 12 is
  // two past it, so the next tap is taken but answered with a toast, and the character stays on
  // 11.
  ASSERT_TRUE(go(direction(m, m + 1)));
  EXPECT_EQ(globe::cundang_data.juse.ditu_in, std::to_string(m + 1));
  ASSERT_TRUE(go(direction(m + 1, m + 2)));
  EXPECT_EQ(last_toast(), "先通关当前地图!");
  EXPECT_EQ(globe::cundang_data.juse.ditu_in, std::to_string(m + 1));

  // Far beyond the best stage, a step back still goes.
  globe::cundang_data.max_ditu_int = "0";
  stand_on(50);
  ASSERT_TRUE(go(direction(50, 49)));
  EXPECT_EQ(globe::cundang_data.juse.ditu_in, "49");
}

TEST_F(map_travel, no_travel_while_a_boss_fight_runs) {
  globe::cundang_data.max_ditu_int = "421";
  // Starting beside a boss makes the loop cover that button as well: during a boss fight it must
  // give the same refusal and leave the boss panel closed.
  const auto next_to_boss = stage_with(0, [](int n) { return n != -1 && is_boss(n); });
  ASSERT_TRUE(next_to_boss);
  stand_on(*next_to_boss);
  globe::bat_sty = "boss";
  for (int d = 0; d < 4; ++d) {
    // Directions with no neighbour have hidden buttons that take no tap, so there is no refusal to
    // check.
    if (!shown(B(slot::but::go.at(static_cast<std::size_t>(d))))) continue;
    SCOPED_TRACE(d);
    step(130);  // let the last toast go
    ASSERT_TRUE(go(d));
    EXPECT_EQ(last_toast(), "正在打boss,暂时不能切换.");
    EXPECT_EQ(globe::cundang_data.juse.ditu_in, std::to_string(*next_to_boss));
  }
  EXPECT_FALSE(shown(B(slot::but::boss_panel)));
}

TEST_F(map_travel, a_boss_cell_opens_its_panel_and_the_character_stays) {
  struct boss_case {
    const char* name;
    std::int64_t stamp_ahead;
    const char* state;
    std::int64_t stamp_after;  // relative to now
  };
  // A stamp at or before now means the boss is ready, and it is left as it was. One second ahead
  // still counts down. Three hours ahead, 10800 seconds, is cut to 600, and the shorter wait is
  // written back to the save.
  const boss_case cases[] = {
      {"ready", -5, "Boss状态:生龙活虎,等待与您一战.", -5},
      {"ready at the stamp", 0, "Boss状态:生龙活虎,等待与您一战.", 0},
      {"one second left", 1, "Boss状态:复活倒计时:0时0分1秒.", 1},
      {"three hours left, shortened", 3 * 3600, "Boss状态:复活倒计时:0时10分0秒.", 600},
  };
  const auto approach = first_boss_approach();
  ASSERT_TRUE(approach);
  const auto [from, d, boss_cell, b] = *approach;
  globe::cundang_data.max_ditu_int = "421";
  stand_on(from);
  const std::string header = text(slot::text::map_header);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A reference into the save, not a copy, so the later comparison sees what opening the panel
    // wrote there.
    std::string& stamp = globe::cundang_data.juse.boss_time.at(static_cast<std::size_t>(b)).time;
    stamp = globe::longzstring(now + c.stamp_ahead);
    // Hidden again for every case, so that a visible panel proves this tap opened it and not the
    // one before.
    screen().CanvasGroup_dis(B(slot::but::boss_panel), 0);
    ASSERT_TRUE(go(d));
    EXPECT_TRUE(shown(B(slot::but::boss_panel)));
    // Integer division puts six bosses in a tier, and each tier raises the range by 3. Boss 7
    // gives 7 / 6 = 1, so the range is 3-6, while 7 % 6 = 1 picks the artifact name.
    const int tier = (b / 6) * 3;
    EXPECT_EQ(text(slot::text::boss_info), "Boss名字:" + cell(boss_cell).gw_name + "\n\n" + c.state + "\n\n" +
                                               "Boss掉落:50%概率掉落神器[" + std::string(globe::shenqi_name[b % 6]) +
                                               "] (" + std::to_string(tier) + "-" + std::to_string(tier + 3) + ")");
    EXPECT_EQ(text(slot::text::boss_place), cell(boss_cell).name);
    EXPECT_EQ(stamp, globe::longzstring(now + c.stamp_after));
    // The panel leaves the boss number and its cell in these globals. The position, the header and
    // the battle kind must stay unchanged, because looking at a boss is not yet fighting it.
    EXPECT_EQ(globe::boss_int, b);
    EXPECT_EQ(globe::boss_dituin, boss_cell);
    EXPECT_EQ(globe::cundang_data.juse.ditu_in, std::to_string(from));
    EXPECT_EQ(text(slot::text::map_header), header);
    EXPECT_EQ(globe::bat_sty, "guanka");
  }
  // A tap on the panel closes it.
  ASSERT_TRUE(B(slot::but::boss_panel)->tap());
  EXPECT_FALSE(shown(B(slot::but::boss_panel)));
}

TEST_F(map_travel, the_boss_fight_starts_only_once_the_boss_has_respawned) {
  const auto approach = first_boss_approach();
  ASSERT_TRUE(approach);
  const auto [from, d, boss_cell, b] = *approach;
  std::string& stamp = globe::cundang_data.juse.boss_time.at(static_cast<std::size_t>(b)).time;
  stand_on(from);

  // One second short of respawn: the fight button refuses, keeps the panel open and leaves the
  // normal stage battle running.
  stamp = globe::longzstring(now + 1);
  ASSERT_TRUE(go(d));
  ASSERT_TRUE(B(slot::but::boss_fight)->tap());
  EXPECT_EQ(last_toast(), "Boss还没复活呢,等等....");
  EXPECT_TRUE(shown(B(slot::but::boss_panel)));
  EXPECT_EQ(globe::bat_sty, "guanka");

  // Changed while the panel is still open. The second tap succeeds without reopening it, so the
  // fight button must compare the stamp at the moment of the tap and not use what the panel
  // showed.
  stamp = globe::longzstring(now);
  ASSERT_TRUE(B(slot::but::boss_fight)->tap());
  EXPECT_FALSE(shown(B(slot::but::boss_panel)));
  EXPECT_EQ(globe::bat_sty, "boss");
  until_built();
  // The name comes from the boss cell, although the character is still standing on the stage
  // beside it.
  EXPECT_EQ(globe::battler_e.name, cell(boss_cell).gw_name);
}

// One entry: the save it meets, the taps that open its panel, the fight button,
// and either the refusal or the battle it starts.
struct entry_case {
  const char* name;
  // Runs after the game has started and before the panel opens, on the save in memory, because the
  // opener already checks the entry condition.
  std::function<void(dang&)> save;
  std::function<void(zhuye&)> open;
  std::function<platform::button*(zhuye&)> fight;  // nullptr: the opener itself refuses
  const char* refusal;                             // "" when the fight starts
  const char* kind;
  // The enemy's name, which is checked only for a fight that starts.
  std::string enemy;
  std::function<platform::button*(zhuye&)> panel;  // hidden once the fight starts
};

// The parameter is an index into entry_cases, so a new row in that table is picked up with no
// other change.
class map_travel_entries : public map_travel, public ::testing::WithParamInterface<int> {};

namespace {
// These helpers take the screen as an argument because the table that uses them is built outside
// the fixture, where B() and B2() can't be called.
platform::button* but(zhuye& z, slot::but_slot i) { return z.arry_but[i]; }
platform::button* but2(zhuye& z, slot::but2_slot i) { return z.arry_but2[i]; }
platform::button* temple_fight(zhuye& z, std::size_t i) {
  // The fight button is the second button found under a temple's row, hence index 1.
  return z.list_button_sm.at(i)->owner().get_in_children<platform::button>().at(1);
}
platform::button* floor_fight(zhuye& z, std::size_t floor, std::size_t nd) {
  // A battlefield floor has several fight buttons side by side, and nd picks one of them. The tap
  // hands the same number on as globe::zc_nd.
  return z.list_image_zc.at(floor)->owner().get_in_children<platform::button>().at(nd);
}
// ASSERT_TRUE can only be used in a function that returns void, which is why the openers go
// through this one. A failed tap marks the test as failed but does not end it.
void tap(platform::button* b) { ASSERT_TRUE(b->tap()); }

// The openers press the same buttons as the player, so a level or reincarnation check made on
// opening is part of what each case tests.
const auto ruins_open = [](zhuye& z) { tap(z.arry_but2[slot::but2::ruins_open]); };
const auto mist_open = [](zhuye& z) { tap(z.arry_but2[slot::but2::mist_open]); };
const auto mine_open = [](zhuye& z) { tap(z.arry_but[slot::but::mine_open]); };
const auto temple_open = [](zhuye& z) { tap(z.arry_but2[slot::but2::temple_open]); };
const auto field_open = [](zhuye& z) { tap(z.arry_but2[slot::but2::battlefield_open]); };

// clang-format off
const entry_case entry_cases[] = {
    {"ruins at floor 40", [](dang& d) { d.juse.level = "140"; d.gushen_cs = "40"; }, ruins_open,
     [](zhuye& z) { return but2(z, slot::but2::ruins_fight); }, "", "yiji", "遗迹", [](zhuye& z) { return but2(z, slot::but2::ruins_panel); }},
    {"ruins at floor 41", [](dang& d) { d.lunhui_cs = "1"; d.gushen_cs = "41"; }, ruins_open,
     [](zhuye& z) { return but2(z, slot::but2::ruins_fight); }, "目前最高40层!", "", "", nullptr},
    {"ruins below level 140", [](dang& d) { d.juse.level = "139"; }, ruins_open, nullptr,
     "140级才能进入古神遗迹!", "", "", nullptr},
    {"mist at floor 10", [](dang& d) { d.lunhui_cs = "1"; d.miwu_cs = "10"; }, mist_open,
     [](zhuye& z) { return but2(z, slot::but2::mist_fight); }, "", "miwu", "迷雾10层", [](zhuye& z) { return but2(z, slot::but2::mist_panel); }},
    {"mist at floor 11", [](dang& d) { d.lunhui_cs = "1"; d.miwu_cs = "11"; }, mist_open,
     [](zhuye& z) { return but2(z, slot::but2::mist_fight); }, "最高11层哦!", "", "", nullptr},
    {"mist without reincarnation", [](dang&) {}, mist_open, nullptr, "未达到进入条件!", "", "", nullptr},
    {"mine at floor 2999", [](dang& d) { d.jingkuang_cs = "2999"; }, mine_open,
     [](zhuye& z) { return but(z, slot::but::mine_fight); }, "", "jingkuang", "晶矿第2999层", [](zhuye& z) { return but(z, slot::but::mine_panel); }},
    {"mine at floor 3000", [](dang& d) { d.jingkuang_cs = "3000"; }, mine_open,
     [](zhuye& z) { return but(z, slot::but::mine_fight); }, "最高3000层啦!", "", "", nullptr},
    {"temple 1 at floor 5 while temple 0 is done",
     [](dang& d) { d.juse.level = "120"; d.shenmiao.at(0).sz = "41"; d.shenmiao.at(1).sz = "5"; }, temple_open,
     [](zhuye& z) { return temple_fight(z, 1); }, "", "shenmiao", std::string(globe::shenmiao_name[1]),
     [](zhuye& z) { return but2(z, slot::but2::temple_panel); }},
    {"temple 0 at floor 41", [](dang& d) { d.juse.level = "120"; d.shenmiao.at(0).sz = "41"; }, temple_open,
     [](zhuye& z) { return temple_fight(z, 0); }, "目前最高40层!", "", "", nullptr},
    {"temple 8 at floor 40", [](dang& d) { d.lunhui_cs = "1"; d.shenmiao.at(8).sz = "40"; }, temple_open,
     [](zhuye& z) { return temple_fight(z, 8); }, "", "shenmiao", std::string(globe::shenmiao_name[8]),
     [](zhuye& z) { return but2(z, slot::but2::temple_panel); }},
    {"temple below level 120", [](dang& d) { d.juse.level = "119"; }, temple_open, nullptr, "120级才能进入神庙!",
     "", "", nullptr},
    {"battlefield floor 4 once floor 3 is full", [](dang& d) { d.lh_zc = {"3", "9"}; }, field_open,
     [](zhuye& z) { return floor_fight(z, 4, 2); }, "", "luhunzhanchang", "战场5层",
     [](zhuye& z) { return but2(z, slot::but2::battlefield_panel); }},
    {"battlefield floor 3 once it is full", [](dang& d) { d.lh_zc = {"3", "9"}; }, field_open,
     [](zhuye& z) { return floor_fight(z, 3, 0); }, "这层已经打完啦!", "", "", nullptr},
    {"battlefield floor 3 with points to win", [](dang& d) { d.lh_zc = {"3", "8"}; }, field_open,
     [](zhuye& z) { return floor_fight(z, 3, 1); }, "", "luhunzhanchang", "战场4层",
     [](zhuye& z) { return but2(z, slot::but2::battlefield_panel); }},
    {"battlefield floor 4 before floor 3 is full", [](dang& d) { d.lh_zc = {"3", "8"}; }, field_open,
     [](zhuye& z) { return floor_fight(z, 4, 0); }, "还没到这层呢!", "", "", nullptr},
    {"battlefield after three won fights", [](dang& d) { d.zc_cs = "3"; }, field_open,
     [](zhuye& z) { return floor_fight(z, 0, 0); }, "今天次数已经打完拉!", "", "", nullptr},
};
// clang-format on
}  // namespace

// The cases come in pairs around a limit. Ruins floor 40 starts a fight and 41 is refused; mine
// floor 2999 starts and 3000 is refused; battlefield floor 4 opens when floor 3 has 9 points but
// not when it has 8.
TEST_P(map_travel_entries, gates_the_entry_or_hands_the_battle_its_kind) {
  const entry_case& c = entry_cases[GetParam()];
  SCOPED_TRACE(c.name);
  c.save(globe::cundang_data);
  c.open(screen());
  // With no fight button to press, the opener must have refused already, and its toast is all
  // there is to check.
  if (!c.fight) {
    EXPECT_EQ(last_toast(), c.refusal);
    return;
  }
  platform::button* fight = c.fight(screen());
  // The tap is expected to go through even in the refusal cases: the button stays usable and
  // answers with a toast.
  ASSERT_TRUE(fight->tap());
  if (*c.refusal) {
    EXPECT_EQ(last_toast(), c.refusal);
    // A refusal must leave the normal stage battle in place, not only show its message.
    EXPECT_EQ(globe::bat_sty, "guanka");
    return;
  }
  // Set by the tap itself, before any step runs. It is checked again once the fight is built, so a
  // battle that resets the kind while it starts would be caught.
  EXPECT_EQ(globe::bat_sty, c.kind);
  EXPECT_FALSE(shown(c.panel(screen())));
  // The button sits on the panel that has just closed, so a second tap can't start the same fight
  // twice.
  EXPECT_FALSE(fight->reachable());
  until_built();
  EXPECT_EQ(globe::bat_sty, c.kind);
  EXPECT_EQ(globe::battler_e.name, c.enemy);
}

// Range leaves out its end value, so the last index is the size of the table minus one.
INSTANTIATE_TEST_SUITE_P(map_travel, map_travel_entries, ::testing::Range(0, static_cast<int>(std::size(entry_cases))));

TEST_F(map_travel, the_entry_parameters_name_the_temple_and_the_battlefield_floor) {
  globe::cundang_data.juse.level = "120";
  // Floor 7 has been reached and holds 2 points, fewer than the 9 that fill it, so its fight
  // buttons accept a tap.
  globe::cundang_data.lh_zc = {"7", "2"};
  ASSERT_TRUE(B2(slot::but2::temple_open)->tap());
  ASSERT_TRUE(temple_fight(screen(), 6)->tap());
  // The index counts from 0 and matches the row that was tapped. The battle reads it later, so it
  // has to be set by the time the tap returns.
  EXPECT_EQ(globe::shenmiao_int, 6);
  // No steps run between the two entries. The battlefield tap must be accepted with the temple
  // fight still waiting, and its kind is the one that remains.
  ASSERT_TRUE(B2(slot::but2::battlefield_open)->tap());
  ASSERT_TRUE(floor_fight(screen(), 7, 1)->tap());
  EXPECT_EQ(globe::zc_cs, 7);
  EXPECT_EQ(globe::zc_nd, 1);
  EXPECT_EQ(globe::bat_sty, "luhunzhanchang");
}

TEST_F(map_travel, the_panels_show_floors_points_and_fights_left) {
  dang& d = globe::cundang_data;
  // One reincarnation opens the mist forest, and also the ruins and the temple, although the fresh
  // character is still at level 1.
  d.lunhui_cs = "1";
  d.miwu_cs = "4";
  d.miwu_tg_cs = "2";
  d.gushen_cs = "12";
  d.shenmiao.at(1).sz = "5";
  d.lh_zc = {"3", "8"};
  d.zc_cs = "3";

  ASSERT_TRUE(B2(slot::but2::mist_open)->tap());
  EXPECT_EQ(text(slot::text::mist_floor), "迷雾森林 4层(已通关2次)");
  ASSERT_TRUE(B2(slot::but2::mist_panel)->tap());
  // Closing the panel must also put its fight button out of reach, not just make it invisible.
  EXPECT_FALSE(B2(slot::but2::mist_fight)->reachable());

  ASSERT_TRUE(B2(slot::but2::ruins_open)->tap());
  EXPECT_EQ(text(slot::text::ruins_floor), "古神遗迹12层");

  ASSERT_TRUE(B2(slot::but2::temple_open)->tap());
  ASSERT_EQ(screen().list_button_sm.size(), 9u);
  const auto temple = screen().list_button_sm[1]->owner().get_in_children<platform::text>();
  EXPECT_EQ(temple.at(0)->value, globe::shenmiao_name[1]);
  EXPECT_EQ(temple.at(1)->value, "当前层数:5");
  // Temple 1 is at floor 5, and its bonus line shows the same number as a percentage.
  EXPECT_EQ(temple.at(2)->value, std::string(globe::shenmiao_xiaoguo[1]) + ":+5%");
  ASSERT_TRUE(B2(slot::but2::temple_close)->tap());
  EXPECT_FALSE(shown(B2(slot::but2::temple_panel)));

  ASSERT_TRUE(B2(slot::but2::battlefield_open)->tap());
  EXPECT_TRUE(shown(B2(slot::but2::battlefield_panel)));
  ASSERT_EQ(screen().list_image_zc.size(), 50u);
  struct floor_line {
    std::size_t floor;
    const char* points;
  };
  // Floors are stored from 0 and shown from 1. With {"3", "8"}, floors 0 to 2 show the full 9
  // points, floor 3 shows its 8 and those above show 0.
  for (const floor_line f :
       {floor_line{0, "战场第1层(+9)"}, floor_line{2, "战场第3层(+9)"}, floor_line{3, "战场第4层(+8)"},
        floor_line{4, "战场第5层(+0)"}, floor_line{49, "战场第50层(+0)"}}) {
    const auto texts = screen().list_image_zc[f.floor]->owner().get_in_children<platform::text>();
    EXPECT_EQ(texts.at(0)->value, f.points);
    // The gain texts repeat every six floors: floor 49 uses entry 1, as 49 % 6 = 1.
    EXPECT_EQ(texts.at(1)->value, globe::zc_gain[f.floor % 6]);
  }
  // Three fights are allowed and zc_cs counts those already won, so "3" leaves 0. The panel still
  // opens; the refusal comes when a floor is tapped.
  EXPECT_EQ(text(slot::text::battlefield_fights_left), "剩余战斗次数:0");
  ASSERT_TRUE(B2(slot::but2::battlefield_panel)->tap());
  EXPECT_FALSE(shown(B2(slot::but2::battlefield_panel)));

  ASSERT_TRUE(B(slot::but::mine_open)->tap());
  EXPECT_TRUE(shown(B(slot::but::mine_panel)));
  ASSERT_TRUE(B(slot::but::mine_panel)->tap());
  EXPECT_FALSE(shown(B(slot::but::mine_panel)));
}
