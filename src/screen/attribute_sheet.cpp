// The attribute sheet: eighteen values of the player's or the current enemy's
// stat block, as they stand at that moment, in two columns.
#include <string>
#include <string_view>
#include <utility>

#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/experience.h"
#include "state/globe_state.h"
#include "state/number_text.h"

void zhuye::shuxing_dis(int sz) {
  const shuxing_obj& b = sz == 0 ? globe::battler_p : globe::battler_e;
  const auto f = [](float v) { return globe::fzstring(v); };
  // The experience line is always the player's bonus, whichever block is shown.
  const std::pair<std::string_view, std::string> lines[] = {
      {"血量:", b.maxhp},
      {"攻击:", b.atk},
      {"防御:", b.def},
      {"速度:", b.dsudu},
      {"暴击:", b.cri},
      {"暴伤:", b.crish},
      {"毒素:", b.dushu},
      {"流血:", b.liuxue},
      {"经验:", globe::intzstring(globe::g_add_jy)},
      {"破甲:", b.pojia},
      {"强攻:", f(b.add_shuxing_bfb[0])},
      {"强血:", f(b.add_shuxing_bfb[1])},
      {"强速:", f(b.add_shuxing_bfb[3])},
      {"强防:", f(b.add_shuxing_bfb[2])},
      {"回春:", b.huichun},
      {"抗爆:", b.kangbao},
      {"轮回之血:", b.lh_maxhp},
      {"轮回之力:", b.lh_atk},
  };
  // Lines alternate left and right; the first of each column replaces what was there.
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    std::string& column = arry_text[i % 2 == 0 ? slot::text::attributes_left : slot::text::attributes_right]->value;
    const std::string line = std::string(lines[i].first) + lines[i].second + "\n";
    if (i < 2)
      column = line;
    else
      column += line;
  }
  CanvasGroup_dis(arry_but[slot::but::attributes_panel], 1);
}
