// A new save, and the repair that every loaded save goes through (save file,
// backup, cloud): lists padded to the current tables, fixed arrays to their
// length, members that do not parse given their new-save value, and indices
// past a table brought into range. Nothing else already stored is dropped.
#pragma once

#include "state/records.h"

namespace globe {

// The new-save values of the seven sub-records.
time_data new_time_data();
juese_data new_juese_data();
zhuangbei_data new_zhuangbei_data();
wupin_data new_wupin_data();
renwu_data new_renwu_data();
chengjiu_data new_chengjiu_data();
gonghui_data new_gonghui_data();
// A whole new save, before repair.
dang new_save();

// Pads the lists to the tables (boss stamps, item counts, achievements, fish,
// temples, wenyao cards, skills), mends damaged members (each logged) and
// returns how many members it mended. The map and the item kinds must be built.
int repair_save(dang& d);

}  // namespace globe
