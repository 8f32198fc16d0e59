// The set-up of a battle: the player from the save, the enemy of the battle
// kind from its strength, the elite roll, the health panels and the figures.
#include <algorithm>

#include "battle/battle_0.h"
#include "battle/battle_math.h"
#include "battle/battle_shared.h"
#include "content/enemy_looks.h"
#include "content/map.h"
#include "content/progression.h"
#include "content/temples.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/random.h"
#include "state/globe_state.h"
#include "state/player_stats.h"

namespace {
using battle_math::num;
using battle_math::text;
using battle_math::to_int;
using i64 = std::int64_t;

// Health times a tier factor: the health as a float, the product in double precision.
i64 health_times(const std::string& hp, double factor) {
  return to_int(static_cast<double>(static_cast<float>(num(hp))) * factor);
}

// The four stats of an enemy of strength S.
void stats_from_strength(shuxing_obj& e, i64 S) {
  e.atk = text(S * globe::zint(globe::xishu[0]));
  e.hp = text(S * globe::zint(globe::xishu[1]));
  e.def = text(S * globe::zint(globe::xishu[2]));
  e.sudu = text(S * globe::zint(globe::xishu[3]));
}

i64 stage_strength(i64 c, i64 L) {
  i64 S = L;
  if (c >= 1) {
    const i64 g = L * (c - 1);
    if (c < 41) {
      S += g / 10;
    } else {
      const float divisor = std::max(10.0f - static_cast<float>(c - 41) / 10.0f, 8.0f);
      S += to_int(static_cast<float>(g) / divisor);
    }
  }
  if (c >= 152) {
    S += to_int(static_cast<float>(S) * 0.2f);
    if (c >= 343) {
      S += to_int(static_cast<float>(S) * 0.1f);
      if (c >= 363) S += to_int(static_cast<float>(S) * 0.1f);
    }
  }
  return S;
}

i64 boss_level(i64 b) {
  const i64 per = b >= 67 ? 190 : b >= 31 ? 180 : b >= 27 ? 150 : b >= 25 ? 120 : b >= 23 ? 100 : 80;
  return per * (b + 1);
}

// The enemy a battle kind starts with: its stats, the level its name line
// shows, or why it cannot be made.
struct built_enemy {
  shuxing_obj stats;
  i64 level = 0;
  std::string refusal;
};

built_enemy refused(std::string why) { return {.stats = {}, .level = 0, .refusal = std::move(why)}; }

// The monster of a stage cell.
built_enemy stage_enemy(i64 c) {
  const ditu_gouzao& cell = globe::ditu_gouzao_sz[static_cast<std::size_t>(c)];
  built_enemy out;
  shuxing_obj& e = out.stats;
  out.level = 5 * num(cell.gw_nandu) - 4;
  stats_from_strength(e, stage_strength(c, out.level));
  e.name = cell.gw_name;
  if (c >= 41) {
    e.kangbao = "10";
    e.hp = text(to_int(static_cast<float>(num(e.hp)) * (1 + std::min(static_cast<float>(c - 41) / 20.0f, 1.0f))));
  }
  if (c >= 212) {
    e.lh_hp = text(400 * c - 84400);
    e.lh_atk = text(100 * c - 21100);
    e.huixue = c >= 252 ? "3" : c >= 222 ? "2" : "1";
  }
  return out;
}

// The boss chosen on the map; stronger for a player past the first cell.
built_enemy boss_enemy(i64 player_cell) {
  const i64 b = globe::boss_int;
  if (b < 0 || b >= static_cast<i64>(globe::ditu_gouzao_sz.size()) - globe::guanka_sz || globe::boss_dituin < 0 ||
      static_cast<std::size_t>(globe::boss_dituin) >= globe::ditu_gouzao_sz.size())
    return refused("no boss " + std::to_string(b) + " on cell " + std::to_string(globe::boss_dituin));
  built_enemy out;
  shuxing_obj& e = out.stats;
  const i64 L = out.level = boss_level(b);
  stats_from_strength(e, player_cell >= 1 ? L + (L * b) / 4 : L);
  e.name = globe::ditu_gouzao_sz[static_cast<std::size_t>(globe::boss_dituin)].gw_name;
  if (b >= 6) e.huixue = "1";
  if (b >= 7) {
    e.hp = text(to_int(static_cast<float>(num(e.hp)) * (1 + std::min(static_cast<float>(b - 6) / 10.0f, 1.0f))));
    if (b >= 13) {
      e.huixue = "3", e.cri = "30", e.hp = text(health_times(e.hp, 1.5));
      if (b >= 16) {
        e.huixue = "5", e.cri = "50", e.hp = text(health_times(e.hp, 1.8));
        if (b >= 42) {
          e.huixue = "10", e.cri = "200", e.hp = text(health_times(e.hp, 2));
          e.lh_hp = text(2000 * b - 82000);
          e.lh_atk = text(500 * b - 20500);
        }
      }
    }
  }
  return out;
}

// The crystal mine's guard of the floor reached.
built_enemy mine_enemy(const dang& d) {
  const i64 k = num(d.jingkuang_cs);
  built_enemy out;
  out.level = 30 * k;
  stats_from_strength(out.stats, out.level);
  out.stats.name = "晶矿第" + d.jingkuang_cs + "层";
  if (k >= 300) out.stats.cri = text(k - 300);
  return out;
}

// A temple's god and the ruins' guard grow alike with the floor reached:
// per_floor levels a floor, the strength the level times the floors, and five
// in a hundred more from floor 36 on.
built_enemy floor_guard(i64 floor, i64 per_floor) {
  built_enemy out;
  out.level = per_floor * (floor + 1);
  i64 S = (floor + 1) * out.level;
  if (floor >= 36) S = to_int(static_cast<float>(S) * 1.05f);
  stats_from_strength(out.stats, S);
  return out;
}

// The god of the temple chosen, by the temple's level.
built_enemy temple_enemy(const dang& d) {
  const int t = globe::shenmiao_int;
  if (t < 0 || static_cast<std::size_t>(t) >= std::min(d.shenmiao.size(), globe::shenmiao_name.size()))
    return refused("no temple " + std::to_string(t));
  const i64 f = num(d.shenmiao[static_cast<std::size_t>(t)].sz);
  built_enemy out = floor_guard(f, 150);
  shuxing_obj& e = out.stats;
  e.name = std::string(globe::shenmiao_name[static_cast<std::size_t>(t)]);
  if (t == 8) e.cri = text(20 * f), e.crish = text(10 * f);
  return out;
}

// The ruins' guard of the floor reached.
built_enemy ruins_enemy(const dang& d) {
  const i64 g = num(d.gushen_cs);
  built_enemy out = floor_guard(g, 140);
  shuxing_obj& e = out.stats;
  e.name = "遗迹";
  e.cri = text(20 * g), e.crish = text(10 * g), e.huixue = text(g);
  return out;
}

// The mist forest's guard of the floor reached, stronger with each pass.
built_enemy mist_enemy(const dang& d) {
  const i64 m = num(d.miwu_cs), t = num(d.miwu_tg_cs);
  built_enemy out;
  shuxing_obj& e = out.stats;
  out.level = 3000 * (m + 1);
  stats_from_strength(e, to_int((static_cast<float>(t + 1) / 20.0f + 1) * static_cast<float>(out.level)));
  e.name = "迷雾" + std::to_string(m) + "层";
  e.cri = text(20 * m), e.crish = text(10 * m), e.huixue = text(m);
  return out;
}

// The reincarnation battlefield's guard of the floor and difficulty chosen.
built_enemy battlefield_enemy() {
  if (globe::zc_cs < 0 || globe::zc_cs > 49 || globe::zc_nd < 0 || globe::zc_nd > 2)
    return refused("no battlefield floor " + std::to_string(globe::zc_cs) + " at difficulty " +
                   std::to_string(globe::zc_nd));
  const i64 n = globe::zc_cs + 1, k = globe::zc_nd;
  built_enemy out;
  shuxing_obj& e = out.stats;
  out.level = 3000 * globe::zc_cs + 33000;
  stats_from_strength(e, to_int(static_cast<float>(out.level) * static_cast<float>(k + 1)));
  e.name = "战场" + std::to_string(n) + "层";
  e.cri = text(20 * n), e.crish = text(10 * n), e.huixue = text(n);
  e.lh_hp = text(300 * n * n * (k + 1));
  e.lh_atk = text(100 * n * n * (k + 1));
  return out;
}

// Another player's stat block from the server: every number it holds must parse.
built_enemy opponent_enemy() {
  built_enemy out;
  shuxing_obj& e = out.stats;
  try {
    e = platform::json::parse<shuxing_obj>(globe::pk_shuxing);
    for (const std::string* n : {&e.level, &e.maxhp, &e.atk, &e.def, &e.sudu, &e.lh_atk, &e.lh_hp, &e.cri, &e.crish,
                                 &e.huixue, &e.liuxue, &e.dushu, &e.kangbao, &e.pojia})
      if (!globe::try_parse_int(*n)) throw platform::json::load_error("not a number: \"" + *n + "\"");
    for (const std::string* n : {&e.liuxue_float, &e.dushu_float})
      if (!globe::try_parse_float(*n)) throw platform::json::load_error("not a number: \"" + *n + "\"");
  } catch (const platform::json::load_error& err) {
    return refused(std::string("the opponent's stat block is unreadable: ") + err.what());
  }
  out.level = num(e.level);
  e.hp = e.maxhp;
  return out;
}

built_enemy enemy_of_kind(const std::string& kind, i64 player_cell) {
  const dang& d = globe::cundang_data;
  if (kind == "guanka") return stage_enemy(player_cell);
  if (kind == "boss") return boss_enemy(player_cell);
  if (kind == "jingkuang") return mine_enemy(d);
  if (kind == "shenmiao") return temple_enemy(d);
  if (kind == "yiji") return ruins_enemy(d);
  if (kind == "miwu") return mist_enemy(d);
  if (kind == "luhunzhanchang") return battlefield_enemy();
  if (kind == "pk" || kind == "pk2") return opponent_enemy();
  return refused("unknown battle kind");
}

// The enemy figure's slot in guaiwu_id: the stage's own, cycling past cell 22,
// or one per battle kind.
std::size_t figure_of(const std::string& kind, int player_cell) {
  int B = player_cell;
  if (B >= 22) B = (B - 12) % 10 + 12;
  if (kind == "boss") B = 22;
  if (kind == "jingkuang") B = 23;
  if (kind == "shenmiao") B = 24;
  if (kind == "pk" || kind == "pk2") B = 25;
  if (kind == "yiji") B = 26;
  if (kind == "miwu" || kind == "luhunzhanchang") B = 27;
  return static_cast<std::size_t>(B);
}
}  // namespace

void battle_0::refuse_setup(const std::string& why) {
  platform::log::error("battle set-up of \"" + platform::log::shortened(globe::bat_sty) +
                       "\" refused: " + platform::log::shortened(why) + "; back to the stage battle");
  globe::bat_sty = "guanka";
  globe::zt = "";
}

void battle_0::fill_panel(int side, bool with_name) {
  const shuxing_obj& f = side == 0 ? globe::battler_p : globe::battler_e;
  platform::node& panel = globe::hp_sz.at(static_cast<std::size_t>(side))->owner();
  const auto texts = panel.get_in_children<platform::text>();
  texts.at(0)->value = f.hp + "/" + f.maxhp;
  if (with_name) texts.at(1)->value = side == 0 ? f.name + " Lv:" + globe::cundang_data.juse.level : f.name;
  const float max = static_cast<float>(num(f.maxhp));
  const float fraction = max == 0 ? 0.0f : static_cast<float>(num(f.hp)) / max;
  panel.get_in_children<platform::image>().at(1)->owner().xform().local_scale = {fraction, 1, 1};
}

void battle_0::chushi_battle() {
  const std::string kind = globe::bat_sty;
  set_up_player();
  built_enemy e = enemy_of_kind(kind, ditu_act);
  if (!e.refusal.empty()) return refuse_setup(e.refusal);

  // Both sides start whole, the enemy at its speed.
  globe::battler_p.cri_die = 0;
  e.stats.cri_die = 0;
  e.stats.maxhp = e.stats.hp;
  e.stats.dsudu = e.stats.sudu;
  e.stats.sty = 1;
  globe::battler_e = std::move(e.stats);
  fill_panel(0, true);
  fill_panel(1, true);
  for (platform::skeleton* figure : globe::battle_sz) CanvasGroup_Transform_dis(figure->owner(), 1);

  roll_elite(kind, e.level);
  globe::zt = "act_chushi";
  show_enemy_figure(figure_of(kind, ditu_act));
  set_up_shields();
}

void battle_0::set_up_player() {
  // A current cell outside the map goes back to the first stage.
  dang& d = globe::cundang_data;
  globe::g_jishi = 0;
  if (const auto c = globe::try_parse_int(d.juse.ditu_in);
      !c || *c < 0 || static_cast<std::size_t>(*c) >= globe::ditu_gouzao_sz.size()) {
    platform::log::warning("current map cell " + platform::log::shortened(d.juse.ditu_in) +
                           " is not on the map; back to cell 0");
    d.juse.ditu_in = "0";
  }
  ditu_act = globe::zint(d.juse.ditu_in);
  globe::battler_p = shuxing_obj{};
  globe::chushihua_player(globe::battler_p);
  p_hp = globe::battler_p.hp;
  sy_yaoshui = "0";
}

void battle_0::roll_elite(const std::string& kind, std::int64_t level) {
  // One draw in five makes an elite; every enemy is one while jy_time runs,
  // and every stage monster while jingying is on.
  const dang& d = globe::cundang_data;
  shuxing_obj& enemy = globe::battler_e;
  platform::text* name_line = globe::hp_sz.at(1)->owner().get_in_children<platform::text>().at(1);
  const int draw = platform::random::range(0, 5);
  const bool elite = draw == 0 || globe::zlong(d.jy_time) > 0 || (d.jingying == "1" && kind == "guanka");
  if (elite) {
    enemy.nandu = "1";
    name_line->value += "*精英";
    name_line->tint = {1, 0.7019608f, 0, 1};
    enemy.hp = text(health_times(enemy.hp, 1.2));
    enemy.maxhp = enemy.hp;
  } else {
    enemy.nandu = "0";
    name_line->tint = {};
  }
  name_line->value += " Lv:" + std::to_string(level);
}

void battle_0::show_enemy_figure(std::size_t figure_slot) {
  platform::skeleton* figure = globe::battle_sz.at(1);
  const auto asset = static_cast<std::size_t>(globe::guaiwu_id[figure_slot]);
  if (asset < globe::DataAsset_sz.size()) figure->data_asset = globe::DataAsset_sz[asset];
  figure->set_animation(0, "std", true);
}

void battle_0::set_up_shields() {
  // The shield bars show when either side has a shield; an enemy without one
  // then gets a tenth of the player's.
  shuxing_obj& enemy = globe::battler_e;
  shuxing_obj& player = globe::battler_p;
  enemy.con_hp = enemy.maxhp;
  const bool shields = player.lh_hp != "0" || enemy.lh_hp != "0";
  for (platform::image* panel : globe::hp_sz)
    CanvasGroup_Transform_dis(panel->owner().get_in_children<platform::image>().at(4)->owner(), shields ? 1 : 0);
  if (shields && enemy.lh_hp == "0") {
    enemy.lh_hp = text(to_int(static_cast<double>(num(player.lh_hp)) * 0.1));
    enemy.lh_atk = player.lh_atk;
  }
  for (shuxing_obj* f : {&player, &enemy}) f->lh_maxhp = f->lh_hp;
  for (platform::image* panel : globe::hp_sz)
    panel->owner().get_in_children<platform::image>().at(5)->owner().xform().local_scale = {1, 1, 1};
}
