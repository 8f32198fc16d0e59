// Rewarded video ads through the local ad service: the daily limit, the
// privilege, a watched video paying once, and videos that pay nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/items.h"
#include "online/globe_online.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/number_text.h"
#include "support/game_fixture.h"

namespace {

using namespace globe::wupin_id;

class rewarded_ads : public game_fixture {
 protected:
  static int count(int kind) { return globe::zint(globe::cundang_data.wupin.wp_sz[kind].count); }
  std::string status() { return text(slot::text::ad_line); }
  // The ad button sits on the activity page.
  bool tap_ad() {
    screen().caidan_dis(menu_page::activities);
    return screen().arry_but[slot::but::watch_ad]->tap();
  }
  // Steps until the video has played and its callbacks have come (3 s of game time and a little more).
  void watch() { step(50 * 4); }
};

TEST_F(rewarded_ads, a_watched_video_pays_its_bonus_once) {
  start();
  const int gold = count(jinbi), stones = count(qianghuashi), building = count(jianzaoshi);
  ASSERT_TRUE(tap_ad());
  EXPECT_EQ(status(), "初始化开始");
  EXPECT_EQ(globe::ad_int, globe::ad_loading);
  step();  // loaded and cached: the main loop shows it
  EXPECT_EQ(globe::ad_int, globe::ad_handled);
  step();
  EXPECT_EQ(status(), "rewardVideoAd show");
  watch();
  EXPECT_EQ(log_count(platform::log::level::info, "OnRewardArrived verify:True"), 1);
  EXPECT_NE(status().find("(1/8)"), std::string::npos);  // the activity line, redrawn after the reward
  EXPECT_EQ(globe::ad_int, globe::ad_handled);
  EXPECT_EQ(count(jinbi), gold + 10000);
  EXPECT_EQ(count(qianghuashi), stones + 1);
  EXPECT_EQ(count(jianzaoshi), building + 1);
  EXPECT_EQ(globe::cundang_data.wupin.gg, "1");
  EXPECT_EQ(globe::cundang_data.gg_Cs, "1");
  EXPECT_FALSE(screen().rewardAd);  // closed and disposed
  EXPECT_EQ(read_save().wupin.gg, "1");
  step(50 * 5);
  EXPECT_EQ(count(jinbi), gold + 10000);  // paid once
}

TEST_F(rewarded_ads, the_second_videos_close_does_nothing) {
  start();
  ASSERT_TRUE(tap_ad());
  step(2);  // loaded and shown
  ASSERT_TRUE(screen().rewardAd);
  platform::ads::interaction_listener* again = screen().rewardAd->again_listener();
  ASSERT_NE(again, nullptr);
  const std::string before = status();
  again->OnAdClose();
  EXPECT_TRUE(screen().rewardAd);               // the first video is neither cleared
  EXPECT_FALSE(screen().rewardAd->disposed());  // nor disposed
  EXPECT_EQ(status(), before);
  EXPECT_EQ(log_count(platform::log::level::info, "rewardVideoAd close"), 0);
}

TEST_F(rewarded_ads, videos_that_earn_nothing_pay_nothing) {
  for (const auto outcome : {platform::ad_settings::outcome::skipped, platform::ad_settings::outcome::invalid_reward,
                             platform::ad_settings::outcome::load_error}) {
    ads.next = outcome;
    start();
    const int gold = count(jinbi);
    ASSERT_TRUE(tap_ad());
    step(2);
    watch();
    EXPECT_EQ(count(jinbi), gold);
    EXPECT_EQ(globe::cundang_data.wupin.gg, "0");
    if (outcome == platform::ad_settings::outcome::load_error) {
      EXPECT_EQ(globe::ad_int, globe::ad_loading);  // no video comes; a new tap loads again
      EXPECT_EQ(status(), "no video for this slot now");
      EXPECT_EQ(log_count(platform::log::level::error, "OnRewardError: no video"), 1);
    } else {
      EXPECT_EQ(globe::ad_int, globe::ad_handled);
    }
    stop();
  }
}

TEST_F(rewarded_ads, the_daily_limit_is_eight_or_ten_with_the_permanent_card) {
  struct case_t {
    std::string watched, card;
    bool refused;
  };
  const std::vector<case_t> cases = {
      {"7", "0", false}, {"8", "0", true}, {"8", "1", false}, {"9", "1", false}, {"10", "1", true}};
  start();
  for (const case_t& c : cases) {
    globe::cundang_data.wupin.gg = c.watched;
    globe::cundang_data.yongjiuka = c.card;
    globe::cundang_data.juse.tequan = "1";  // pays at once, so the limit alone decides
    const int gold = count(jinbi);
    ASSERT_TRUE(tap_ad());
    EXPECT_EQ(count(jinbi) == gold, c.refused) << c.watched << " " << c.card;
    if (c.refused) {
      EXPECT_EQ(shown_toasts().back(), "今天的广告已经看完了,明天再来吧!");
    }
  }
}

TEST_F(rewarded_ads, the_bonus_grows_with_the_day_and_the_level) {
  struct case_t {
    std::string watched, level, lunhui;
    int crystal, building, energy;
  };
  const std::vector<case_t> cases = {
      {"0", "79", "0", 0, 1, 0}, {"2", "80", "0", 0, 1, 30}, {"3", "79", "1", 300, 0, 30}, {"5", "1", "0", 300, 0, 0}};
  start();
  for (const case_t& c : cases) {
    dang& d = globe::cundang_data;
    d.wupin.gg = c.watched;
    d.juse.level = c.level;
    d.lunhui_cs = c.lunhui;
    d.juse.tequan = "1";  // the privilege: no video, the bonus at once
    const int crystal = count(shuijing), building = count(jianzaoshi), energy = count(jingli);
    ASSERT_TRUE(tap_ad());
    EXPECT_EQ(count(shuijing) - crystal, c.crystal) << c.watched;
    EXPECT_EQ(count(jianzaoshi) - building, c.building) << c.watched;
    EXPECT_EQ(count(jingli) - energy, c.energy) << c.level;
    EXPECT_EQ(d.wupin.gg, globe::intzstring(globe::zint(c.watched) + 1));
  }
}

}  // namespace
