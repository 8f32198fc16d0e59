// A mistake in the scene's tables ends the start before any step: one notice
// naming the row and the slot, and nothing after it. A start that stops for
// another reason is told once too, without the battle failing after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/scene_builder.h"
#include "app/scene_rows.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "support/game_fixture.h"

namespace {

using app::scene_rows::row;
using app::scene_rows::table;
using kind = app::scene_rows::kind;

class scene_mistakes : public game_fixture {
 protected:
  // The game's tables with every row of the given names changed as `change` says.
  void change_rows(const std::vector<std::string>& names, const std::function<void(row&)>& change) {
    for (table& t : scene) {
      std::vector<row>& rows = changed_.emplace_back(t.rows.begin(), t.rows.end());
      for (row& r : rows)
        if (std::find(names.begin(), names.end(), r.name) != names.end()) change(r);
      t.rows = rows;
    }
  }
  // The error lines, in order.
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const auto& [lv, text] : log_lines())
      if (lv == platform::log::level::error) out.push_back(text);
    return out;
  }

 private:
  std::vector<std::vector<row>> changed_;
};

struct mistake_case {
  const char* what;
  std::vector<std::string> rows;
  std::function<void(row&)> change;
  std::string told;
};

TEST_F(scene_mistakes, end_the_start_before_any_step_naming_the_row_and_the_slot) {
  const std::string start_failed = "start-up failed: ";
  const mistake_case cases[] = {
      {"a row whose kind does not fit its slot",
       {"rename"},
       [](row& r) { r.what = kind::text; },
       "scene row rename: a row of kind text cannot hold slot::but::rename (arry_but[46])"},
      {"a wired slot with no row",
       {"rename"},
       [](row& r) { r.slot = {}; },
       "no scene row gives slot::but::rename (arry_but[46]), which a wiring row binds"},
      {"a slot with no row that nothing wires",
       {"map_name"},
       [](row& r) { r.slot = {}; },
       "no scene row gives slot::text::map_name (arry_text[2])"},
      {"a slot two rows give",
       {"join_group"},
       [](row& r) { r.slot = slot::but::rename; },
       "scene row join_group gives slot::but::rename (arry_but[46]), which scene row rename gives"},
      {"an audio row without its slot",
       {"click_sound"},
       [](row& r) { r.slot = {}; },
       "scene row click_sound: a row of kind audio needs a slot, and it has none"},
      {"a row under a parent no row makes",
       {"rename"},
       [](row& r) { r.parent = "no_such_panel"; },
       "scene row rename names no parent no_such_panel"},
      {"a place that names a child the row lacks",
       {"skill_entry"},
       [](row& r) { r.child_images = 0; },
       "scene place skill_entry/picture0 names no child picture0"},
  };
  for (const mistake_case& c : cases) {
    SCOPED_TRACE(c.what);
    scene = app::scene_tables();
    change_rows(c.rows, c.change);
    make_game();
    clear_log();
    EXPECT_FALSE(game->start_up(data_path("xianlu.log")));
    EXPECT_EQ(errors(), std::vector<std::string>{start_failed + c.told});
    EXPECT_EQ(game->engine.steps_done(), 0u);
    EXPECT_FALSE(screen().start_finished);
    game.reset();
  }
}

TEST_F(scene_mistakes, the_game_tables_have_none) {
  EXPECT_NO_THROW(make_game());
  EXPECT_TRUE(game->start_up(data_path("xianlu.log")));
  EXPECT_EQ(errors(), std::vector<std::string>{});
}

// The direction buttons without their captions: the start stops where it
// writes the neighbouring cells' names. One line tells why, one tells the
// player to read the log, and the battle that has no figures stays still.
TEST_F(scene_mistakes, a_start_that_stops_is_told_once_and_the_battle_stays_still) {
  change_rows({"go_up", "go_down", "go_left", "go_right"}, [](row& r) { r.text = ""; });
  make_game();
  clear_log();
  EXPECT_FALSE(game->start_up(data_path("xianlu.log")));
  const auto lines = errors();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("zhuye start stopped: ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("start-up failed; the log file ", 0), 0u) << lines[1];
  step(50);
  EXPECT_EQ(errors(), lines);
}

}  // namespace
