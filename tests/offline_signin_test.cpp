// Offline gains (experience at the stage's rate, replayed battles, no level-up)
// and the daily sign-in (reward, daily reset, both saves, once a day).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen/zhuye.h"
#include "state/experience.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "support/game_fixture.h"

namespace {
const std::string& count_of(int kind) {
  return globe::cundang_data.wupin.wp_sz.at(static_cast<std::size_t>(kind)).count;
}
int gold() { return globe::zint(count_of(0)); }
int crystal() { return globe::zint(count_of(4)); }
}  // namespace

class offline_gains : public game_fixture {
 protected:
  void SetUp() override {
    start();
    // A new save has no experience bonus, so the gain is the rate itself.
    ASSERT_EQ(globe::add_jy_float(1), 1);
  }
};

TEST_F(offline_gains, experience_rate_counts_stages_above_202_twice) {
  const struct {
    const char* jy_dan;
    float rate;
  } cases[] = {{"0", 0}, {"202", 202}, {"203", 204}, {"250", 298}};
  dang& d = globe::cundang_data;
  d.juse.zhandou_cs = "1000";  // no battle fits into the 100 s, so only the experience moves
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jy_dan);
    d.juse.jy_dan = c.jy_dan;
    d.juse.jy = "0";
    screen().lixian(100);
    EXPECT_EQ(globe::zfloat(d.juse.jy), 100 * c.rate);
    EXPECT_EQ(globe::zfloat(read_save().juse.jy), 100 * c.rate);
  }
}

TEST_F(offline_gains, battles_that_fit_into_the_time_are_replayed) {
  const struct {
    const char* jy_dan;
    const char* zhandou_cs;
    int seconds;
    int battles;
  } cases[] = {
      {"51", "35", 3600, 102},
      // A new player: no experience, one battle a second at stage 0.
      {"0", "1", 40, 40},
  };
  dang& d = globe::cundang_data;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zhandou_cs);
    d.juse.jy_dan = c.jy_dan;
    d.juse.zhandou_cs = c.zhandou_cs;
    d.juse.ditu_act = "50";  // its achievement tier asks for this stage, with a need far above the gain
    d.juse.jy = "0";
    d.chengjiu.chengjiu_sz.at(10).chengjiusz = {"0", "0"};
    const int bat_cs = globe::zint(c.zhandou_cs);
    const int gold_before = gold();
    const std::int32_t played_before = d.time.time;

    screen().lixian(c.seconds);

    const float x = static_cast<float>(c.seconds) * static_cast<float>(globe::zint(c.jy_dan));
    EXPECT_EQ(globe::list_xinxi_sz.back(),
              "<color=#E0E0E0>离线时间:" + std::to_string(c.seconds) + "秒,获得经验:" + globe::fzstring(x) +
                  ",发生战斗次数:" + std::to_string(c.battles) + ",掉落东西请查看包裹.</color>");
    EXPECT_EQ(d.time.time, played_before + c.seconds);
    // Below level 20 every battle pays exactly its seconds in gold.
    EXPECT_EQ(gold(), gold_before + c.battles * bat_cs);
    // About one battle in five counts for the achievement, in whole battles.
    const int progress = globe::zint(d.chengjiu.chengjiu_sz[10].chengjiusz[1]);
    EXPECT_GT(progress, 0);
    EXPECT_LT(progress, c.battles * bat_cs);
    EXPECT_EQ(progress % bat_cs, 0);
    EXPECT_EQ(read_save().time.time, d.time.time);
  }
}

TEST_F(offline_gains, never_raise_the_level) {
  dang& d = globe::cundang_data;
  const float need = globe::jy_need_return();
  d.juse.jy = globe::fzstring(need - 1);
  d.juse.jy_dan = "250";
  d.juse.zhandou_cs = "60";
  screen().lixian(3600);
  EXPECT_EQ(d.juse.level, "1");
  EXPECT_GT(globe::zfloat(d.juse.jy), need);
}

class daily_signin : public game_fixture {
 protected:
  void SetUp() override {
    start();
    dang& d = globe::cundang_data;
    d.wupin.day = "5";
    d.wupin.qiandao_day = "4";
  }
  static constexpr const char* paid_text = "签到成功!获得1w金币和500水晶.";
  static constexpr const char* refused_text = "今天已经签到过了,明天再来吧!";
};

TEST_F(daily_signin, pays_resets_the_day_and_writes_both_saves) {
  dang& d = globe::cundang_data;
  d.time.time_sh = 1767225600;
  d.wupin.gg = "6";
  d.jingkuang_cs = "3";
  d.miwu_cs = "11";
  d.miwu_tg_cs = "2";
  d.zc_cs = "9";
  d.yundang_cs = "-1";  // an unusable save is usable again after the sign-in
  d.gm_jy_time = "7200";
  d.qiandao_Cs = "4";
  const int gold_before = gold();
  const int crystal_before = crystal();

  screen().caidan_dis(4);
  ASSERT_TRUE(screen().arry_but[44]->tap());

  EXPECT_EQ(gold(), gold_before + 10000);
  EXPECT_EQ(crystal(), crystal_before + 500);
  EXPECT_EQ(globe::jinbi_sl->value, globe::int_str(count_of(0)));
  EXPECT_EQ(globe::gl_text_sz.at(2)->value, globe::int_str(count_of(4)));
  EXPECT_EQ(d.qiandao_time, "1767225600");
  EXPECT_EQ(d.wupin.qiandao_day, "5");
  EXPECT_EQ(d.wupin.gg, "0");
  EXPECT_EQ(d.jingkuang_cs, "1");
  EXPECT_EQ(d.miwu_cs, "1");
  EXPECT_EQ(d.miwu_tg_cs, "3");
  EXPECT_EQ(d.zc_cs, "0");
  EXPECT_EQ(d.yundang_cs, "1");
  EXPECT_EQ(d.gm_jy_time, "0");
  EXPECT_EQ(d.qiandao_Cs, "5");
  for (const char* file : {"cundang.json", "cundang2.json"}) {
    SCOPED_TRACE(file);
    const dang stored = read_save(file);
    EXPECT_EQ(stored.qiandao_Cs, "5");
    EXPECT_EQ(stored.wupin.wp_sz.at(0).count, count_of(0));
  }
  EXPECT_EQ(shown_toasts(), std::vector<std::string>{paid_text});
  EXPECT_EQ(screen().arry_text[26]->value, "签到可以获得1w金币和500水晶.(已签到)");
}

TEST_F(daily_signin, mine_floor_drops_five_and_a_mist_floor_past_ten_counts_a_clear) {
  const struct {
    const char* mine;
    const char* mine_after;
    const char* mist;
    const char* clears_after;
  } cases[] = {{"3", "1", "11", "1"}, {"12", "7", "10", "0"}, {"6", "1", "1", "0"}};
  dang& d = globe::cundang_data;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mine);
    d.wupin.qiandao_day = "-1";
    d.jingkuang_cs = c.mine;
    d.miwu_cs = c.mist;
    d.miwu_tg_cs = "0";
    screen().qiandao();
    EXPECT_EQ(d.jingkuang_cs, c.mine_after);
    EXPECT_EQ(d.miwu_cs, "1");
    EXPECT_EQ(d.miwu_tg_cs, c.clears_after);
  }
}

TEST_F(daily_signin, is_refused_on_the_same_day_number) {
  dang& d = globe::cundang_data;
  d.time.time_sh = 1767571200;  // 2026-01-05 08:00 in Asia/Shanghai
  screen().qiandao();
  const std::int64_t later[] = {
      1767571200 + 3600,  // later the same day
      1770249600,         // the 5th of the next month
  };
  for (const std::int64_t now : later) {
    SCOPED_TRACE(now);
    d.time.time_sh = now;
    d.jingkuang_cs = "9";
    d.zc_cs = "4";
    const int gold_before = gold();
    const std::string main_save = read_file("cundang.json");
    const std::string backup = read_file("cundang2.json");
    const auto refusals = [&] { return std::ranges::count(shown_toasts(), std::string(refused_text)); };
    const auto refusals_before = refusals();

    screen().qiandao();

    EXPECT_EQ(gold(), gold_before);
    EXPECT_EQ(d.qiandao_Cs, "1");
    EXPECT_EQ(d.qiandao_time, "1767571200");
    EXPECT_EQ(d.jingkuang_cs, "9");
    EXPECT_EQ(d.zc_cs, "4");
    EXPECT_EQ(read_file("cundang.json"), main_save);
    EXPECT_EQ(read_file("cundang2.json"), backup);
    EXPECT_EQ(refusals(), refusals_before + 1);
  }
}
