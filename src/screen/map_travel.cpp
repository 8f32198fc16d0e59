// Map travel and the entries into the other battle kinds: the map header and
// direction buttons, the boss panel, and the mine, temple, ruins, mist forest
// and battlefield panels. An entry only checks its gates and hands the battle
// its kind and parameters; the battle builds the fight at its next tick.
#include <cstdlib>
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

namespace {

// Labels are picked from this list by position, so the order of the text children in a template is
// part of its contract; a template with too few of them makes the callers' at() throw.
std::vector<platform::text*> texts_of(platform::node& n) { return n.get_in_children<platform::text>(); }

// A neighbour id of -1 would turn into a huge index here and throw, so callers test for -1 before
// they ask for the cell.
const ditu_gouzao& cell(int i) { return globe::ditu_gouzao_sz.at(static_cast<std::size_t>(i)); }

// Hands the battle a new kind: it drops the fight in progress and builds this one.
void start_battle(const char* kind) {
  globe::bat_sty = kind;
  globe::zt = "";
}

// The handler is a plain function pointer, which keeps the table constexpr. Its lambdas therefore
// cannot capture the screen and get it as an argument instead.
struct entry_row {
  slot::button control;
  void (*run)(zhuye&);
};

// The fixed controls of the map's panels; every one plays the click sound first.
// clang-format off
constexpr entry_row entry_handlers[] = {
  {slot::but::boss_panel, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but[slot::but::boss_panel], 0); }},
  {slot::but::boss_fight, [](zhuye& z) { z.Boss_battle(); }},
  {slot::but::mine_fight, [](zhuye& z) { z.jingkuang_bat(); }},
  {slot::but2::temple_open, [](zhuye& z) { z.shenmiao_dis(); }},
  {slot::but2::temple_close, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::temple_panel], 0); }},
  {slot::but2::ruins_open, [](zhuye& z) { z.gushen_yiji(); }},
  {slot::but2::ruins_panel, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::ruins_panel], 0); }},
  {slot::but2::ruins_fight, [](zhuye& z) { z.yiji_pk(); }},
  {slot::but2::mist_open, [](zhuye& z) { z.miwu_dis(); }},
  {slot::but2::mist_panel, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::mist_panel], 0); }},
  {slot::but2::mist_fight, [](zhuye& z) { z.miwu_bat(); }},
  {slot::but2::battlefield_open, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::battlefield_panel], 1); z.zhangchang_dis(); }},
  {slot::but2::battlefield_panel, [](zhuye& z) { z.CanvasGroup_dis(z.arry_but2[slot::but2::battlefield_panel], 0); }},
};
// clang-format on

}  // namespace

// Builds the temple and battlefield rows once and wires the controls. The temple rows put into
// list_button_sm double as the mark that binding is done, while draw_temple_rows and
// zhangchang_dis later walk the lists filled here.
void zhuye::bind_map_travel() {
  // Binding twice would run every handler twice per tap.
  if (!list_button_sm.empty()) return;
  // The button's place in go is also its index into a cell's id_sz. ditu_dis labels the buttons by
  // the same index, so the two must keep one order.
  for (int i = 0; i < 4; ++i)
    arry_but[slot::but::go.at(static_cast<std::size_t>(i))]->add_listener([this, i] {
      anniu->play();
      qiehuan_ditu(i);
    });
  for (const entry_row& row : entry_handlers) {
    platform::button* b = button_of(row.control);
    b->add_listener([this, run = row.run] {
      anniu->play();
      run(*this);
    });
  }
  // The argument order matters: the first button opens the second, and the second hides itself
  // when tapped.
  button_dis_undis(arry_but[slot::but::mine_open], arry_but[slot::but::mine_panel]);

  // The temple rows: the name is fixed; the floors are drawn once the save is
  // loaded, and again whenever the panel opens.
  for (std::size_t i = 0; i < globe::shenmiao_name.size(); ++i) {
    platform::node& row =
        arry_but2[slot::but2::temple_row_template]->owner().clone_under(*funqin_sz[slot::parent::temple_rows]);
    texts_of(row).at(0)->value = std::string(globe::shenmiao_name[i]);
    list_button_sm.push_back(row.get<platform::button>());
    // The row's own button is kept in list_button_sm to reach its labels; the fight starts from a
    // different button, the one at index 1.
    row.get_in_children<platform::button>().at(1)->add_listener([this, i] {
      anniu->play();
      shenmiao_bat(static_cast<int>(i));
    });
  }
  // The battlefield floors, each with one button per difficulty.
  for (int b = 0; b < 50; ++b) {
    platform::node& row = arry_image[slot::image::battlefield_floor_template]->owner().clone_under(
        *funqin_sz[slot::parent::battlefield_floors]);
    // A row's index in this list is its floor, counted from 0, and captions add 1. zhangchang_dis
    // relies on that order.
    list_image_zc.push_back(row.get<platform::image>());
    const auto buttons = row.get_in_children<platform::button>();
    for (int nd = 0; nd < 3; ++nd) {
      platform::button* grade = buttons.at(static_cast<std::size_t>(nd));
      // Its caption says only the grade; a screen reader says the floor too.
      grade->owner().set_spoken("战场第" + std::to_string(b + 1) + "层 " + grade->owner().label());
      // Both values are ints, so swapping them would still compile: lh_zc takes the difficulty
      // first and the floor second.
      grade->add_listener([this, nd, b] {
        anniu->play();
        lh_zc(nd, b);
      });
    }
  }
}

void zhuye::ditu_dis() {
  const int in = globe::zint(globe::cundang_data.juse.ditu_in);
  const ditu_gouzao& c = cell(in);
  arry_text[slot::text::map_header]->value = c.name + " ID:" + std::to_string(in + 1);
  arry_text[slot::text::map_name]->value = c.name;
  for (std::size_t i = 0; i < 4; ++i) {
    platform::button* b = arry_but[slot::but::go.at(i)];
    if (c.id_sz[i] == -1) {
      // Hiding also stops the button from taking taps, so a direction without a neighbour cannot
      // be chosen.
      CanvasGroup_dis(b, 0);
      continue;
    }
    CanvasGroup_dis(b, 1);
    texts_of(b->owner()).at(0)->value = cell(c.id_sz[i]).name;
  }
}

// Takes a direction from 0 to 3. A missing neighbour does nothing, a boss cell opens the boss
// panel, and any other cell moves the character if the stage gate allows it.
void zhuye::qiehuan_ditu(int sz) {
  // This comes before everything else because even looking at another boss cell would overwrite
  // boss_int and boss_dituin during the fight.
  if (globe::bat_sty == "boss") {
    text_dis_f("正在打boss,暂时不能切换.");
    return;
  }
  dang& d = globe::cundang_data;
  const int here = globe::zint(d.juse.ditu_in);
  const int t = cell(here).id_sz.at(static_cast<std::size_t>(sz));
  if (t == -1) return;
  const ditu_gouzao& to = cell(t);
  const int nandu = globe::zint(to.gw_nandu);

  if (nandu < 0) {
    // A boss cell is only looked at: the character stays where it is.
    globe::boss_dituin = t;
    // A negative gw_nandu carries the boss number: -1 is boss 0 and -7 is boss 6.
    globe::boss_int = std::abs(nandu) - 1;
    std::string info = "Boss名字:" + to.gw_name + "\n\n";
    const std::int64_t now = d.time.time_sh;
    // This is a reference into the save, so shortening the wait below changes the stored time and
    // not just the text shown.
    std::string& stamp = d.juse.boss_time.at(static_cast<std::size_t>(globe::boss_int)).time;
    const std::int64_t s = globe::zlong(stamp);
    if (now >= s) {
      info += "Boss状态:生龙活虎,等待与您一战.\n\n";
    } else {
      // With now at 1000 and a stamp of 5000, left is 4000; the stamp becomes 1600, left becomes
      // 600 and the panel shows 0时10分0秒.
      std::int64_t left = s - now;
      if (left >= 600) {
        // No boss keeps a player waiting longer than ten minutes.
        stamp = globe::longzstring(now + 600);
        left = 600;
      }
      const std::int64_t h = left / 3600 - (left / 86400) * 24;
      const std::int64_t m = left / 60 - (left / 3600) * 60;
      info += "Boss状态:复活倒计时:" + std::to_string(h) + "时" + std::to_string(m) + "分" + std::to_string(left % 60) +
              "秒.\n\n";
    }
    // Integer division gives bosses 0 to 5 tier 0 and bosses 6 to 11 tier 3. Boss 7 thus shows
    // artifact 1 with the range 3-6.
    const int tier = (globe::boss_int / 6) * 3;
    info += "Boss掉落:50%概率掉落神器[" +
            std::string(globe::shenqi_name[static_cast<std::size_t>(globe::boss_int % 6)]) + "] (" +
            std::to_string(tier) + "-" + std::to_string(tier + 3) + ")";
    arry_text[slot::text::boss_info]->value = info;
    arry_text[slot::text::boss_place]->value = to.name;
    CanvasGroup_dis(arry_but[slot::but::boss_panel], 1);
    return;
  }

  // Forward only one cell past the best stage won; backward always.
  if (t - globe::zint(d.max_ditu_int) >= 2 && t > here) {
    // With a best stage of 10, cell 11 is open but cell 12 is refused, since 12 - 10 is 2. Forward
    // means a higher cell index, whichever direction button was tapped.
    text_dis_f("先通关当前地图!");
    return;
  }
  // The position must be stored before ditu_dis runs, because that method reads it back from the
  // save.
  d.juse.ditu_in = globe::intzstring(t);
  arry_text[slot::text::map_position]->value = "当前坐标:[" + std::to_string(to.x) + "," + std::to_string(to.y) + "]";
  arry_text[slot::text::map_monster]->value = "当前怪物:" + to.gw_name;
  ditu_dis();
  globe::add_xinxi_dis("欢迎来到:" + to.name);
}

// Fights the boss that qiehuan_ditu last put in boss_int. The revival time is checked again
// because time_sh may have moved on since the panel's text was written; a time equal to the stamp
// is enough.
void zhuye::Boss_battle() {
  const dang& d = globe::cundang_data;
  if (d.time.time_sh < globe::zlong(d.juse.boss_time.at(static_cast<std::size_t>(globe::boss_int)).time)) {
    text_dis_f("Boss还没复活呢,等等....");
    return;
  }
  globe::bat_sty = "boss";
  CanvasGroup_dis(arry_but[slot::but::boss_panel], 0);
  globe::zt = "";
}

// Either level 140 or a lunhui_cs other than "0" opens the panel, so a low level is no bar once
// that count has risen.
void zhuye::gushen_yiji() {
  const dang& d = globe::cundang_data;
  if (globe::zint(d.juse.level) < 140 && d.lunhui_cs == "0") {
    text_dis_f("140级才能进入古神遗迹!");
    return;
  }
  arry_text[slot::text::ruins_floor]->value = "古神遗迹" + d.gushen_cs + "层";
  CanvasGroup_dis(arry_but2[slot::but2::ruins_panel], 1);
}

// Floor 40 can still be fought and 41 is refused. A refusal leaves the panel open, as it closes
// only when a battle starts.
void zhuye::yiji_pk() {
  if (globe::zint(globe::cundang_data.gushen_cs) > 40) {
    text_dis_f("目前最高40层!");
    return;
  }
  start_battle("yiji");
  CanvasGroup_dis(arry_but2[slot::but2::ruins_panel], 0);
}

// Unlike the ruins and the temple, level does not count here: lunhui_cs must be above 0. miwu_bat
// repeats the test before it starts a fight.
void zhuye::miwu_dis() {
  const dang& d = globe::cundang_data;
  if (globe::zint(d.lunhui_cs) <= 0) {
    text_dis_f("未达到进入条件!");
    return;
  }
  arry_text[slot::text::mist_floor]->value = "迷雾森林 " + d.miwu_cs + "层(已通关" + d.miwu_tg_cs + "次)";
  CanvasGroup_dis(arry_but2[slot::but2::mist_panel], 1);
}

void zhuye::miwu_bat() {
  const dang& d = globe::cundang_data;
  if (globe::zint(d.lunhui_cs) <= 0) {
    text_dis_f("未达到进入条件!");
    return;
  }
  if (globe::zint(d.miwu_cs) > 10) {
    text_dis_f("最高11层哦!");
    return;
  }
  start_battle("miwu");
  CanvasGroup_dis(arry_but2[slot::but2::mist_panel], 0);
}

// Redraws each floor from two saved values: lh_zc[0] is the current floor and lh_zc[1] its points.
// With 2 and 4, the first two rows show +9, the third +4 and the rest +0.
void zhuye::zhangchang_dis() {
  const dang& d = globe::cundang_data;
  const int done = globe::zint(d.lh_zc.at(0));
  for (std::size_t b = 0; b < list_image_zc.size(); ++b) {
    const int floor = static_cast<int>(b);
    const std::string p = floor > done ? "0" : floor < done ? "9" : d.lh_zc.at(1);
    const auto texts = texts_of(list_image_zc[b]->owner());
    texts.at(0)->value = "战场第" + std::to_string(floor + 1) + "层(+" + p + ")";
    // The gain texts start again from the first when there are more floors than entries.
    texts.at(1)->value = std::string(globe::zc_gain[b % globe::zc_gain.size()]);
  }
  // The save counts fights used, not fights left; the daily sign-in sets that count back to 0.
  arry_text[slot::text::battlefield_fights_left]->value = "剩余战斗次数:" + std::to_string(3 - globe::zint(d.zc_cs));
}

void zhuye::lh_zc(int nd, int sz) {
  const dang& d = globe::cundang_data;
  if (globe::zint(d.zc_cs) >= 3) {
    text_dis_f("今天次数已经打完拉!");
    return;
  }
  // A floor whose points are all won (more than 8) opens the next one.
  const int a = globe::zint(d.lh_zc.at(0)) + (globe::zint(d.lh_zc.at(1)) > 8 ? 1 : 0);
  // With lh_zc at 2 and 9, a is 3: floor 2 counts as finished and floor 3 is open, although the
  // save still names floor 2. With 2 and 5, a stays 2.
  if (sz < a) {
    text_dis_f("这层已经打完啦!");
    return;
  }
  if (sz > a) {
    text_dis_f("还没到这层呢!");
    return;
  }
  // globe::zc_cs holds the chosen floor, whereas zc_cs in the save tested above counts today's
  // fights. The two share a name but must not be mixed up.
  globe::zc_nd = nd;
  globe::zc_cs = sz;
  start_battle("luhunzhanchang");
  CanvasGroup_dis(arry_but2[slot::but2::battlefield_panel], 0);
}

// A saved count of 2999 still starts a fight and 3000 does not. The daily sign-in lowers this
// count by 5, but not below 1.
void zhuye::jingkuang_bat() {
  if (globe::zint(globe::cundang_data.jingkuang_cs) >= 3000) {
    text_dis_f("最高3000层啦!");
    return;
  }
  start_battle("jingkuang");
  CanvasGroup_dis(arry_but[slot::but::mine_panel], 0);
}

void zhuye::shenmiao_dis() {
  const dang& d = globe::cundang_data;
  if (globe::zint(d.juse.level) < 120 && d.lunhui_cs == "0") {
    text_dis_f("120级才能进入神庙!");
    return;
  }
  // Drawn before the panel is shown, so it opens with the current floors.
  draw_temple_rows();
  CanvasGroup_dis(arry_but2[slot::but2::temple_panel], 1);
}

// Row i, shenmiao[i] and shenmiao_xiaoguo[i] describe the same temple, so their orders must match.
// The floor is also the bonus in percent: floor 7 reads +7%. Text 0 keeps the name set at binding.
void zhuye::draw_temple_rows() {
  const dang& d = globe::cundang_data;
  for (std::size_t i = 0; i < list_button_sm.size(); ++i) {
    const std::string& floor = d.shenmiao.at(i).sz;
    const auto texts = texts_of(list_button_sm[i]->owner());
    texts.at(1)->value = "当前层数:" + floor;
    texts.at(2)->value = std::string(globe::shenmiao_xiaoguo[i]) + ":+" + floor + "%";
  }
}

void zhuye::shenmiao_bat(int sz) {
  if (globe::zint(globe::cundang_data.shenmiao.at(static_cast<std::size_t>(sz)).sz) > 40) {
    text_dis_f("目前最高40层!");
    return;
  }
  // The battle kind alone does not say which temple was chosen, so the index is stored before the
  // battle is handed over.
  globe::shenmiao_int = sz;
  start_battle("shenmiao");
  CanvasGroup_dis(arry_but2[slot::but2::temple_panel], 0);
}
