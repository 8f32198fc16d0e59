// The save record `dang` and every record it holds, with their defaults and
// JSON member lists. Names, order and types are the save format: keep them.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json.h"

// Members whose name is also a record type name the type as ::type, so the
// name keeps one meaning inside the record.

// One counter of the lists wenyao, jineng, yu_sz and shenmiao.
struct ssz {
  std::string sz;
  static constexpr auto fields() { return std::tuple{platform::json::field("sz", &ssz::sz)}; }
};

// A pet effect kind (in a pet) or a tile kind (in a divine art).
struct c_texiao {
  std::string tx;
  static constexpr auto fields() { return std::tuple{platform::json::field("tx", &c_texiao::tx)}; }
};

// One pet.
struct chongwu {
  std::string pz;   // quality 0..8
  std::string sty;  // pet kind
  std::string level;
  std::vector<c_texiao> texiao;
  static constexpr auto fields() {
    using platform::json::field;
    return std::tuple{field("pz", &chongwu::pz), field("sty", &chongwu::sty), field("level", &chongwu::level),
                      field("texiao", &chongwu::texiao)};
  }
};

// One divine art.
struct shentong {
  std::string shiyong = "0";     // "1" worn
  std::string style = "0";       // tile kind 0..5
  std::string level = "0";       // stars
  std::vector<c_texiao> texiao;  // its tiles
  static constexpr auto fields() {
    using platform::json::field;
    return std::tuple{field("shiyong", &shentong::shiyong), field("style", &shentong::style),
                      field("level", &shentong::level), field("texiao", &shentong::texiao)};
  }
};

// A special effect of an equipment item: kind 0..3 = +15 % of the item's own
// attack, health, defence or speed.
struct texiao {
  std::string sz;
  static constexpr auto fields() { return std::tuple{platform::json::field("sz", &texiao::sz)}; }
};

// One equipment item.
struct zhuangbei {
  std::string lh_level = "0";  // set level of a forged set piece
  std::string level;           // character level at the drop; 210 marks a forged set piece
  std::string pz;              // quality 0..4
  std::string hp;
  std::string atk;
  std::string def;
  std::string sudu;            // speed
  std::string shiyong;         // "1" worn, "0" in the bag
  std::string sty;             // slot 0..3: weapon, helmet, armour, boots
  std::string qianghua = "0";  // times enhanced
  std::string suo = "0";       // "1" locked against sale and reroll
  std::vector<::texiao> texiao;
  static constexpr auto fields() {
    using platform::json::field;
    return std::tuple{field("lh_level", &zhuangbei::lh_level),
                      field("level", &zhuangbei::level),
                      field("pz", &zhuangbei::pz),
                      field("hp", &zhuangbei::hp),
                      field("atk", &zhuangbei::atk),
                      field("def", &zhuangbei::def),
                      field("sudu", &zhuangbei::sudu),
                      field("shiyong", &zhuangbei::shiyong),
                      field("sty", &zhuangbei::sty),
                      field("qianghua", &zhuangbei::qianghua),
                      field("suo", &zhuangbei::suo),
                      field("texiao", &zhuangbei::texiao)};
  }
};

// The equipment bag, at most 120 items.
struct zhuangbei_data {
  std::vector<zhuangbei> zb_sz;
  static constexpr auto fields() { return std::tuple{platform::json::field("zb_sz", &zhuangbei_data::zb_sz)}; }
};

// The number held of one item kind.
struct wupin {
  std::string count;
  static constexpr auto fields() { return std::tuple{platform::json::field("count", &wupin::count)}; }
};

// Item counts and daily counters.
struct wupin_data {
  std::string day = "0";           // day of month of the last server time
  std::string qiandao_day = "-1";  // day of month of the last sign-in
  std::string gg = "0";            // rewarded ads watched today
  std::vector<wupin> wp_sz;        // index = item kind
  static constexpr auto fields() {
    using platform::json::field;
    return std::tuple{field("day", &wupin_data::day), field("qiandao_day", &wupin_data::qiandao_day),
                      field("gg", &wupin_data::gg), field("wp_sz", &wupin_data::wp_sz)};
  }
};

// When one boss may be fought again (wall-clock second); the default lies in
// the past so a new entry is ready at once.
struct boss_time {
  std::string time = "1704653204";
  static constexpr auto fields() { return std::tuple{platform::json::field("time", &boss_time::time)}; }
};

// The level of one artifact.
struct shenqi {
  std::string sl = "0";
  static constexpr auto fields() { return std::tuple{platform::json::field("sl", &shenqi::sl)}; }
};

// The player character.
struct juese_data {
  std::string level;
  std::string name;
  std::string ditu_in;                 // index of the current map cell
  std::string jy = "0";                // float text: experience toward the next level
  std::string hp = "-1";               // health carried between battles; "-1" full
  std::string jy_dan = "0";            // best stage won without losing health or drinking a potion
  std::string zhandou_cs = "1";        // battle seconds of that win
  std::string ditu_act = "0";          // map cell of that win
  std::string libao = "0";             // progress of the first gift-code chain
  std::string tequan = "0";            // ad privilege: above 0 skips ads, "2" also doubles drop chances
  std::string teshenma = "0";          // 8-character player code, "0" until made
  std::vector<::boss_time> boss_time;  // one per boss cell
  std::vector<::shenqi> shenqi;        // one per artifact
  static constexpr auto fields() {
    using platform::json::field;
    return std::tuple{field("level", &juese_data::level),
                      field("name", &juese_data::name),
                      field("ditu_in", &juese_data::ditu_in),
                      field("jy", &juese_data::jy),
                      field("hp", &juese_data::hp),
                      field("jy_dan", &juese_data::jy_dan),
                      field("zhandou_cs", &juese_data::zhandou_cs),
                      field("ditu_act", &juese_data::ditu_act),
                      field("libao", &juese_data::libao),
                      field("tequan", &juese_data::tequan),
                      field("teshenma", &juese_data::teshenma),
                      field("boss_time", &juese_data::boss_time),
                      field("shenqi", &juese_data::shenqi)};
  }
};

// Clocks; the only record written as JSON numbers.
struct time_data {
  std::int32_t time = 0;     // seconds played
  std::int64_t time_sh = 0;  // wall clock, Unix seconds
  static constexpr auto fields() {
    using platform::json::field;
    return std::tuple{field("time", &time_data::time), field("time_sh", &time_data::time_sh)};
  }
};

// One guild member.
struct gonghui_chengyuan {
  std::string name;
  std::string pz;  // talent 0..4
  static constexpr auto fields() {
    using platform::json::field;
    return std::tuple{field("name", &gonghui_chengyuan::name), field("pz", &gonghui_chengyuan::pz)};
  }
};

// The guild.
struct gonghui_data {
  std::string level = "0";  // "0" no guild
  std::string jy = "0";     // float text
  std::string pz = "0";     // grade: member capacity
  std::string name;
  std::vector<gonghui_chengyuan> chengyuan_sz;
  static constexpr auto fields() {
    using platform::json::field;
    return std::tuple{field("level", &gonghui_data::level), field("jy", &gonghui_data::jy),
                      field("pz", &gonghui_data::pz), field("name", &gonghui_data::name),
                      field("chengyuan_sz", &gonghui_data::chengyuan_sz)};
  }
};

// Progress of one achievement group: [0] the tier being worked on, [1] the
// count gathered toward it.
struct chengjiu {
  std::vector<std::string> chengjiusz = std::vector<std::string>(2, "0");
  static constexpr auto fields() { return std::tuple{platform::json::field("chengjiusz", &chengjiu::chengjiusz)}; }
};

// Achievement progress, index = achievement group.
struct chengjiu_data {
  std::vector<chengjiu> chengjiu_sz;
  static constexpr auto fields() {
    return std::tuple{platform::json::field("chengjiu_sz", &chengjiu_data::chengjiu_sz)};
  }
};

// The current main-line task.
struct renwu_data {
  std::string id;  // index into the task table
  std::string sz;  // progress count
  static constexpr auto fields() {
    using platform::json::field;
    return std::tuple{field("id", &renwu_data::id), field("sz", &renwu_data::sz)};
  }
};

// The save record: all persistent player state.
struct dang {
  std::string jingying = "0";  // "1" makes every stage enemy elite
  std::string gg_Cs = "0";     // rewarded ads watched, lifetime
  std::string qiandao_Cs = "0";
  std::string yongjiuka = "0";                                        // permanent card
  std::string shouchong = "0";                                        // "1" once the first resource-shop pack is taken
  std::string zc_cs = "0";                                            // battlefield fights today
  std::vector<std::string> lh_zc = std::vector<std::string>(2, "0");  // floors cleared, points on this floor
  std::string miwu_tg_cs = "0";
  std::string miwu_cs = "1";
  std::string gushen_cs = "0";
  std::string jy_time = "0";     // seconds of elite time left
  std::string gm_jy_time = "0";  // seconds of elite time bought today
  std::vector<std::string> xianjian = std::vector<std::string>(5, "0");
  std::string music = "1";
  std::string lunhui_cs = "0";
  std::string lixian = "0";  // "1" stops asking the server for its time
  std::string qiandao_time = "0";
  std::string lq_zhanchang = "0";  // "0" never claimed
  std::string yugan_jy = "0";
  std::string yugan_level = "0";
  std::vector<std::string> yu_level = std::vector<std::string>(7, "0");
  std::string wenyao_level = "0";
  std::string wenyao_jy = "0";
  std::vector<ssz> wenyao;  // index = kind + 7 x rarity
  std::vector<ssz> jineng;
  std::vector<ssz> yu_sz;
  std::vector<ssz> shenmiao;
  std::string max_sj_fuben = "0";
  std::vector<std::string> hun_level = std::vector<std::string>(8, "0");
  std::string yundang_ma;
  std::string yundang_cs = "0";  // "-1" a save that may no longer be written
  std::string max_ditu_int = "0";
  std::vector<::shentong> shentong_sz;
  std::vector<std::string> baiban_sz = std::vector<std::string>(6, "0");
  std::string shijian = "0";  // second the account started, "0" not yet known
  std::string jingkuang_cs = "1";
  std::string chongwu_jy = "0";
  std::string quanfulibao2 = "0";
  std::string quanfulibao = "0";
  std::string dan_level = "0";
  std::string chongwu_xz = "0";  // "1" while ls_chongwu waits to be kept or discarded
  std::vector<::chongwu> chongwu_sz;
  ::chongwu ls_chongwu;
  ::time_data time;
  ::juese_data juse;
  ::wupin_data wupin;
  ::zhuangbei_data zhuangbei;
  ::gonghui_data gonghui;
  ::chengjiu_data chengjiu;
  ::renwu_data renwu;

  static constexpr auto fields() {
    using platform::json::field;
    return std::tuple{field("jingying", &dang::jingying),
                      field("gg_Cs", &dang::gg_Cs),
                      field("qiandao_Cs", &dang::qiandao_Cs),
                      field("yongjiuka", &dang::yongjiuka),
                      field("shouchong", &dang::shouchong),
                      field("zc_cs", &dang::zc_cs),
                      field("lh_zc", &dang::lh_zc),
                      field("miwu_tg_cs", &dang::miwu_tg_cs),
                      field("miwu_cs", &dang::miwu_cs),
                      field("gushen_cs", &dang::gushen_cs),
                      field("jy_time", &dang::jy_time),
                      field("gm_jy_time", &dang::gm_jy_time),
                      field("xianjian", &dang::xianjian),
                      field("music", &dang::music),
                      field("lunhui_cs", &dang::lunhui_cs),
                      field("lixian", &dang::lixian),
                      field("qiandao_time", &dang::qiandao_time),
                      field("lq_zhanchang", &dang::lq_zhanchang),
                      field("yugan_jy", &dang::yugan_jy),
                      field("yugan_level", &dang::yugan_level),
                      field("yu_level", &dang::yu_level),
                      field("wenyao_level", &dang::wenyao_level),
                      field("wenyao_jy", &dang::wenyao_jy),
                      field("wenyao", &dang::wenyao),
                      field("jineng", &dang::jineng),
                      field("yu_sz", &dang::yu_sz),
                      field("shenmiao", &dang::shenmiao),
                      field("max_sj_fuben", &dang::max_sj_fuben),
                      field("hun_level", &dang::hun_level),
                      field("yundang_ma", &dang::yundang_ma),
                      field("yundang_cs", &dang::yundang_cs),
                      field("max_ditu_int", &dang::max_ditu_int),
                      field("shentong_sz", &dang::shentong_sz),
                      field("baiban_sz", &dang::baiban_sz),
                      field("shijian", &dang::shijian),
                      field("jingkuang_cs", &dang::jingkuang_cs),
                      field("chongwu_jy", &dang::chongwu_jy),
                      field("quanfulibao2", &dang::quanfulibao2),
                      field("quanfulibao", &dang::quanfulibao),
                      field("dan_level", &dang::dan_level),
                      field("chongwu_xz", &dang::chongwu_xz),
                      field("chongwu_sz", &dang::chongwu_sz),
                      field("ls_chongwu", &dang::ls_chongwu),
                      field("time", &dang::time),
                      field("juse", &dang::juse),
                      field("wupin", &dang::wupin),
                      field("zhuangbei", &dang::zhuangbei),
                      field("gonghui", &dang::gonghui),
                      field("chengjiu", &dang::chengjiu),
                      field("renwu", &dang::renwu)};
  }
};
