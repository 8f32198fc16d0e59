// The battle: enemy strengths of every kind, one action, the turn order,
// settlements, the start protocol and the played-time guard.
#include <gtest/gtest.h>

#include <functional>

#include "battle/battle_0.h"
#include "battle/battle_shared.h"
#include "battle/effects.h"
#include "battle/projectile.h"
#include "content/map.h"
#include "platform/random.h"
#include "state/globe_state.h"
#include "support/game_fixture.h"

// Runs the battle component inside a started game and checks the globals, save and widgets it
// leaves behind. The combatants are the shared blocks battler_p and battler_e, bat_sty names the
// kind of battle, and zt holds the state the step acts on. Some tests call set-up, action or
// settlement directly with prepared blocks; others let the game step at 50 steps a second. As
// everything lives in globals, a test must set each value it depends on, and some case tables rely
// on what an earlier row left.
class battle : public game_fixture {
 protected:
  void SetUp() override { start(); }
  // Searches the direct children of the scene root on each call and returns the first battle
  // found; it throws instead of returning a null reference.
  battle_0& b() {
    for (const auto& n : game->scene.root().children())
      if (auto* found = n->get<battle_0>()) return *found;
    throw std::logic_error("no battle in the scene");
  }
  // Sets up a battle of a kind and returns the enemy's strength (its attack / 18).
  long long strength_of(const std::string& kind) {
    globe::bat_sty = kind;
    globe::zt = "";
    b().chushi_battle();
    // The division is on whole numbers, so a remainder in the attack goes unnoticed.
    return std::stoll(globe::battler_e.atk) / 18;
  }
  // One action of the player (1000 attack, 10000 health) on a stage enemy
  // (1 attack, 10000 health), both as set changes them.
  void act(const std::function<void(shuxing_obj& attacker, shuxing_obj& defender)>& set) {
    globe::bat_sty = "guanka";
    shuxing_obj& a = globe::battler_p;
    shuxing_obj& d = globe::battler_e;
    // Fresh blocks keep growth, poison or shields of one case out of the next.
    a = shuxing_obj{}, d = shuxing_obj{};
    a.atk = "1000", a.hp = a.maxhp = a.con_hp = "10000", a.def = "0", a.sudu = a.dsudu = "5", a.sty = 0;
    d.atk = "1", d.hp = d.maxhp = d.con_hp = "10000", d.def = "0", d.sudu = d.dsudu = "5", d.sty = 1;
    set(a, d);
    b().shanghai_jisuan(a, d);
  }
  std::string level_shown() {
    const std::string line = globe::hp_sz[1]->owner().get_in_children<platform::text>()[1]->value;
    // Takes what follows the last " Lv:", so a name holding the same text does no harm; 4 is that
    // marker's length.
    return line.substr(line.rfind(" Lv:") + 4);
  }
};

// The level is 5 x (cell + 1) - 4: cell 0 shows 1 and cell 40 shows 201. The strength equals it
// only at the start; at cell 40 it is already 984.
TEST_F(battle, stage_strengths) {
  const std::pair<int, long long> cases[] = {{0, 1},       {1, 6},       {40, 984},     {41, 1030},   {60, 2493},
                                             {152, 18148}, {343, 99099}, {363, 121952}, {421, 163597}};
  for (const auto& [cell, S] : cases) {
    save().juse.ditu_in = std::to_string(cell);
    EXPECT_EQ(strength_of("guanka"), S) << "cell " << cell;
    EXPECT_EQ(level_shown(), std::to_string(5 * (cell + 1) - 4));
  }
}

TEST_F(battle, strengths_of_the_other_kinds) {
  struct kind_case {
    const char* kind;
    std::function<void()> enter;
    long long S;
    const char* level;
  };
  // The order of rows matters, as some set only what changes: the second "miwu" row keeps miwu_cs
  // at "1", and the second "shenmiao" row keeps shenmiao_int at 2. For "yiji" at 36 the level is
  // 140 x 37 = 5180 and the strength 5180 x 37 x 1.05, exactly 201243, but float arithmetic ends
  // at 201242. At 35 there is no such extra: 5040 x 36 = 181440.
  const kind_case cases[] = {
      {"boss", [] { globe::boss_int = 0, globe::boss_dituin = 422; }, 80, "80"},
      {"boss", [] { globe::boss_int = 5, globe::boss_dituin = 427, globe::cundang_data.juse.ditu_in = "1"; }, 1080,
       "480"},
      {"boss", [] { globe::boss_int = 42, globe::boss_dituin = 464; }, 89010, "7740"},
      {"boss", [] { globe::boss_int = 83, globe::boss_dituin = 505; }, 347130, "15960"},
      {"miwu", [] { globe::cundang_data.miwu_cs = "1", globe::cundang_data.miwu_tg_cs = "0"; }, 6299, "6000"},
      {"miwu", [] { globe::cundang_data.miwu_tg_cs = "1"; }, 6600, "6000"},
      {"shenmiao", [] { globe::shenmiao_int = 2, globe::cundang_data.shenmiao[2].sz = "35"; }, 194400, "5400"},
      {"shenmiao", [] { globe::cundang_data.shenmiao[2].sz = "36"; }, 215617, "5550"},
      {"yiji", [] { globe::cundang_data.gushen_cs = "35"; }, 181440, "5040"},
      {"yiji", [] { globe::cundang_data.gushen_cs = "36"; }, 201242, "5180"},  // 5 in 100 more, in float
      {"luhunzhanchang", [] { globe::zc_cs = 0, globe::zc_nd = 0; }, 33000, "33000"},
      {"luhunzhanchang", [] { globe::zc_nd = 2; }, 99000, "33000"},
      {"jingkuang", [] { globe::cundang_data.jingkuang_cs = "350"; }, 10500, "10500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    c.enter();
    EXPECT_EQ(strength_of(c.kind), c.S);
    EXPECT_EQ(level_shown(), c.level);
  }
  EXPECT_EQ(globe::battler_e.cri, "50");  // mine floor 350
  // The last row left another kind of enemy standing, so the battlefield has to be set up again
  // before its shield values can be read.
  globe::zc_nd = 2;
  strength_of("luhunzhanchang");
  EXPECT_EQ(globe::battler_e.lh_maxhp, "900");
  EXPECT_EQ(globe::battler_e.lh_atk, "300");
}

// Covers indexes out of range, an empty block, a number with trailing letters and a growth array
// of the wrong length. Boss 83 is accepted in the test above, so 84 is the first one refused. The
// failed call leaves zt empty, whereas a successful one sets "act_chushi".
TEST_F(battle, a_set_up_that_cannot_be_made_returns_to_the_stage_battle) {
  const std::pair<const char*, std::function<void()>> bad[] = {
      {"boss", [] { globe::boss_int = 84; }},
      {"shenmiao", [] { globe::shenmiao_int = 9; }},
      {"luhunzhanchang", [] { globe::zc_cs = 50; }},
      {"pk", [] { globe::pk_shuxing = ""; }},
      {"pk", [] { globe::pk_shuxing = R"({"atk": "12abc"})"; }},
      {"pk2", [] { globe::pk_shuxing = R"({"dshuxing": [1]})"; }},
  };
  for (const auto& [kind, enter] : bad) {
    SCOPED_TRACE(kind);
    enter();
    globe::bat_sty = kind;
    globe::zt = "";
    b().chushi_battle();
    EXPECT_EQ(globe::bat_sty, "guanka");
    EXPECT_EQ(globe::zt, "");
  }
  // Fields may be absent from a duel block. Here dsudu is not sent, and the set-up fills it from
  // sudu, 4.
  globe::pk_shuxing =
      R"({"name": "对手", "level": "77", "maxhp": "500", "hp": "3", "atk": "9", "def": "2", "sudu": "4", "dshuxing": [0.1, 0, 0, 0]})";
  globe::bat_sty = "pk";
  b().chushi_battle();
  EXPECT_EQ(globe::zt, "act_chushi");
  EXPECT_EQ(globe::battler_e.dsudu, "4");
  EXPECT_FLOAT_EQ(globe::battler_e.dshuxing[0], 0.1f);
  EXPECT_EQ(level_shown(), "77");
}

TEST_F(battle, one_action) {
  struct action_case {
    const char* what;
    std::function<void(shuxing_obj& a, shuxing_obj& d)> set;
    const char* defender_hp;
    const char* attacker_hp;
    const char* defender_shield;
  };
  // The first row: attack 1000 x 1.5 = 1500, defence 400 less 25 percent = 300, so 1200 damage
  // leaves 8800. The crit row multiplies those 1200 by 2.5 and leaves 7000. The healing row goes
  // above the maximum of 10000, so such a heal is not capped there. The 500 shield damage against
  // 300 stops at 0 and does not spill into health. Poison of 52.5 takes 52 from the attacker
  // itself.
  const action_case cases[] = {
      {"pierce and growth", [](auto& a, auto& d) { a.maxshuxing[0] = 0.5f, a.pojia = "25", d.def = "400"; }, "8800",
       "10000", "0"},
      {"crit",
       [](auto& a, auto& d) { a.maxshuxing[0] = 0.5f, a.pojia = "25", d.def = "400", a.cri = "100", a.crish = "50"; },
       "7000", "10000", "0"},
      {"no crit at or below resistance", [](auto& a, auto& d) { a.cri = "10", d.kangbao = "10"; }, "9000", "10000",
       "0"},
      {"negative damage heals", [](auto&, auto& d) { d.def = "1500"; }, "10500", "10000", "0"},
      {"poison ticks on its own action", [](auto& a, auto&) { a.dushu_float = "52.5"; }, "9000", "9948", "0"},
      {"a shield breaks", [](auto& a, auto& d) { a.lh_atk = "500", d.lh_hp = "300", d.lh_maxhp = "300"; }, "9000",
       "10000", "0"},
      {"a standing shield holds the line",
       [](auto& a, auto& d) { a.atk = "20000", d.lh_hp = "300", d.lh_maxhp = "300"; }, "1", "10000", "300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    act(c.set);
    const shuxing_obj& a = globe::battler_p;
    const shuxing_obj& d = globe::battler_e;
    EXPECT_EQ(d.hp, c.defender_hp);
    EXPECT_EQ(a.hp, c.attacker_hp);
    EXPECT_EQ(d.lh_hp, c.defender_shield);
    EXPECT_EQ(globe::zt, "act_chushi");
  }
}

// A duel opponent's block comes from a server: numbers at the ends of their
// range saturate instead of wrapping.
TEST_F(battle, an_action_at_the_ends_of_the_range_saturates) {
  struct extreme_case {
    const char* what;
    std::function<void(shuxing_obj& a, shuxing_obj& d)> set;
    const char* defender_hp;
    const char* attacker_hp;
    const char* attacker_maxhp;
  };
  constexpr float huge_growth = 1e10f;
  // The largest 32-bit integer, where results stop.
  const char* const top = "2147483647";
  // 3.4e38, just below the largest finite float, so adding or multiplying it can easily leave the
  // range.
  const char* const float_top = "340000000000000000000000000000000000000";
  const extreme_case cases[] = {
      {"growth 1e10 on an attack of 2e9, with a crit",
       [](auto& a, auto&) {
         // All four growths are huge. The second one acts on health, which is why the attacker's
         // maximum ends at the integer limit while its current health stays 10000.
         a.atk = "2000000000", a.dshuxing = {huge_growth, huge_growth, huge_growth, huge_growth},
         a.maxshuxing[0] = huge_growth, a.cri = "100", a.crish = "2147483647";
       },
       "0", "10000", top},  // the settlement writes 0 over a beaten enemy
      {"a pierce that turns the defence into a huge heal",
       [](auto& a, auto& d) { a.pojia = "-2147483648", a.cri = "100", a.crish = "2147483647", d.def = "2147483647"; },
       top, "10000", "10000"},
      // The attacker dies of it, and the settlement revives it at 30 %.
      {"bleed and poison at the top of a float",
       [float_top](auto& a, auto&) { a.liuxue_float = float_top, a.dushu_float = float_top; }, "9000", "3000", "10000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    act(c.set);
    const shuxing_obj& a = globe::battler_p;
    const shuxing_obj& d = globe::battler_e;
    EXPECT_EQ(d.hp, c.defender_hp);
    EXPECT_EQ(a.hp, c.attacker_hp);
    EXPECT_EQ(a.maxhp, c.attacker_maxhp);
  }
}

TEST_F(battle, a_launch_aims_the_side_s_projectile_from_its_figure_at_the_other) {
  platform::node& player = globe::battle_sz[0]->owner();
  platform::node& enemy = globe::battle_sz[1]->owner();
  player.xform().local_position = {-141, -91, 0};
  enemy.xform().local_position = {108, -91, 0};
  for (const int side : {0, 1}) {
    SCOPED_TRACE(side);
    // The image at index 0 is not a projectile of either side, so side 0 uses 1 and side 1 uses 2.
    platform::image* p =
        globe::g_jian->owner().get_in_children<platform::image>().at(static_cast<std::size_t>(side + 1));
    auto* flight = p->owner().get<dandao>();
    ASSERT_NE(flight, nullptr);
    // Start values the launch has to treat differently: the depth 7 must survive, the elapsed time
    // must go back to 0.
    flight->startPoint.z = flight->controlPoint.z = flight->endPoint.z = 7;
    flight->elapsedTime = 1.5f;
    b().jian(side);
    const platform::vec3 from = (side == 0 ? player : enemy).xform().local_position;
    const platform::vec3 to = (side == 0 ? enemy : player).xform().local_position;
    EXPECT_EQ(p->sprite, "jian0");
    EXPECT_EQ(flight->startPoint, (platform::vec3{from.x, from.y, 7}));  // depths are the scene's
    // The middle point of the curve is mirrored for the enemy: x is 150 for side 0 and -150 for
    // side 1, at the same height.
    EXPECT_EQ(flight->controlPoint, (platform::vec3{side == 0 ? 150.0f : -150.0f, 100, 7}));
    EXPECT_EQ(flight->endPoint, (platform::vec3{to.x, to.y, 7}));
    EXPECT_EQ(flight->elapsedTime, 0);
    EXPECT_TRUE(shown(p->owner()));
  }
}

// Floating numbers take the pool's slots in turn, coloured and raised by style.
TEST_F(battle, floating_numbers_take_the_next_slot_in_their_style) {
  // The height is added to the figure's y: style 0 over a figure at -91 appears at 29.
  struct style_case {
    int sty;
    platform::color32 top, bottom;
    float height;
  };
  const style_case styles[] = {{0, {255, 50, 0, 255}, {255, 184, 0, 255}, 120},
                               {1, {30, 129, 204, 255}, {255, 214, 1, 255}, 90},
                               {2, {20, 255, 0, 255}, {0, 190, 255, 255}, 145}};
  platform::node& over = globe::battle_sz[1]->owner();
  over.xform().local_position = {108, -91, 0};
  ASSERT_EQ(globe::list_battle_text.size(), 24u);
  b().pps = 0;
  for (const auto& c : styles) {
    SCOPED_TRACE(c.sty);
    // Read before the call, because text_pp moves pps on to the next slot.
    const int slot = b().pps;
    b().text_pp("-" + std::to_string(c.sty), over, c.sty);
    platform::text* t = globe::list_battle_text[static_cast<std::size_t>(slot)];
    EXPECT_EQ(t->value, "-" + std::to_string(c.sty));
    EXPECT_EQ(t->owner().get<UICustomTextGradient>()->topColor, c.top);
    EXPECT_EQ(t->owner().get<UICustomTextGradient>()->bottomColor, c.bottom);
    EXPECT_EQ(t->owner().get<jianyin>()->js, 1);
    EXPECT_TRUE(shown(t->owner()));
    EXPECT_EQ(t->owner().xform().local_position, (platform::vec3{108, -91 + c.height, 0}));
    EXPECT_EQ(b().pps, slot + 1);
  }
  // The 25th number in a row reuses the first slot, whatever it shows.
  for (int i = 3; i < 24; ++i) b().text_pp("x", over, 0);
  EXPECT_EQ(b().pps, 0);
  b().text_pp("again", over, 0);
  EXPECT_EQ(globe::list_battle_text[0]->value, "again");
  EXPECT_EQ(b().pps, 1);

  // One action with a poison tick, a hit and a shield hit: three slots in a row.
  globe::bat_sty = "guanka";
  shuxing_obj& a = globe::battler_p;
  shuxing_obj& d = globe::battler_e;
  a = shuxing_obj{}, d = shuxing_obj{};
  a.atk = "1000", a.hp = a.maxhp = a.con_hp = "10000", a.def = "0", a.sudu = a.dsudu = "5", a.sty = 0;
  d.atk = "1", d.hp = d.maxhp = d.con_hp = "10000", d.def = "0", d.sudu = d.dsudu = "5", d.sty = 1;
  // The slots follow the order of events: poison on the attacker first, then the hit, then the
  // shield. The shield number shows the full 500, although only 300 of shield was left.
  a.dushu_float = "52.5", a.lh_atk = "500", d.lh_hp = d.lh_maxhp = "300";
  b().shanghai_jisuan(a, d);
  EXPECT_EQ(b().pps, 4);
  EXPECT_EQ(globe::list_battle_text[1]->value, "-52");
  EXPECT_EQ(globe::list_battle_text[2]->value, "-1000");
  EXPECT_EQ(globe::list_battle_text[3]->value, "-500");
}

// The enemy acts here, so it is passed as the attacker. Its bleed of 10 percent of 750 attack puts
// 75 on the player, kept in liuxue_float. The hit itself takes 1000 to 250, low enough for a
// potion to be drunk within the same action.
TEST_F(battle, bleed_is_inflicted_and_potions_heal_the_player) {
  globe::bat_sty = "guanka";
  shuxing_obj& e = globe::battler_e;
  shuxing_obj& p = globe::battler_p;
  e = shuxing_obj{}, p = shuxing_obj{};
  e.atk = "750", e.hp = e.maxhp = e.con_hp = "1000", e.def = "0", e.sudu = e.dsudu = "5", e.sty = 1, e.liuxue = "10";
  p.atk = "1", p.hp = p.maxhp = p.con_hp = "1000", p.def = "0", p.sudu = p.dsudu = "5", p.sty = 0;
  const auto potions = save().wupin.wp_sz[1].count;
  b().shanghai_jisuan(e, p);
  EXPECT_EQ(p.liuxue_float, "75");
  EXPECT_EQ(p.hp, "550");  // 250 left, then a potion: +300
  EXPECT_EQ(std::stoi(save().wupin.wp_sz[1].count), std::stoi(potions) - 1);
  EXPECT_EQ(b().sy_yaoshui, "1");
}

// Equal gauges of 5 give the player the turn. Its gauge drops to 0 while the enemy's rises by its
// speed to 10, so the enemy leads next.
TEST_F(battle, ties_go_to_the_player_and_the_enemy_acts_next) {
  globe::battler_p.sudu = globe::battler_p.dsudu = "5";
  globe::battler_e.sudu = globe::battler_e.dsudu = "5";
  globe::zt = "act_chushi";
  globe::bat_sty = "guanka";
  globe::dengdai = 0;
  step(1);
  EXPECT_EQ(b().sub_int, 0);
  EXPECT_EQ(globe::battler_p.sudu, "0");
  EXPECT_EQ(globe::battler_e.sudu, "10");
  // A server's stat block with no speed at all still gives someone the turn.
  globe::battler_p.dsudu = globe::battler_e.dsudu = "0";
  // The lowest integer for both gauges and no speed to raise them: the choice must still end, and
  // the tie again goes to the player.
  globe::battler_p.sudu = globe::battler_e.sudu = "-2147483648";
  globe::zt = "act_chushi";
  globe::dengdai = 0;
  step(1);
  EXPECT_EQ(b().sub_int, 0);
}

// Settles wins first, with the player's health above 0 throughout, then two defeats. The progress
// counters in the save must move by one for each win.
TEST_F(battle, settlements_by_kind) {
  globe::bat_sty = "jingkuang";
  save().jingkuang_cs = "219";
  globe::battler_p.hp = "10";
  globe::battler_e.hp = "0";
  b().jiesuan();
  EXPECT_EQ(save().wupin.wp_sz[4].count, "11000");
  EXPECT_EQ(save().jingkuang_cs, "220");
  EXPECT_EQ(save().max_sj_fuben, "220");
  EXPECT_EQ(globe::bat_sty, "guanka");

  globe::bat_sty = "miwu";
  save().miwu_cs = "10", save().miwu_tg_cs = "4";
  b().jiesuan();
  EXPECT_EQ(save().wupin.wp_sz[10].count, "112");
  EXPECT_EQ(save().miwu_cs, "11");

  globe::bat_sty = "luhunzhanchang";
  globe::zc_nd = 2;
  // With 6 in the second entry, this win takes the first entry to 1 and the second back to 0.
  save().lh_zc = {"0", "6"};
  b().jiesuan();
  EXPECT_EQ(save().lh_zc, (std::vector<std::string>{"1", "0"}));
  EXPECT_EQ(save().zc_cs, "1");

  // Defeat revives at 30 %, never below 1.
  globe::bat_sty = "boss";
  // A copy taken before the settlement, so the comparison below is with the old stamps.
  const auto stamps = save().juse.boss_time;
  globe::battler_p.hp = "0", globe::battler_p.maxhp = "1001";
  b().jiesuan();
  EXPECT_EQ(save().juse.hp, "300");
  EXPECT_EQ(save().juse.boss_time[0].time, stamps[0].time);  // a lost boss keeps its stamp
  // 30 percent of 3 is 0.9, which truncates to 0 and is then raised to 1. For 1001 it is 300.3,
  // stored as 300.
  globe::battler_p.hp = "0", globe::battler_p.maxhp = "3";
  b().jiesuan();
  EXPECT_EQ(save().juse.hp, "1");
}

// The log tells a screen reader the line that ended the battle, not the heal that follows it.
TEST_F(battle, the_log_speaks_the_line_that_ends_a_battle) {
  platform::node& log = globe::xiting_xinxi->owner();
  globe::bat_sty = "guanka";
  globe::battler_p.hp = "10", globe::battler_p.maxhp = "100", globe::battler_p.huichun = "10";
  b().jiesuan();
  // Stops the test before size() - 2 could wrap around on a short log.
  ASSERT_GE(globe::list_xinxi_sz.size(), 2u);
  EXPECT_NE(globe::list_xinxi_sz.back().find("触发回春"), std::string::npos);
  EXPECT_EQ(log.spoken(), globe::list_xinxi_sz[globe::list_xinxi_sz.size() - 2]);
  EXPECT_NE(log.spoken().find("恭喜你"), std::string::npos);

  globe::battler_p.hp = "0";
  b().jiesuan();
  EXPECT_NE(log.spoken().find("很遗憾"), std::string::npos);
  // Once the log is full, the spoken line must still be the newest ending and not one found at an
  // old position.
  for (int i = 0; i < 20; ++i) globe::add_xinxi_dis("line " + std::to_string(i));  // the log full, and on
  globe::battler_p.hp = "0";
  b().jiesuan();
  EXPECT_EQ(log.spoken(), globe::list_xinxi_sz.back());
  EXPECT_NE(log.spoken().find("很遗憾"), std::string::npos);
}

TEST_F(battle, a_boss_win_stamps_its_respawn_and_may_give_an_artifact) {
  int artifacts = 0;
  for (int round = 0; round < 40; ++round) {
    // The kind is set again in each round, since a settlement can switch the battle back to the
    // stage kind.
    globe::bat_sty = "boss";
    globe::boss_int = 6;
    globe::bai_jc = 600;  // from 600 battle seconds every roll succeeds
    globe::battler_p.hp = "10";
    b().jiesuan();
    artifacts = std::stoi(save().juse.shenqi[0].sl);
  }
  // 40 wins give far more rolls than the cap allows, so the count must stop there instead of
  // following the wins.
  EXPECT_EQ(artifacts, 6);  // the cap of bosses 6 to 11
  EXPECT_EQ(save().juse.boss_time[6].time, std::to_string(save().time.time_sh + 600));
  EXPECT_NE(globe::list_xinxi_sz.back().find("已经满啦"), std::string::npos);
}

TEST_F(battle, a_battle_started_from_outside_drops_the_one_in_progress) {
  step(50 * 3);  // a stage battle is under way
  // Copies taken while the stage battle runs. If that battle were settled instead of dropped,
  // experience, health or the furthest cell would differ below.
  const std::string jy = save().juse.jy, hp = save().juse.hp;
  const auto max_cell = save().max_ditu_int;
  globe::boss_int = 0;
  globe::boss_dituin = 422;
  globe::bat_sty = "boss";
  globe::zt = "";
  // Checked as soon as the boss stands, before its own fight can settle.
  const std::string& boss = globe::ditu_gouzao_sz[422].gw_name;
  // Up to 50 steps, one second of play, are allowed for the boss to appear. Stopping at the first
  // match keeps its own outcome out of the checks.
  for (int i = 0; i < 50 && globe::battler_e.name != boss; ++i) step(1);
  EXPECT_EQ(globe::battler_e.name, boss);
  EXPECT_EQ(save().juse.jy, jy);
  EXPECT_EQ(save().juse.hp, hp);
  EXPECT_EQ(save().max_ditu_int, max_cell);
}

TEST_F(battle, battles_run_on_and_pay_out) {
  step(50 * 600);  // ten minutes
  const dang& d = save();
  EXPECT_GE(std::stoi(d.juse.level), 2);
  EXPECT_GT(std::stoi(d.wupin.wp_sz[0].count), 0);  // gold
  // Played time starts at 10; of the 600 seconds stepped, up to 10 may go missing.
  EXPECT_GE(d.time.time, 10 + 590);
  EXPECT_NE(d.renwu.sz, "0");
  EXPECT_EQ(log_count(platform::log::level::error, ""), 0);
  // The level on disk must match the one in memory, so progress made in battle is really saved.
  EXPECT_EQ(read_save().juse.level, d.juse.level);
}

TEST_F(battle, played_time_may_not_run_ahead_of_the_wall_clock) {
  // With the wall clock standing still the battle stalls after a second's grace.
  freeze_clock();
  step(50 * 10);
  const int stalled = save().time.time;
  // Ten seconds are stepped, yet played time may rise from 10 to 12 at most.
  EXPECT_LE(stalled, 10 + 2);
  step(50 * 5);
  EXPECT_EQ(save().time.time, stalled);
  // Moves the frozen clock by hand. The stall must end by itself, without a new battle being
  // started.
  clock->advance(5);  // real time catches up: the battle goes on
  step(50 * 5);
  EXPECT_GT(save().time.time, stalled);
}
