// The automatic battle: an endless chain of battles of the kind in
// globe::bat_sty, one action about every 0.98 s of game time, turn order by a
// speed gauge. Its members are defined by topic: battle_clock.cpp (the step
// and the turn order), battle_setup.cpp (the enemy of each kind),
// battle_action.cpp (one action), battle_settle.cpp (end and rewards) and
// projectile.cpp (projectile and floating numbers).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/scene.h"
#include "state/stat_block.h"

class battle_0 : public platform::behaviour_of<battle_0> {
 public:
  void start() override;
  void fixed_step() override;
  int order() const override { return 1; }
  std::string_view kind() const override { return "battle_0"; }

  void chushi_battle();
  void shanghai_jisuan(shuxing_obj& sub, shuxing_obj& tar);
  void jiesuan();
  void jian(int sz);
  void text_pp(const std::string& sh, const platform::node& trs, int sty);
  void CanvasGroup_Transform_dis(platform::node& obj, int sz);

  // The played-time guard: battle seconds gained since start-up may not run
  // more than one second ahead of the wall clock.
  bool played_time_in_step() const;

  int sub_int = 0;                       // the side acting now: 0 the player, 1 the enemy
  int ditu_act = 0;                      // the player's map cell at set-up
  std::string p_hp;                      // the player's health at set-up
  std::string sy_yaoshui = "0";          // "1" once a potion was drunk with no shield left
  int pps = 0;                           // next slot of the floating-text pool
  std::array<int, 2> sub_dongzuo{0, 0};  // per side, 1 while its attack animation runs

 private:
  // The actor chosen by the speed gauge: true for the player.
  bool player_acts();
  // Back to the stage battle after a set-up that could not be made.
  void refuse_setup(const std::string& why);
  void fill_panel(int side, bool with_name);
  // The steps of chushi_battle.
  void set_up_player();
  void roll_elite(const std::string& kind, std::int64_t level);
  void show_enemy_figure(std::size_t figure_slot);
  void set_up_shields();

  shuxing_obj* ls_subject = nullptr;
  shuxing_obj* ls_target = nullptr;
  std::int64_t start_wall = 0;
  std::int64_t ticks_since_start = 0;
};
