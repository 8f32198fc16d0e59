// The equipment tab, tapped through a whole game: the sorted bag and the worn
// slots, the detail panel beside the worn item, wearing, enhancing,
// rerolling, locking, raising set pieces and the bulk sale.
#include "state/equipment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/equipment.h"
#include "content/items.h"
#include "content/tasks.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "state/save_files.h"
#include "support/game_fixture.h"

namespace {

// Only the fields a test varies. Designated initializers must follow the declaration order, so a
// new field belongs where the existing brace lists still compile. Effects and the set level are
// not here; tests write them straight into the bag.
struct item_spec {
  int level;
  int pz;
  int sty;
  bool worn = false;
  bool locked = false;
  int qianghua = 0;
};

// The save keeps numbers and flags as decimal strings, so the flags become "1" or "0". The four
// stats start at "1", a value no real computation in these tests yields, which lets a test see
// whether enhancing has rewritten them.
zhuangbei make_item(const item_spec& s) {
  zhuangbei z;
  z.level = std::to_string(s.level);
  z.pz = std::to_string(s.pz);
  z.sty = std::to_string(s.sty);
  z.shiyong = s.worn ? "1" : "0";
  z.suo = s.locked ? "1" : "0";
  z.qianghua = std::to_string(s.qianghua);
  z.hp = z.atk = z.def = z.sudu = "1";
  return z;
}

// A reference into the live save, so writes take effect in the game at once but reach the save
// file only when the game itself saves. Sorting moves items between positions, so index afresh
// after a tap instead of keeping a reference to an element.
std::vector<zhuangbei>& bag() { return globe::cundang_data.zhuangbei.zb_sz; }
// The item kind is the index into the list, and `at` throws for a kind outside it. Since this
// returns a reference to the string, a test can both set a count and read it.
std::string& count_of(int kind) { return globe::cundang_data.wupin.wp_sz.at(static_cast<std::size_t>(kind)).count; }

// One effect line of a card when no effect fills it. The line break sits inside the colour tag,
// unlike in a filled line, so expected texts must be put together from this exact string.
constexpr const char* empty_effect = "<color=#6C6C6C>此条特效为空\n</color>";

}  // namespace

class equipment : public game_fixture {
 protected:
  void SetUp() override { start(); }

  // Fills the bag and opens the equipment tab, which draws it.
  void hold(std::initializer_list<item_spec> items) {
    // The save starts with its own bag, so it is emptied first. Tapping the tab sorts the bag as
    // well as drawing it, so the positions that `select` and the checks use are those after
    // sorting, not those in the braces. A failed ASSERT here leaves only this helper, and the test
    // goes on.
    bag().clear();
    for (const item_spec& s : items) bag().push_back(make_item(s));
    ASSERT_TRUE(B(slot::but::tab_equipment)->tap());
  }
  // Taps bag position i, which opens its detail panel.
  void select(std::size_t i) { ASSERT_TRUE(z().list_button_zhuangbei.at(i)->tap()); }
  // The texts inside an item button, by position: 0 is the worn mark, 1 the enhancement, 2 the
  // lock mark.
  std::string entry_text(std::size_t i, std::size_t k) { return text_in(z().list_button_zhuangbei.at(i), k); }
  // The images inside an item button, by position: 0 is the quality frame and 2 the picture of the
  // item. The worn slot boxes are built alike, so the same indexes serve both.
  static platform::image* entry_image(platform::button* b, std::size_t k) {
    return b->owner().get_in_children<platform::image>().at(k);
  }
  // The six lines of a card.
  std::vector<std::string> card(slot::text_slot text) {
    // What remains after the erase: entry 0 is the main stat of the slot, 1 to 4 are health,
    // attack, defence and speed, and 5 holds the four effect lines as one text.
    std::vector<std::string> out = texts_in(z().arry_text[text]);
    out.erase(out.begin());  // the card's own text
    return out;
  }
  // Makes the current task one that waits for the event, with nothing counted yet.
  void task_waiting_for(const char* event) {
    // Takes the first task in the content table whose event matches and whose second condition is
    // "-1". The task id is simply its row number, so it is worked out from the iterator, and the
    // test needs no change when rows move.
    const auto& tasks = globe::renwu_gouzao_sz;
    const auto t = std::find_if(tasks.begin(), tasks.end(),
                                [&](const renwu_gouzao& r) { return r.act_1 == event && r.act_2 == "-1"; });
    ASSERT_NE(t, tasks.end());
    globe::cundang_data.renwu.id = std::to_string(t - tasks.begin());
    // Starting from "0" lets a test tell one counted event from none by reading this field.
    globe::cundang_data.renwu.sz = "0";
  }
};

TEST_F(equipment, the_bag_sorts_worn_first_then_by_tier_then_quality_and_draws_the_slots) {
  // Listed out of order on purpose. The worn level 35 item must pass all the others, 210 must pass
  // 200 in spite of its lower quality, and the two 200/1 items differ only in enhancement, which
  // is not a sort key, so +1 stays ahead of +2.
  hold({{.level = 210, .pz = 0, .sty = 1},
        {.level = 200, .pz = 1, .sty = 3, .qianghua = 1},
        {.level = 35, .pz = 0, .sty = 2, .worn = true, .locked = true, .qianghua = 4},
        {.level = 200, .pz = 4, .sty = 0},
        {.level = 200, .pz = 1, .sty = 3, .qianghua = 2}});
  std::vector<std::string> order;
  for (const zhuangbei& it : bag()) order.push_back(it.level + "/" + it.pz + "/+" + it.qianghua);
  // Items equal in every key keep their order.
  EXPECT_EQ(order, (std::vector<std::string>{"35/0/+4", "210/0/+0", "200/4/+0", "200/1/+1", "200/1/+2"}));
  // Indexed by slot (`sty`), each entry holds the bag position of the item worn there, or -1 for
  // none. The worn armour has `sty` 2 and was sorted to position 0.
  EXPECT_EQ(z().chuanxie_sz, (std::array<int, 4>{-1, -1, 0, -1}));

  platform::button* first = z().list_button_zhuangbei[0];
  // The frame number is the quality plus one: quality 0 gives pz1 and quality 4 gives pz5. That
  // leaves pz0 for an empty button.
  EXPECT_EQ(entry_image(first, 0)->sprite, "pz1");
  EXPECT_EQ(entry_image(first, 2)->sprite, "zb/yifu_4");
  EXPECT_TRUE(shown(entry_image(first, 2)->owner()));
  EXPECT_EQ(entry_text(0, 0), "穿");
  EXPECT_EQ(entry_text(0, 1), "+4");
  EXPECT_EQ(entry_text(0, 2), "锁");
  EXPECT_EQ(entry_image(z().list_button_zhuangbei[1], 2)->sprite, "zb/tou_11");
  EXPECT_EQ(entry_image(z().list_button_zhuangbei[2], 0)->sprite, "pz5");
  EXPECT_EQ(entry_image(z().list_button_zhuangbei[2], 2)->sprite, "zb/wuqi_10");
  EXPECT_EQ(entry_text(1, 0), "");
  EXPECT_EQ(entry_text(1, 2), "");
  // A screen reader names a tile by its item and the marks it shows, an empty one as empty.
  EXPECT_EQ(first->owner().spoken(), "冥日战甲 +4 已穿戴 已锁定");
  EXPECT_EQ(z().list_button_zhuangbei[1]->owner().spoken(), "轮回战盔 +0");

  // The worn item's slot box, and an empty one.
  platform::button* armour = B(slot::but::worn_armour);
  EXPECT_EQ(entry_image(armour, 0)->sprite, "pz1");
  EXPECT_EQ(entry_image(armour, 2)->sprite, "zb/yifu_4");
  EXPECT_TRUE(shown(entry_image(armour, 2)->owner()));
  EXPECT_EQ(text_in(armour, 0), "+4");
  EXPECT_EQ(entry_image(B(slot::but::worn_weapon), 0)->sprite, "pz0");
  EXPECT_FALSE(shown(entry_image(B(slot::but::worn_weapon), 2)->owner()));

  // Past the last item the buttons are empty, and emptied again when the bag shrinks.
  platform::button* past = z().list_button_zhuangbei[5];
  EXPECT_EQ(entry_image(past, 0)->sprite, "pz0");
  EXPECT_FALSE(shown(entry_image(past, 2)->owner()));
  EXPECT_EQ(past->owner().spoken(), "空");
  // One unworn item replaces the five, so position 1 must lose its frame, picture and marks, and
  // the armour box must empty too because nothing is worn now.
  hold({{.level = 10, .pz = 0, .sty = 0}});
  EXPECT_EQ(entry_image(z().list_button_zhuangbei[1], 0)->sprite, "pz0");
  EXPECT_FALSE(shown(entry_image(z().list_button_zhuangbei[1], 2)->owner()));
  EXPECT_EQ(entry_text(1, 1), "");
  EXPECT_EQ(entry_text(1, 2), "");
  EXPECT_EQ(z().list_button_zhuangbei[1]->owner().spoken(), "空");
  EXPECT_FALSE(shown(entry_image(armour, 2)->owner()));
  EXPECT_EQ(text_in(armour, 0), "");
}

TEST_F(equipment, compare_takes_the_first_key_that_differs) {
  // A positive result means the first item goes ahead of the second in the bag, a negative one
  // that it goes behind, and zero that the sort leaves the two in the order they had.
  const auto cmp = [](const item_spec& a, const item_spec& b) {
    return zhuye::Compare_zhuangbei(make_item(a), make_item(b));
  };
  // Being worn outweighs both other keys: a worn level 1 item beats an unworn 210 of the best
  // quality.
  EXPECT_GT(cmp({.level = 1, .pz = 0, .sty = 0, .worn = true}, {.level = 210, .pz = 4, .sty = 0}), 0);
  // 209 and 210 lie one level apart but in different tiers, so quality 4 against 0 never comes
  // into play.
  EXPECT_LT(cmp({.level = 209, .pz = 4, .sty = 0}, {.level = 210, .pz = 0, .sty = 0}), 0);
  // 51 and 59 share a tier, so the level difference counts for nothing and neither does the slot.
  // With unequal quality, as in the next check, the quality decides.
  EXPECT_EQ(cmp({.level = 51, .pz = 2, .sty = 0}, {.level = 59, .pz = 2, .sty = 3}), 0);
  EXPECT_LT(cmp({.level = 51, .pz = 1, .sty = 0}, {.level = 59, .pz = 2, .sty = 0}), 0);
}

TEST_F(equipment, the_detail_panel_shows_the_item_beside_the_worn_one) {
  hold({{.level = 57, .pz = 2, .sty = 0}});
  // Set after the tab was drawn. Opening the panel reads the bag anew, so no redraw is needed for
  // the effects to show.
  bag()[0].texiao = {{.sz = "1"}, {.sz = "3"}};
  select(0);
  EXPECT_TRUE(shown(B(slot::but::equipment_detail)));
  // The title and the main stat use the level rounded down to its ten plus five, so 57 becomes 55.
  // For this weapon the attack is 55 x (quality 2 + 1) x 3 = 495.
  EXPECT_EQ(text(slot::text::equipment_title), "魔音武器<color=#689D3F>(+0)</color> Lv:55 品质:史诗");
  EXPECT_EQ(
      card(slot::text::equipment_selected_card),
      (std::vector<std::string>{"攻击:495", "血量:1", "攻击:1", "防御:1", "速度:1",
                                "增加装备15%血量\n增加装备15%速度\n" + std::string(empty_effect) + empty_effect}));
  // With nothing worn in that slot, the second card still has all its lines, each marked as empty,
  // so the two cards stay the same length.
  std::string four_empty;
  for (int k = 0; k < 4; ++k) four_empty += empty_effect;
  EXPECT_EQ(card(slot::text::equipment_worn_card),
            (std::vector<std::string>{"攻击:空", "血量:空", "攻击:空", "防御:空", "速度:空", four_empty}));
  EXPECT_FALSE(shown(B2(slot::but2::reincarnation_set)));
  EXPECT_EQ(entry_image(z().list_button_zhuangbei[0], 2)->sprite, "zb/wuqi_6");

  // A set piece beside the worn helm of its slot; the set panel shows.
  hold({{.level = 120, .pz = 3, .sty = 1, .worn = true}, {.level = 210, .pz = 4, .sty = 1}});
  // The worn helm sorts first, which puts the level 210 piece at position 1.
  bag()[1].lh_level = "7";
  select(1);
  EXPECT_EQ(text(slot::text::equipment_title), "轮回战盔<color=#689D3F>(+0)</color> Lv:215 品质:神品");
  // The same rule with the helm's factor of 13. Level 210 counts as 215 and quality 4 as 5; the
  // worn one counts as 125 and 4.
  EXPECT_EQ(card(slot::text::equipment_selected_card)[0], "血量:" + std::to_string(215 * 5 * 13));
  EXPECT_EQ(card(slot::text::equipment_worn_card)[0], "血量:" + std::to_string(125 * 4 * 13));
  EXPECT_TRUE(shown(B2(slot::but2::reincarnation_set)));
  // The next upgrade costs 500 fragments plus 10 for each set level, here 500 + 70. The bonuses
  // grow by 120 health and 40 power a level, so level 7 gives 840 and 280.
  EXPECT_EQ(text(slot::text::set_level), "轮回套装等级:7(升级需要570碎片)");
  EXPECT_EQ(text(slot::text::set_health), "轮回之血:+840");
  EXPECT_EQ(text(slot::text::set_power), "轮回之力:+280");
  // The worn item itself is on both cards; the set panel hides again.
  select(0);
  EXPECT_EQ(card(slot::text::equipment_worn_card), card(slot::text::equipment_selected_card));
  EXPECT_FALSE(shown(B2(slot::but2::reincarnation_set)));

  // A tap past the last item does nothing.
  ASSERT_TRUE(B(slot::but::equipment_detail)->tap());
  ASSERT_FALSE(shown(B(slot::but::equipment_detail)));
  select(2);
  EXPECT_FALSE(shown(B(slot::but::equipment_detail)));
  EXPECT_EQ(z().int_zhuangbei, 0);
}

TEST_F(equipment, wearing_takes_off_the_old_item_of_the_slot_and_locks_the_new_one) {
  task_waiting_for("1");
  // Both items belong to slot 2. The worn one sorts to position 0 in spite of its lower level, so
  // the item to put on is at position 1.
  hold({{.level = 50, .pz = 1, .sty = 2, .worn = true}, {.level = 80, .pz = 0, .sty = 2}});
  const std::size_t toasts = shown_toasts().size();
  select(1);
  ASSERT_TRUE(B(slot::but::wear_or_remove)->tap());
  EXPECT_FALSE(shown(B(slot::but::equipment_detail)));
  EXPECT_EQ(shown_toasts().size(), toasts);
  // The new item moved to the front.
  dang saved = read_save();
  ASSERT_EQ(saved.zhuangbei.zb_sz.size(), 2u);
  EXPECT_EQ(saved.zhuangbei.zb_sz[0].level, "80");
  EXPECT_EQ(saved.zhuangbei.zb_sz[0].shiyong, "1");
  EXPECT_EQ(saved.zhuangbei.zb_sz[0].suo, "1");
  EXPECT_EQ(saved.zhuangbei.zb_sz[1].shiyong, "0");
  // The swap takes one item off and puts another on, yet counts as one event for the task.
  EXPECT_EQ(saved.renwu.sz, "1");
  EXPECT_EQ(z().chuanxie_sz[2], 0);
  EXPECT_EQ(entry_text(0, 0), "穿");
  EXPECT_EQ(entry_text(1, 0), "");

  // Taking it off keeps the lock and counts for the task as well.
  globe::cundang_data.renwu.sz = "0";
  select(0);
  ASSERT_TRUE(B(slot::but::wear_or_remove)->tap());
  saved = read_save();
  // Neither item is worn any more, so the tier decides, and the level 80 item stays at the front,
  // still locked from when it was put on.
  EXPECT_EQ(saved.zhuangbei.zb_sz[0].shiyong, "0");
  EXPECT_EQ(saved.zhuangbei.zb_sz[0].suo, "1");
  EXPECT_EQ(saved.renwu.sz, "1");
  EXPECT_EQ(z().chuanxie_sz[2], -1);
  // The detail panel's buttons are inside it: no taps while it is closed.
  EXPECT_FALSE(B(slot::but::wear_or_remove)->tap());
}

TEST_F(equipment, enhancing_raises_all_four_stats_until_the_cap) {
  task_waiting_for("4");
  // Set before the bag is filled, so the stones are there when the panel opens. Ten cover the
  // three successes below and leave seven.
  count_of(globe::wupin_id::qianghuashi) = "10";
  hold({{.level = 35, .pz = 1, .sty = 0, .worn = true}, {.level = 35, .pz = 1, .sty = 1}});
  select(1);
  ASSERT_TRUE(B(slot::but::strengthen)->tap());
  EXPECT_EQ(last_toast(), "穿戴好的装备再来强化!");
  // An unworn item is turned away before the task is counted. The refusals for the cap and for
  // missing stones further down do count.
  EXPECT_EQ(globe::cundang_data.renwu.sz, "0");  // not an attempt

  select(0);
  ASSERT_TRUE(B(slot::but::strengthen)->tap());
  EXPECT_EQ(last_toast(), "强化成功!");
  EXPECT_EQ(globe::cundang_data.renwu.sz, "1");
  const zhuangbei saved = read_save().zhuangbei.zb_sz.at(0);
  // (30 + 5) x (1 + 1 + 1), times each sixth of a coefficient.
  EXPECT_EQ(saved.qianghua, "1");
  // The sum in brackets is 35 x 3 = 105. Attack takes it three times and health thirteen times,
  // while defence and speed take it once. The old value "1" is replaced, not added to.
  EXPECT_EQ(saved.atk, "315");
  EXPECT_EQ(saved.hp, "1365");
  EXPECT_EQ(saved.def, "105");
  EXPECT_EQ(saved.sudu, "105");
  // Index 3 holds the enhancement stones.
  EXPECT_EQ(read_save().wupin.wp_sz.at(3).count, "9");
  EXPECT_TRUE(shown(B(slot::but::equipment_detail)));
  EXPECT_EQ(text(slot::text::equipment_title), "冥日武器<color=#689D3F>(+1)</color> Lv:35 品质:极品");
  EXPECT_EQ(card(slot::text::equipment_selected_card)[1], "血量:1365");
  EXPECT_EQ(entry_text(0, 1), "+1");

  ASSERT_TRUE(B(slot::but::strengthen)->tap());
  ASSERT_TRUE(B(slot::but::strengthen)->tap());
  EXPECT_EQ(last_toast(), "强化成功!");
  // The cap refuses, and the attempt still counts for the task.
  globe::cundang_data.renwu.sz = "0";
  ASSERT_TRUE(B(slot::but::strengthen)->tap());
  EXPECT_EQ(last_toast(), "当前装备只能强化3次!");
  EXPECT_EQ(globe::cundang_data.renwu.sz, "1");
  EXPECT_EQ(read_save().zhuangbei.zb_sz.at(0).qianghua, "3");
  // The refusal at the cap took no stone: ten less three successes.
  EXPECT_EQ(count_of(globe::wupin_id::qianghuashi), "7");

  // So does a lack of stones.
  hold({{.level = 35, .pz = 1, .sty = 0, .worn = true}});
  // The fresh item is at +0, well under its cap, so the lack of stones is the only possible ground
  // for refusal.
  count_of(globe::wupin_id::qianghuashi) = "0";
  globe::cundang_data.renwu.sz = "0";
  select(0);
  ASSERT_TRUE(B(slot::but::strengthen)->tap());
  EXPECT_EQ(last_toast(), "强化石不够啊!");
  EXPECT_EQ(bag()[0].qianghua, "0");
  EXPECT_EQ(bag()[0].hp, "1");
  EXPECT_EQ(globe::cundang_data.renwu.sz, "1");
}

TEST_F(equipment, the_enhancement_cap_by_tier_and_reincarnation) {
  // Without a reincarnation the player's level has no part in it: level 300 leaves a level 39 item
  // at 3. After one, it can add to the cap of the tier. At player level 120 an item of level 35
  // goes from 3 to 23, while at 29 an item of level 210 stays at 19.
  const struct {
    int level;
    const char* lunhui_cs;
    const char* player_level;
    int cap;
  } cases[] = {
      {39, "0", "300", 3},  {40, "0", "1", 4},    {60, "0", "1", 5},    {89, "0", "1", 6},
      {90, "0", "1", 7},    {100, "0", "1", 8},   {200, "0", "1", 18},  {210, "0", "1", 19},
      {35, "1", "120", 23}, {210, "1", "29", 19}, {35, "2", "120", 29}, {35, "5", "80", 28},
  };
  count_of(globe::wupin_id::qianghuashi) = "100";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.lunhui_cs + " " + c.player_level);
    globe::cundang_data.lunhui_cs = c.lunhui_cs;
    globe::cundang_data.juse.level = c.player_level;
    // Starting one below the expected cap pins it from both sides: the first tap must succeed and
    // the second must be refused. A cap off by one in either direction fails one of the two
    // checks.
    hold({{.level = c.level, .pz = 0, .sty = 3, .worn = true, .qianghua = c.cap - 1}});
    select(0);
    ASSERT_TRUE(B(slot::but::strengthen)->tap());
    EXPECT_EQ(last_toast(), "强化成功!");
    ASSERT_TRUE(B(slot::but::strengthen)->tap());
    EXPECT_EQ(last_toast(), "当前装备只能强化" + std::to_string(c.cap) + "次!");
    EXPECT_EQ(bag()[0].qianghua, std::to_string(c.cap));
  }
}

TEST_F(equipment, a_reroll_pays_gold_and_locks_an_item_with_three_effects) {
  hold({{.level = 60, .pz = 2, .sty = 0, .worn = true}, {.level = 60, .pz = 2, .sty = 1}});
  select(1);
  ASSERT_TRUE(B(slot::but::reroll)->tap());
  EXPECT_EQ(last_toast(), "穿戴好的装备再来洗练!");
  select(0);
  // Written straight into the bag, because the lock button would close the panel. The next tap
  // then meets the changed flag with the same item still selected.
  bag()[0].suo = "1";
  ASSERT_TRUE(B(slot::but::reroll)->tap());
  EXPECT_EQ(last_toast(), "改装备锁定啦,不能洗练!");
  bag()[0].suo = "0";
  // One short of the price of 2000, so the refusal also shows that nothing is deducted.
  count_of(globe::wupin_id::jinbi) = "1999";
  ASSERT_TRUE(B(slot::but::reroll)->tap());
  EXPECT_EQ(last_toast(), "金币不够啊!");
  EXPECT_EQ(count_of(globe::wupin_id::jinbi), "1999");

  // Reroll, unlocking through the lock button, until three effects come up.
  count_of(globe::wupin_id::jinbi) = "1000000";
  // Counts the results by their number of effects, 0 to 4. The loop ends at the first result with
  // three or more, since that one locks the item.
  std::array<int, 5> seen{};
  int rerolls = 0;
  while (seen[3] + seen[4] == 0 && rerolls < 1000) {
    if (bag()[0].suo == "1") {
      ASSERT_TRUE(B(slot::but::lock_toggle)->tap());
      select(0);
    }
    ASSERT_TRUE(B(slot::but::reroll)->tap());
    ++rerolls;
    ASSERT_EQ(last_toast(), "洗练完毕!");
    // Read from the file on each round, so a reroll that changed only the live save would be
    // caught.
    const zhuangbei saved = read_save().zhuangbei.zb_sz.at(0);
    ASSERT_LE(saved.texiao.size(), 4u);
    ++seen[saved.texiao.size()];
    // The lock follows the number of effects and nothing else: three or four set it, fewer leave
    // the item open for the next reroll.
    EXPECT_EQ(saved.suo, saved.texiao.size() >= 3 ? "1" : "0");
    // The card lists the new effects.
    std::string lines;
    // The card pads the list to four lines. A filled one is looked up in the effect table by the
    // number the item stores.
    for (std::size_t k = 0; k < 4; ++k)
      lines +=
          k < saved.texiao.size()
              ? std::string(globe::zhuangbei_texiao.at(static_cast<std::size_t>(globe::zint(saved.texiao[k].sz)))) +
                    "\n"
              : empty_effect;
    EXPECT_EQ(card(slot::text::equipment_selected_card)[5], lines);
  }
  ASSERT_GT(seen[3] + seen[4], 0);
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_EQ(globe::zint(read_save().wupin.wp_sz.at(0).count), 1000000 - 2000 * rerolls);
  EXPECT_EQ(text(slot::text::gold_count),
            globe::int_str(count_of(globe::wupin_id::jinbi)));  // the gold label
  // Locked now: the next reroll is refused until it is unlocked.
  ASSERT_TRUE(B(slot::but::reroll)->tap());
  EXPECT_EQ(last_toast(), "改装备锁定啦,不能洗练!");
}

TEST_F(equipment, the_lock_toggles_and_closes_the_detail) {
  hold({{.level = 20, .pz = 0, .sty = 0}});
  // The panel closes after each toggle, so the item must be selected again before the button can
  // be tapped once more.
  select(0);
  ASSERT_TRUE(B(slot::but::lock_toggle)->tap());
  EXPECT_EQ(last_toast(), "锁定成功!");
  EXPECT_FALSE(shown(B(slot::but::equipment_detail)));
  EXPECT_EQ(entry_text(0, 2), "锁");
  EXPECT_EQ(read_save().zhuangbei.zb_sz.at(0).suo, "1");
  select(0);
  ASSERT_TRUE(B(slot::but::lock_toggle)->tap());
  EXPECT_EQ(last_toast(), "解锁成功!");
  EXPECT_EQ(entry_text(0, 2), "");
  EXPECT_EQ(read_save().zhuangbei.zb_sz.at(0).suo, "0");
}

TEST_F(equipment, a_set_upgrade_pays_fragments_by_the_set_level) {
  hold({{.level = 200, .pz = 4, .sty = 0}, {.level = 210, .pz = 0, .sty = 1}});
  // Enough for the first upgrade at 500, and then 569 are left, one short of the 570 that level 7
  // asks for.
  count_of(globe::wupin_id::lunhui_suipian) = "1069";
  // Sorting puts the level 210 piece first, so position 1 is the level 200 item. Quality 4 does
  // not make it a set piece, while the 210 with quality 0 is one: the tier decides.
  select(1);
  ASSERT_TRUE(B2(slot::but2::set_upgrade)->tap());
  EXPECT_EQ(last_toast(), "非套装不能升级!");
  select(0);
  ASSERT_TRUE(B2(slot::but2::set_upgrade)->tap());
  EXPECT_EQ(last_toast(), "升级成功!");
  EXPECT_EQ(count_of(globe::wupin_id::lunhui_suipian), "569");
  EXPECT_EQ(text(slot::text::set_level), "轮回套装等级:1(升级需要510碎片)");
  EXPECT_EQ(read_save().zhuangbei.zb_sz.at(0).lh_level, "1");

  // Skips the levels between. The panel is still open on this item, and the upgrade reads the
  // level from the bag when tapped.
  bag()[0].lh_level = "7";
  ASSERT_TRUE(B2(slot::but2::set_upgrade)->tap());
  EXPECT_EQ(last_toast(), "碎片不够啊!");
  EXPECT_EQ(bag()[0].lh_level, "7");
  count_of(globe::wupin_id::lunhui_suipian) = "570";
  ASSERT_TRUE(B2(slot::but2::set_upgrade)->tap());
  EXPECT_EQ(last_toast(), "升级成功!");
  EXPECT_EQ(read_save().wupin.wp_sz.at(10).count, "0");
  EXPECT_EQ(read_save().zhuangbei.zb_sz.at(0).lh_level, "8");
  EXPECT_EQ(text(slot::text::set_health), "轮回之血:+960");
}

TEST_F(equipment, the_bulk_sale_keeps_worn_and_locked_items) {
  count_of(globe::wupin_id::jinbi) = "1000";
  count_of(globe::wupin_id::lunhui_suipian) = "5";
  // One item is kept for being worn and the other for being locked, so nothing is left to sell.
  // The sale panel closes all the same.
  hold({{.level = 100, .pz = 4, .sty = 0, .worn = true}, {.level = 100, .pz = 4, .sty = 1, .locked = true}});
  ASSERT_TRUE(B(slot::but::bulk_sale)->tap());
  ASSERT_TRUE(B(slot::but::sell_unlocked)->tap());
  EXPECT_EQ(last_toast(), "没有需要出售的装备.");
  EXPECT_FALSE(shown(B(slot::but::bulk_sale_panel)));
  EXPECT_EQ(bag().size(), 2u);

  // Three of the five go. The fragments come from the two level 210 pieces, and the totals are
  // added to what was there: 1000 + 300 gold and 5 + 800 fragments.
  hold({{.level = 210, .pz = 3, .sty = 0},
        {.level = 100, .pz = 4, .sty = 0, .worn = true},
        {.level = 30, .pz = 1, .sty = 2},
        {.level = 210, .pz = 0, .sty = 3},
        {.level = 100, .pz = 4, .sty = 1, .locked = true}});
  ASSERT_TRUE(B(slot::but::bulk_sale)->tap());
  ASSERT_TRUE(B(slot::but::sell_unlocked)->tap());
  EXPECT_EQ(last_toast(), "出售成功,获得金币:300,获得轮回碎片:800");
  EXPECT_FALSE(shown(B(slot::but::bulk_sale_panel)));
  const dang saved = read_save();
  EXPECT_EQ(saved.wupin.wp_sz.at(0).count, "1300");
  EXPECT_EQ(saved.wupin.wp_sz.at(10).count, "805");
  ASSERT_EQ(saved.zhuangbei.zb_sz.size(), 2u);
  EXPECT_EQ(saved.zhuangbei.zb_sz[0].shiyong, "1");
  EXPECT_EQ(saved.zhuangbei.zb_sz[1].suo, "1");
  // The two kept items moved up to positions 0 and 1, so the button at position 2 must be drawn
  // empty.
  EXPECT_EQ(entry_image(z().list_button_zhuangbei[2], 0)->sprite, "pz0");

  // Gold alone names no fragments.
  hold({{.level = 30, .pz = 0, .sty = 2}, {.level = 30, .pz = 4, .sty = 2}});
  ASSERT_TRUE(B(slot::but::bulk_sale)->tap());
  ASSERT_TRUE(B(slot::but::sell_unlocked)->tap());
  EXPECT_EQ(last_toast(), "出售成功,获得金币:800");
  EXPECT_TRUE(bag().empty());
}

// The detail panel acts on a bag position: when the bag changes under it, the
// panel closes rather than let an operation reach whatever stands there now.
TEST_F(equipment, the_detail_closes_when_the_bag_changes_under_it) {
  struct change_case {
    const char* what;
    std::function<void()> change;
  };
  const change_case cases[] = {
      {"a bulk sale",
       [this] {
         ASSERT_TRUE(B(slot::but::bulk_sale)->tap());
         ASSERT_TRUE(B(slot::but::sell_unlocked)->tap());
       }},
      {"a dropped item that sorts ahead, then the bag redrawn",
       [this] {
         // The new item sorts between the worn one and the level 30 one. Position 2, selected as
         // the level 20 item, then holds the level 30 item, and a stale panel would lock that one.
         ASSERT_TRUE(globe::add_zhuangbei(200, "1", "4"));
         ASSERT_TRUE(B(slot::but::tab_equipment)->tap());
       }},
      {"the backup restored",
       [this] {
         // The backup is written with a one-item bag and the live bag is then put back, so that
         // restoring really replaces three items with one.
         const std::vector<zhuangbei> kept = bag();
         bag().assign(1, make_item({.level = 10, .pz = 0, .sty = 3}));
         JsonSaveLoadModule::SaveData2();
         bag() = kept;
         ASSERT_TRUE(z().reload_cundang2());
       }},
  };
  for (const change_case& c : cases) {
    SCOPED_TRACE(c.what);
    hold({{.level = 100, .pz = 4, .sty = 0, .worn = true},
          {.level = 30, .pz = 1, .sty = 2},
          {.level = 20, .pz = 0, .sty = 3, .locked = true}});
    // The last item after sorting, level 20 and locked. Each change leaves something else, or
    // nothing, at position 2.
    select(2);
    ASSERT_TRUE(shown(B(slot::but::equipment_detail)));
    // An ASSERT that fails inside the callback returns only from the callback, so the checks below
    // still run for that case.
    c.change();
    EXPECT_FALSE(shown(B(slot::but::equipment_detail)));
    B(slot::but::lock_toggle)->tap();  // the lock of a closed panel does nothing
    for (const zhuangbei& item : bag()) {
      if (item.shiyong != "1") {
        // Had the tap gone through, some lock would have flipped: the level 20 item would be open
        // or another one locked.
        EXPECT_EQ(item.suo, item.level == "20" ? "1" : "0") << item.level;
      }
    }
  }
}
