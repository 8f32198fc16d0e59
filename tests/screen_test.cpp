// The main screen as the player meets it: the first-start panel, renaming, and
// what the visible scene holds.
#include <gtest/gtest.h>

#include "app/scene_view.h"
#include "content/temples.h"
#include "content/wenyao.h"
#include "platform/engine.h"
#include "platform/json.h"
#include "screen/globe_screen.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/save_files.h"
#include "state/save_repair.h"
#include "support/game_fixture.h"

// Runs the main screen through the shared game fixture and reads back its controls, its toasts and
// the stored save. Most tests call start() first and then act on zhuye, while the player's data
// sits in the global globe::cundang_data. Data that start-up must show is written to the save file
// before start(), and data that a page shows on opening is set before that page is opened. One
// test goes round start() and steps a bare scene of its own, to see how start-up ends when the
// controls are absent.
class screen : public game_fixture {
 protected:
  // Only an alpha of exactly 1 counts as shown, so a half-faded panel is not shown. The button's
  // own node must carry a canvas_group, because the pointer is used without a check.
  bool shown(platform::button* b) { return b->owner().get<platform::canvas_group>()->alpha == 1; }
};

TEST_F(screen, a_new_player_sees_the_first_start_panel_once) {
  start();
  ASSERT_TRUE(shown(B(slot::but::first_start)));
  // Copied before the tap, so that the comparison afterwards would notice a tap that made a new
  // code.
  const std::string code = globe::cundang_data.juse.teshenma;
  EXPECT_TRUE(B(slot::but::first_start)->tap());
  EXPECT_FALSE(shown(B(slot::but::first_start)));
  EXPECT_EQ(globe::cundang_data.juse.teshenma, code);  // start-up made it; the tap keeps it
  EXPECT_EQ(game_fixture::screen().anniu->plays, 0);   // this panel closes without a sound
  // The second start is what proves "once": the panel has to stay away in a freshly started game,
  // not only in the one where it was tapped.
  stop();
  start();
  EXPECT_FALSE(shown(B(slot::but::first_start)));
}

TEST_F(screen, renaming_takes_one_to_five_characters) {
  struct rename_case {
    const char* name;
    const char* toast;
    bool renamed;
  };
  // Length is counted in characters, not bytes: 张三丰李四 takes 15 bytes in UTF-8 and still passes as
  // five, while one more character is refused.
  const rename_case cases[] = {
      {"张三丰李四", "改名成功.", true},
      {"abcde", "改名成功.", true},
      {"张三丰李四五", "名字不为空,最长五个字.", false},
      {"", "名字不为空,最长五个字.", false},
      {"a|b", "名字不能含有 | ; [ 这些符号.", false},
      {"a;b", "名字不能含有 | ; [ 这些符号.", false},
      {"a[b", "名字不能含有 | ; [ 这些符号.", false},
  };
  start();
  game_fixture::screen().caidan_dis(menu_page::activities);  // the name field sits in the settings of the activity page
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Put back for each case, so that a refused name is compared with a known one and not with
    // what an earlier case left.
    globe::cundang_data.juse.name = "编号9527";
    game_fixture::screen().arry_Input[slot::input::name_input]->value = c.name;
    const int sounds = game_fixture::screen().anniu->plays;
    ASSERT_TRUE(B(slot::but::rename)->tap());
    // The press sounds once in each case, whether the name is accepted or refused.
    EXPECT_EQ(game_fixture::screen().anniu->plays, sounds + 1);
    EXPECT_EQ(globe::cundang_data.juse.name, c.renamed ? c.name : "编号9527");
    if (c.renamed) {
      EXPECT_EQ(read_save().juse.name, c.name);
    }
    EXPECT_EQ(shown_toasts().back(), c.toast);
    step(130);  // let the toast go
  }
}

TEST_F(screen, the_visible_scene_leaves_out_hidden_panels_and_templates) {
  start();
  // The first-start panel has to be closed first, since while it is shown its name would be in the
  // view.
  B(slot::but::first_start)->tap();
  const std::string view = app::visible_scene_json(game->scene);
  // This text must be present, which keeps the searches below from passing on an empty view.
  EXPECT_NE(view.find("时间:0天0时0分10"), std::string::npos);
  EXPECT_EQ(view.find("first_start"), std::string::npos);
  EXPECT_EQ(view.find("toast_template"), std::string::npos);
  EXPECT_EQ(view.find("fishing_line_length"), std::string::npos);
  EXPECT_NO_THROW(platform::json::value::parse(view));
}

TEST_F(screen, enter_in_a_field_presses_the_button_its_row_names_and_none_where_it_feeds_two) {
  start();
  const struct {
    slot::input_slot field;
    const platform::button* button;  // none: Enter does nothing of its own
  } cases[] = {
      {slot::input::potion_count_input, B(slot::but::potion_buy)},
      {slot::input::name_input, B(slot::but::rename)},
      {slot::input::gift_code_input, B(slot::but::gift_code)},
      {slot::input::ranking_search, B2(slot::but2::ranking_search)},
      {slot::input::fish_sale_amount, B2(slot::but2::fish_sell)},
      {slot::input::cloud_code_input, nullptr},
  };
  for (const auto& c : cases) {
    // Nodes are compared by address, so the field must point at the very node that owns the
    // button. For cloud_code_input the expected pointer is null.
    const platform::node* pressed = game_fixture::screen().arry_Input[c.field]->presses;
    EXPECT_EQ(pressed, c.button ? &c.button->owner() : nullptr) << "field " << c.field.number;
  }
}

TEST_F(screen, a_scene_without_a_control_stops_start_up_and_names_it) {
  platform::scene bare;
  // Declared after the scene it refers to, so it is destroyed first.
  platform::engine engine{bare};
  zhuye& z = bare.root().add_child("main_screen").add<zhuye>();
  // One step is enough to run the screen's start, which has to stop at the first control it cannot
  // find.
  engine.step();
  EXPECT_FALSE(z.start_finished);
  std::vector<std::string> errors;
  for (const auto& [lv, text] : log_lines())
    if (lv == platform::log::level::error) errors.push_back(text);
  ASSERT_FALSE(errors.empty());
  // Only the text up to the bracket is compared, so the test does not depend on which index is
  // looked up first.
  EXPECT_NE(errors[0].find("the scene has no arry_but["), std::string::npos) << errors[0];
}

TEST_F(screen, start_up_clones_the_lists) {
  start();
  zhuye& z = game_fixture::screen();
  ASSERT_EQ(globe::list_button_paihang.size(), 15u);
  // Both helpers pick a child by its position in the row: the third image and the second text.
  // at() throws if a row has fewer.
  const auto medal = [](platform::button* row) { return row->owner().get_in_children<platform::image>().at(2); };
  const auto number = [](platform::button* row) { return row->owner().get_in_children<platform::text>().at(1); };
  EXPECT_EQ(medal(globe::list_button_paihang[0])->sprite, "Icon_no1");
  EXPECT_EQ(medal(globe::list_button_paihang[2])->sprite, "Icon_no3");
  // Row 2 still has a medal and hides its number, and row 3 is the first without a medal. The
  // number is the index plus one, so row 14 shows "15".
  EXPECT_FALSE(number(globe::list_button_paihang[2])->owner().active());
  EXPECT_FALSE(medal(globe::list_button_paihang[3])->owner().active());
  EXPECT_EQ(number(globe::list_button_paihang[14])->value, "15");

  ASSERT_EQ(z.list_button_wenyao.size(), 28u);
  const auto* card = z.list_button_wenyao[9];
  // Card 9 joins name 2 with level 1; as the two indices differ, swapping them would give another
  // text.
  EXPECT_EQ(card->owner().get_in_children<platform::text>()[0]->value,
            std::string(globe::wy_name[2]) + std::string(globe::wy_level[1]));
  EXPECT_EQ(card->owner().get_in_children<platform::text>()[1]->value, "X0");
  const platform::color tint = card->owner().get_in_children<platform::image>()[0]->tint;
  // Tint channels run from 0 to 1, so the value is scaled by 255 and compared with a float's
  // tolerance.
  EXPECT_FLOAT_EQ(tint.g * 255, 181);

  EXPECT_EQ(z.list_button_zhuangbei.size(), 120u);
  EXPECT_EQ(z.list_button_chongwu.size(), 42u);
  EXPECT_EQ(z.list_button_jn.size(), 10u);
  EXPECT_EQ(globe::list_button_yugang.size(), 8u);
  EXPECT_EQ(z.list_button_sd[0]->owner().get_in_children<platform::image>()[1]->sprite, "wid0");
  EXPECT_FALSE(z.list_button_zhuangbei[0]->tap());  // the equipment page is closed: no taps
}

// The temple rows show the saved floors from the start, before the temple panel opens.
TEST_F(screen, the_temple_rows_show_the_saved_floors_from_the_start) {
  dang saved = globe::new_save();
  // All nine temples start at "0" and then only the first and last are changed, so row 3 below
  // stands for an untouched one.
  saved.shenmiao.assign(9, ssz{.sz = "0"});
  saved.shenmiao[0].sz = "12";
  saved.shenmiao[8].sz = "40";
  write_file("cundang.json", JsonSaveLoadModule::Encrypt(JsonSaveLoadModule::to_save_text(saved)));
  start();
  const auto& rows = game_fixture::screen().list_button_sm;
  ASSERT_EQ(rows.size(), 9u);
  const auto texts = [&](std::size_t i) { return rows[i]->owner().get_in_children<platform::text>(); };
  for (const auto& [i, floor] : {std::pair<std::size_t, const char*>{0, "12"}, {3, "0"}, {8, "40"}}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts(i).at(0)->value, globe::shenmiao_name[i]);
    // The floor appears twice in a row: floor "12" gives 当前层数:12 here and ":+12%" at the end of
    // the third text.
    EXPECT_EQ(texts(i).at(1)->value, std::string("当前层数:") + floor);
    EXPECT_EQ(texts(i).at(2)->value, std::string(globe::shenmiao_xiaoguo[i]) + ":+" + floor + "%");
  }
}

TEST_F(screen, the_activity_page) {
  start();
  zhuye& z = game_fixture::screen();
  globe::cundang_data.wupin.gg = "3";
  globe::cundang_data.juse.libao = "0";
  globe::cundang_data.wupin.day = "5";
  globe::cundang_data.wupin.qiandao_day = "5";
  // Opening the page writes its lines, so the values above are set first. Equal day and
  // qiandao_day give the 已签到 ending, and gg "3" gives 3/8.
  z.caidan_dis(menu_page::activities);
  EXPECT_EQ(z.arry_text[slot::text::sign_in_line]->value, "签到可以获得1w金币和500水晶.(已签到)");
  EXPECT_EQ(z.arry_text[slot::text::ad_line]->value, "当前广告可以获得1颗强化石和300水晶.(3/8)");
  EXPECT_EQ(z.arry_text[slot::text::player_code_line]->value, globe::cundang_data.juse.teshenma + "0");
  EXPECT_EQ(z.arry_image[slot::image::online_mark]->owner().get<platform::canvas_group>()->alpha, 0);  // not logged in
}
