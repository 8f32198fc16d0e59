// Experience and levels: the bonus every experience gain passes through, the
// need of the next level, the experience bar and the small stat panel, and the
// small bonus sums other rules read (wenyao card level, guild experience per
// battle second, artifact experience bonus).
#pragma once

#include <cstdint>

#include "platform/scene.h"

namespace globe {

// Experience bonus of the wenyao cards of the experience kind, recomputed by add_jy_float.
inline float wy_add_jy = 0;
// Experience bonus of the artifacts, recomputed by shenqiaddJy.
inline float shenqi_add_jy = 0;
// The whole experience bonus in percent, as the attribute sheet shows it; set by add_jy_float.
inline std::int32_t g_add_jy = 0;
// Guild experience gained per battle second, recomputed by gh_jy.
inline float add_gh_jy = 0;

// The experience bar (child image 1 the fill, child text 0 the number line) and
// the small stat panel (child texts 1 to 5), bound at start-up; not drawn while unbound.
inline platform::image* jy_bfb = nullptr;
inline platform::image* shuxing_img = nullptr;

// A raw experience gain after every bonus. Only computes: the caller adds it
// to the character's experience and decides on the level-up.
float add_jy_float(float addjy);

// Experience needed to pass the current level; from the fifth reincarnation on
// each five reincarnations add another time the table's need.
float jy_need_return();

// Redraws the experience bar and the stat panel from the save and battler_p.
void jy_dis();

// A wenyao card's level from its copy count: the least r >= 0 with
// 1 + r(r + 1)/2 > count (0 -> 0, 1 -> 1, 2..3 -> 2, 4..6 -> 3, ...).
int ret_wenyao_level(int sz);

// Recomputes add_gh_jy from the guild members' talents.
void gh_jy();

// Recomputes shenqi_add_jy: 5 % for every third level of each artifact.
void shenqiaddJy();

// Back to program-start values: the bonus sums, the main-screen controls the
// rules draw on, and the reward text of the battle being settled.
void reset_rules();

}  // namespace globe
