// Main-line task and achievement progress: game events advance the current
// task, elite stage wins advance the achievement tier of their group of five stages.
#pragma once

namespace globe {

// Task event codes (first argument of renwu_act); codes 0, 2 and 3 name the
// stage cell as the second argument, the others -1.
namespace renwu_event {
inline constexpr int stage_won = 0;
inline constexpr int equipment_worn_or_removed = 1;
inline constexpr int elite_stage_won = 2;
inline constexpr int flawless_stage_won = 3;
inline constexpr int enhance_tapped = 4;
inline constexpr int guild_opened = 5;
inline constexpr int summon_tapped = 6;
inline constexpr int review_page_opened = 7;
}  // namespace renwu_event

// Advances the current task by one when it waits for this event (and stage
// cell) and is not complete yet; then redraws it and saves.
void renwu_act(int act1, int act2);

// Redraws the task line of the main screen and the task panel.
void renwu_dis();

// Adds szs to the achievement count of the group of stage cell ditu_act, when
// that stage is the one the group's current tier asks for. A reached
// threshold opens the next tier (surplus dropped); the last tier keeps
// counting. zaixian 1 logs the new count. Does not save.
void chengjiu_jisuan(int ditu_act, int zaixian, int szs);

}  // namespace globe
