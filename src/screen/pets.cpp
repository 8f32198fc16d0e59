// The pet screen: the totals of all owned pets.
#include <string>

#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/pet_totals.h"
#include "state/save_files.h"

// Adds up the pet bonuses from the save, keeps the totals in globe::chongwu_sx and writes them
// into the text children of two panels, matched purely by position.
void zhuye::chongwu_shuxing_dis() {
  dang& d = globe::cundang_data;
  // A level of 57 is stored as 41 while 40 stays; this comes before the sum, so sum_pets is handed
  // the limited value.
  if (globe::zint(d.dan_level) > 40) {
    d.dan_level = "41";
    JsonSaveLoadModule::SaveData();
  }
  const globe::pet_totals sums = globe::sum_pets(d);
  globe::chongwu_sx = sums.totals;
  const chongwu_shuxing& t = globe::chongwu_sx;

  const std::string flat[] = {"攻击:+" + t.atk, "血量:+" + t.hp, "防御:+" + t.def, "速度:+" + t.sudu};
  const auto short_panel = arry_but[slot::but::pet_totals]->owner().get_in_children<platform::text>();
  const std::string capped[] = {"灵击:+" + t.catk + "%", "灵血:+" + t.chp + "%", "灵防:+" + t.cdef + "%",
                                "灵速:+" + t.csudu + "%"};
  for (std::size_t k = 0; k < 4; ++k) {
    short_panel.at(k)->value = flat[k];
    short_panel.at(4 + k)->value = capped[k];
  }

  const auto long_panel = arry_but[slot::but::pet_totals_detail]->owner().get_in_children<platform::text>();
  // The order must match sums.uncapped, since one index picks from both.
  const std::pair<const char*, const std::string*> effects[] = {
      {"灵击:+", &t.catk},    {"灵血:+", &t.chp}, {"灵防:+", &t.cdef}, {"灵速:+", &t.csudu},
      {"异升:+", &t.yisheng}, {"暴击:+", &t.cri}, {"暴伤:+", &t.crish}};
  for (std::size_t k = 0; k < 4; ++k) long_panel.at(k)->value = flat[k];
  // With e = 4, text 8 gets the 异升 total as a percentage, then uncapped[4] in brackets.
  for (std::size_t e = 0; e < 7; ++e)
    long_panel.at(4 + e)->value =
        effects[e].first + *effects[e].second + "%(" + globe::intzstring(sums.uncapped[e]) + ")";
}
