// The battle part of `globe`: the battle kind and state, the battle clock,
// the entry parameters a battle of each kind is started with, and the scene
// elements of the battle, bound at start-up.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"
#include "state/items_drops.h"  // bat_xinxi_str, the reward text the drops append to

namespace globe {

// The battle kind ("guanka", "boss", "jingkuang", "shenmiao", "yiji", "miwu",
// "luhunzhanchang", "pk", "pk2"); "" runs no battle.
inline std::string bat_sty;
// The state of the current battle: "", "act_chushi", "start" or "yidong".
// A battle is started from outside by writing its entry parameters, then
// bat_sty, then zt = "" (the battle in progress is dropped unsettled).
inline std::string zt;
inline float g_jishi = 0;  // battle timer, seconds since the last tick
inline int dengdai = 0;    // 1 from the end of an action until the next tick
inline int bai_jc = 0;     // actions (battle seconds) of the running battle

// Entry parameters.
inline int boss_int = 0;      // boss index 0..83
inline int boss_dituin = -1;  // map cell of that boss
inline int shenmiao_int = 0;  // temple 0..8
inline int zc_cs = 0;         // battlefield floor index 0..49
inline int zc_nd = 0;         // battlefield difficulty 0..2
// The duel opponent's stat block (compact JSON) and the seat a seat duel
// offers, copied here by the main loop when it takes the server's reply.
inline std::string pk_shuxing;
inline std::string xiwei = "0";

// Scene elements of the battle.
inline std::vector<platform::skeleton*> battle_sz;     // [0] the player, [1] the enemy
inline platform::image* g_jian = nullptr;              // parent of the two projectiles
inline platform::audio_source* g_sword = nullptr;      // hit sound
inline platform::image* daji_tx = nullptr;             // hit effect, with an animator
inline std::vector<std::string> juese_ani_sz;          // animation controllers; [3] the hit effect
inline std::vector<std::string> guaiwu_ani_sz;         // monster animation controllers
inline std::vector<platform::image*> hp_sz;            // health panels: [0] the player, [1] the enemy
inline std::vector<platform::text*> list_battle_text;  // the 24 floating texts
inline std::vector<std::string> DataAsset_sz;          // the 36 figure assets

void reset_battle();

}  // namespace globe
