// Item counts and the drops of one won stage battle: add_wupin is the one way
// rules change a count; battle_dl grants every drop of a battle, online (with
// the reward text and saves) or for the offline gains (silent, no saves).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace globe {

// Main-screen counters, bound at start-up; not drawn while unbound.
inline platform::text* jinbi_sl = nullptr;    // gold
inline platform::text* xueping_sl = nullptr;  // potions
// The four HUD labels, filled at start-up; the rules draw [0] the task panel,
// [1] the task line and [2] the crystal count.
inline std::vector<platform::text*> gl_text_sz;

// The reward text of the battle being settled; the end of a battle starts it
// and writes it to the message log, the drops append to it.
inline std::string bat_xinxi_str;

// Item count of kind sz += count (negative spends), kept inside the 32-bit
// range so it always parses back. With zs 1 the gold, potion or crystal
// counter is redrawn; other kinds have none. Does not save.
void add_wupin(int sz, std::int64_t count, int zs);

// Whether item count sz plus gain stays within the 32-bit count. What the
// player buys or converts is refused whole when it would not; gains that are
// not bought stop at the end of the range instead (add_wupin).
bool wupin_fits(int sz, std::int64_t gain);

// The extra roll of the drop bonuses for a percent p: p <= 100 gives one extra
// with p % chance; above 100 one for sure and a second with (p - 100) % chance.
// Takes one draw.
int bonus_roll(std::int64_t p);

// All drops of one won stage battle of bat_cs battle seconds on stage number
// ditu_act (map cell + 1). zaixian 1 (online) appends the texts to
// bat_xinxi_str and saves where it grants guild experience or soul stones;
// zaixian 0 (offline) appends nothing and never saves.
void battle_dl(int bat_cs, int zaixian, int ditu_act);

// The drops of n won battles of bat_cs seconds on stage number ditu_act,
// offline: every count comes out as n calls of battle_dl(bat_cs, 0, ditu_act)
// would leave it, in distribution (the counts of each drop drawn at once) and
// exactly where nothing is random (the guild experience and levels), at a
// cost that does not grow with n: only the items that fit into the bag are
// made. Appends nothing and never saves.
void battle_dl_offline(std::int32_t n, int bat_cs, int ditu_act);

}  // namespace globe
