// Offline gains (experience at the stage's rate, replayed battles, no level-up)
// and the daily sign-in (reward, daily reset, both saves, once a day).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "content/items.h"
#include "online/globe_online.h"
#include "platform/json.h"
#include "platform/random.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/equipment.h"
#include "state/experience.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/save_files.h"
#include "state/save_repair.h"
#include "support/game_fixture.h"
#include "support/online_fixture.h"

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

// The offline drops of many battles at once against a replay of every battle,
// over many fixed seeds: each count must have the replay's mean and spread.
// The margins are wide (five standard errors, a third of the spread), so the
// test checks the distribution, not one sequence of draws.
TEST_F(offline_gains, drops_of_many_battles_at_once_have_the_mean_and_spread_of_a_replay) {
  struct scenario {
    const char* what;
    std::function<void(dang&)> set;
    int bat_cs, stage;
  };
  const scenario scenarios[] = {
      {"late game: every drop, doubled chances, items sold, a nearly full bag",
       [](dang& d) {
         d.juse.level = "150";
         d.lunhui_cs = "2";
         d.juse.tequan = "2";
         d.yongjiuka = "1";
         d.hun_level.at(5) = "30";   // gold: one extra for sure, a second at 50 %
         d.hun_level.at(6) = "150";  // merit: 2 or 3
         d.hun_level.at(7) = "20";   // soul stones: 43 % with the guild grade 3
         d.gonghui.pz = "3";
         for (int i = 0; i < 110; ++i) globe::add_zhuangbei(150, "0", "1");
       },
       35, 100},
      {"below level 20: quality 0 goes to the bag", [](dang& d) { d.hun_level.at(5) = "10"; }, 35, 5},
  };
  constexpr int battles = 200;
  constexpr int seeds = 300;
  std::vector<std::string> names;
  for (const auto& kind : globe::wupin_gouzao_sz) names.push_back(kind.name);
  for (const char* extra : {"bag", "bag quality 0", "bag quality 2", "bag items with an effect"})
    names.push_back(extra);

  for (const auto& sc : scenarios) {
    SCOPED_TRACE(sc.what);
    globe::cundang_data = globe::new_save();
    globe::repair_save(globe::cundang_data);
    sc.set(globe::cundang_data);
    const dang base = globe::cundang_data;
    const auto measure = [&] {
      const dang& d = globe::cundang_data;
      std::vector<double> m;
      for (std::size_t k = 0; k < d.wupin.wp_sz.size(); ++k)
        m.push_back(globe::zint(d.wupin.wp_sz[k].count) - globe::zint(base.wupin.wp_sz[k].count));
      double q0 = 0, q2 = 0, effects = 0;
      for (std::size_t i = base.zhuangbei.zb_sz.size(); i < d.zhuangbei.zb_sz.size(); ++i) {
        q0 += d.zhuangbei.zb_sz[i].pz == "0";
        q2 += d.zhuangbei.zb_sz[i].pz == "2";
        effects += !d.zhuangbei.zb_sz[i].texiao.empty();
      }
      m.insert(m.end(), {static_cast<double>(d.zhuangbei.zb_sz.size() - base.zhuangbei.zb_sz.size()), q0, q2, effects});
      return m;
    };
    // Mean and standard deviation of every measure over the seeds.
    const auto sample = [&](std::uint64_t first_seed, const std::function<void()>& battle) {
      std::vector<double> sum(names.size()), sq(names.size());
      for (int s = 0; s < seeds; ++s) {
        globe::cundang_data = base;
        platform::random::seed(first_seed + static_cast<std::uint64_t>(s));
        battle();
        const auto m = measure();
        for (std::size_t i = 0; i < m.size(); ++i) sum[i] += m[i], sq[i] += m[i] * m[i];
      }
      std::vector<std::pair<double, double>> out;
      for (std::size_t i = 0; i < names.size(); ++i) {
        const double mean = sum[i] / seeds;
        out.emplace_back(mean, std::sqrt(std::max(0.0, sq[i] / seeds - mean * mean)));
      }
      return out;
    };
    const auto at_once = sample(1, [&] { globe::battle_dl_offline(battles, sc.bat_cs, sc.stage); });
    const auto replay = sample(100001, [&] {
      for (int i = 0; i < battles; ++i) globe::battle_dl(sc.bat_cs, 0, sc.stage);
    });
    for (std::size_t i = 0; i < names.size(); ++i) {
      SCOPED_TRACE(names[i]);
      const auto [mean, spread] = at_once[i];
      const auto [replay_mean, replay_spread] = replay[i];
      const double standard_error = std::sqrt((spread * spread + replay_spread * replay_spread) / seeds);
      EXPECT_LE(std::abs(mean - replay_mean), 5 * standard_error + 1e-9) << mean << " against " << replay_mean;
      if (replay_spread == 0) {
        EXPECT_EQ(spread, 0);
      } else {
        EXPECT_GT(spread, replay_spread * 2 / 3) << spread << " against " << replay_spread;
        EXPECT_LT(spread, replay_spread * 3 / 2) << spread << " against " << replay_spread;
      }
    }
  }
}

// The guild experience sums in single precision with at most one level a
// battle; many battles at once leave exactly what every battle in turn does,
// where the rounding of the sums matters most.
TEST_F(offline_gains, guild_experience_of_many_battles_is_exactly_that_of_each_in_turn) {
  const struct {
    const char* what;
    float rate;
    int bat_cs;
    const char* level;
    const char* jy;
    int battles;
  } cases[] = {
      {"a sum that is no binary fraction, over three levels", 0.3f, 7, "1", "0", 6000},
      {"from below zero up to a level", 0.3f, 7, "1", "-500", 1000},
      {"halfway between two floats: ties to even, then steps of 2", 1.5f, 1, "72", "8388000", 10000},
      {"past 2^24, where the step rounds to 2", 1.5f, 1, "72", "16777000", 2000},
      {"an odd float and a half: one step to even, then nothing", 0.5f, 1, "72", "8388609", 100},
      {"a gain lost in the rounding below the need", 0.3f, 1, "8", "9999990", 1000},
      {"a gain rounded up to the need", 0.6f, 1, "8", "9999990", 1000},
      {"far past the need: one level a battle", 0.3f, 7, "1", "50000", 5},
      {"no members: levels still passed one a battle", 0, 35, "1", "2000", 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    globe::add_gh_jy = c.rate;
    gonghui_data& g = globe::cundang_data.gonghui;
    g.level = c.level;
    g.jy = c.jy;
    globe::battle_dl_offline(c.battles, c.bat_cs, 1);
    const gonghui_data at_once = g;
    g.level = c.level;
    g.jy = c.jy;
    for (int i = 0; i < c.battles; ++i) globe::battle_dl(c.bat_cs, 0, 1);
    EXPECT_EQ(at_once.level, g.level);
    EXPECT_EQ(at_once.jy, g.jy);
  }
}

// Offline gains as a server-time reply brings them.
class offline_reply : public online_fixture {
 protected:
  // A pause: the save's clock stands `seconds` behind the server's, which then answers.
  void pause_and_answer(std::int64_t seconds) {
    dang& d = globe::cundang_data;
    globe::time_js = -1;  // no tick moves the clock while the reply is on its way
    d.time.time_sh = start_time;
    const std::int64_t server_time = start_time + seconds;
    fake.send("lixian|" + JsonSaveLoadModule::Encrypt(std::to_string(server_time)) + ";");
    ASSERT_TRUE(pump([&] { return d.time.time_sh == server_time; }));
  }
  static std::string offline_line() {
    for (auto it = globe::list_xinxi_sz.rbegin(); it != globe::list_xinxi_sz.rend(); ++it)
      if (it->find("离线时间:") != std::string::npos) return *it;
    return "";
  }
  static int count_of(int kind) {
    return globe::zint(globe::cundang_data.wupin.wp_sz.at(static_cast<std::size_t>(kind)).count);
  }
};

// A battle time below one second, or no number at all, counts as one second
// however the save arrives: from the file, the backup or the cloud.
class battle_time_floor : public offline_reply,
                          public ::testing::WithParamInterface<std::tuple<std::string, std::string>> {};

TEST_P(battle_time_floor, counts_as_one_second_on_every_load_path) {
  const auto& [path, battle_time] = GetParam();
  log_in();
  dang stored = globe::cundang_data;
  stored.juse.zhandou_cs = battle_time;
  stored.juse.name = "久别";
  const std::string text = JsonSaveLoadModule::Encrypt(platform::json::write_indented(stored));
  if (path == "file") {
    stop();
    write_file("cundang.json", text);
    start();
    ASSERT_TRUE(pump([&] { return count("wupin") == 2; }));  // logged in again
  } else if (path == "backup") {
    write_file("cundang2.json", text);
    ASSERT_TRUE(screen().reload_cundang2());
  } else {
    {
      std::lock_guard lock(globe::handover_mutex);  // as a load request leaves it
      globe::cundang_int = 0;
      globe::yundu_list.clear();
    }
    fake.send("yun_du|" + text + ";yun_du_ok;");
    ASSERT_TRUE(pump([&] { return globe::cundang_data.juse.name == "久别"; }));
  }
  ASSERT_EQ(globe::cundang_data.juse.name, "久别");
  EXPECT_EQ(globe::cundang_data.juse.zhandou_cs, "1");

  const int gold = count_of(0);
  pause_and_answer(3600);
  // A new player's pay: no experience, one battle and one gold a second.
  EXPECT_EQ(offline_line(), "<color=#E0E0E0>离线时间:3600秒,获得经验:0,发生战斗次数:3600,掉落东西请查看包裹.</color>");
  EXPECT_GE(count_of(0), gold + 3600);
  EXPECT_LT(count_of(0), gold + 3600 + 100);  // and a battle won meanwhile
}

INSTANTIATE_TEST_SUITE_P(offline_gains, battle_time_floor,
                         ::testing::Combine(::testing::Values("file", "backup", "cloud"),
                                            ::testing::Values("0", "-1", "", "abc")));

// The reply's clamp lets through an absence of 2^31 - 1 seconds: the played
// time and every count stop at their range, nothing wraps, and the bag and the
// guild fill as far as they go.
TEST_F(offline_reply, the_longest_absence_saturates_instead_of_wrapping) {
  log_in();
  dang& d = globe::cundang_data;
  d.time.time = 1000;
  d.juse.jy_dan = "300";
  d.juse.zhandou_cs = "1";
  d.gonghui.level = "1";
  d.gonghui.jy = "0";
  globe::add_gh_jy = 5;  // 1 a second would stall at 2^24, below the need of level 9
  constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();

  pause_and_answer(std::int64_t{top} + 5000);

  const std::string longest = std::to_string(top);
  EXPECT_EQ(offline_line().find("<color=#E0E0E0>离线时间:" + longest + "秒,"), 0u) << offline_line();
  EXPECT_NE(offline_line().find(",发生战斗次数:" + longest + ","), std::string::npos);
  EXPECT_EQ(d.time.time, top);
  EXPECT_EQ(count_of(0), top);  // gold
  EXPECT_GT(count_of(1), 0);    // potions
  EXPECT_EQ(d.zhuangbei.zb_sz.size(), globe::bag_capacity);
  EXPECT_EQ(d.gonghui.level, "72");
  EXPECT_EQ(d.gonghui.jy, "134217728");  // 2^27: there 5 rounds away to nothing
  EXPECT_GT(globe::zfloat(d.juse.jy), 0);
  const dang saved = read_save();
  EXPECT_EQ(saved.time.time, top);
  EXPECT_EQ(saved.juse.jy, d.juse.jy);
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

  screen().caidan_dis(menu_page::activities);
  ASSERT_TRUE(screen().arry_but[slot::but::sign_in]->tap());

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
  EXPECT_EQ(text(slot::text::sign_in_line), "签到可以获得1w金币和500水晶.(已签到)");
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
