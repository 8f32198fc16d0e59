// The page's resource table against what the game loads: every sprite name and
// figure asset the code can ask for has a picture, and the names the listing
// gives are the ones a played scene really holds.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/picture_names.h"
#include "battle/battle_0.h"
#include "battle/battle_shared.h"
#include "content/map.h"
#include "platform/scene.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "support/game_fixture.h"

namespace {

// The names the resource table has a picture for: its frames, buttons, faces
// and single sprites by name, its series as prefix + n, its figures by asset.
struct picture_table {
  std::set<std::string> sprites, figures;
};

nlohmann::json table_json() {
  std::ifstream in(XIANLU_PICTURE_TABLE);
  return nlohmann::json::parse(in);
}

picture_table read_table() {
  const nlohmann::json t = table_json();
  picture_table out;
  for (const char* group : {"frames", "buttons", "faces", "sprites"})
    for (const auto& [name, picture] : t.at(group).items()) out.sprites.insert(name);
  for (const auto& [prefix, series] : t.at("series").items()) {
    const int first = series.at("first").get<int>();
    for (std::size_t i = 0; i < series.at("pictures").size(); ++i)
      out.sprites.insert(prefix + std::to_string(first + static_cast<int>(i)));
  }
  for (const auto& [asset, picture] : t.at("figures").items()) out.figures.insert(asset);
  return out;
}

std::vector<std::string> missing(const std::vector<std::string>& names, const std::set<std::string>& have) {
  std::vector<std::string> out;
  for (const std::string& n : names)
    if (!have.contains(n)) out.push_back(n);
  return out;
}

zhuangbei item(int level, int pz, int sty, bool worn) {
  zhuangbei z;
  z.level = std::to_string(level);
  z.pz = std::to_string(pz);
  z.sty = std::to_string(sty);
  z.shiyong = worn ? "1" : "0";
  z.hp = z.atk = z.def = z.sudu = "1";
  return z;
}

}  // namespace

class pictures : public game_fixture {
 protected:
  void SetUp() override { start(); }
};

TEST_F(pictures, every_name_the_game_can_load_has_a_picture) {
  const picture_table table = read_table();
  const std::vector<std::string> sprites = app::loadable_sprites();
  const std::vector<std::string> figures = app::loadable_figures();
  // Frames 7, equipment 44, items 13, pets 42, skills 10, artifacts 6, swords 6, medals 3, switch 2, menu 2,
  // the pages' face 1.
  EXPECT_EQ(sprites.size(), 6u + 44 + 13 + 42 + 10 + 6 + 6 + 3 + 2 + 2 + 1);
  EXPECT_EQ(figures.size(), 1u + 36);  // the player's and the battle assets
  EXPECT_EQ(missing(sprites, table.sprites), std::vector<std::string>{});
  EXPECT_EQ(missing(figures, table.figures), std::vector<std::string>{});
}

TEST_F(pictures, a_played_scene_holds_only_listed_names) {
  // Every equipment picture and quality, worn and in the bag, and a few items.
  auto& bag = globe::cundang_data.zhuangbei.zb_sz;
  bag.clear();
  for (int sty = 0; sty < 4; ++sty)
    for (int level : {0, 45, 99, 150, 210}) bag.push_back(item(level, level % 5, sty, level == 210));
  for (int kind : {0, 1, 4, 10}) globe::cundang_data.wupin.wp_sz.at(static_cast<std::size_t>(kind)).count = "3";
  zhuye& z = screen();
  ASSERT_TRUE(z.arry_but[slot::but::tab_equipment]->tap());  // the equipment tab draws the bag
  for (int mark = 0; mark < menu_mark::count; ++mark) z.candai_down(mark);
  z.wupin_dis();
  z.shenqi_dis();
  z.xianjian_dis();
  z.music_switch();
  z.music_switch();
  step(600);  // battles: figures and flying swords

  const std::vector<std::string> sprites = app::loadable_sprites();
  const std::vector<std::string> figures = app::loadable_figures();
  const std::set<std::string> listed_sprites(sprites.begin(), sprites.end());
  const std::set<std::string> listed_figures(figures.begin(), figures.end());
  std::set<std::string> seen_sprites, seen_figures;
  platform::node& root = game->scene.root();
  for (const platform::image* i : root.get_in_children<platform::image>())
    if (!i->sprite.empty()) seen_sprites.insert(i->sprite);
  for (const platform::skeleton* f : root.get_in_children<platform::skeleton>())
    if (!f->data_asset.empty()) seen_figures.insert(f->data_asset);

  // The drawing above really ran: one name of each family is on show.
  for (const char* name : {"pz0", "pz5", "zb/wuqi_1", "zb/xie_11", "wid10", "cw41", "jn9", "sq5", "jian0", "jian5",
                           "Icon_no3", "Button_Lgary01", "Button_Lgary02"})
    EXPECT_TRUE(seen_sprites.contains(name)) << name;
  EXPECT_TRUE(seen_sprites.contains("openS") || seen_sprites.contains("closeS"));
  EXPECT_TRUE(seen_figures.contains(std::string(app::player_figure_asset)));
  EXPECT_EQ(missing({seen_sprites.begin(), seen_sprites.end()}, listed_sprites), std::vector<std::string>{});
  EXPECT_EQ(missing({seen_figures.begin(), seen_figures.end()}, listed_figures), std::vector<std::string>{});
}

// Every stage and boss the map holds shows the figure of its kind: the kind word
// the table gives the enemy's figure ends its "what" and stands in the enemy's
// name (巨石 in 古墓巨石, 魔龙 in 炎狱魔龙).
TEST_F(pictures, every_map_enemy_shows_the_figure_of_its_kind) {
  const nlohmann::json figures = table_json().at("figures");
  battle_0* battle = nullptr;
  for (const auto& n : game->scene.root().children())
    if (auto* found = n->get<battle_0>()) battle = found;
  ASSERT_NE(battle, nullptr);
  auto kind_word_of_enemy = [&] {
    const std::string asset = globe::battle_sz.at(1)->data_asset;
    if (!figures.contains(asset)) return "(no picture for " + asset + ")";
    const std::string what = figures.at(asset).at("what").get<std::string>();
    return what.substr(what.rfind(' ') + 1);
  };
  std::vector<std::string> wrong;
  for (int cell = 0; cell < static_cast<int>(globe::ditu_gouzao_sz.size()); ++cell) {
    const bool boss = cell >= globe::guanka_sz;
    globe::bat_sty = boss ? "boss" : "guanka";
    globe::boss_int = cell - globe::guanka_sz;
    globe::boss_dituin = cell;
    globe::cundang_data.juse.ditu_in = std::to_string(cell);
    globe::zt = "";
    battle->chushi_battle();
    const std::string word = kind_word_of_enemy();
    if (globe::battler_e.name.find(word) == std::string::npos)
      wrong.push_back(std::to_string(cell) + " " + globe::battler_e.name + " shows " + word);
  }
  EXPECT_EQ(wrong, std::vector<std::string>{});
}
