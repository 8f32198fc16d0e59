// The fighter stat block of a battle side, and the pet totals record. Neither
// is saved; the stat block travels to the server as compact JSON in duels.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/json.h"

struct shuxing_obj {
  std::string lh_atk = "0";    // shield damage dealt to the opponent's shield on each hit
  std::string lh_hp = "0";     // shield health: while above 0 the fighter keeps at least 1 health
  std::string lh_maxhp = "0";  // shield health at the start of the battle
  std::string level = "0";
  std::string name;
  std::string hp;
  std::string con_hp;  // maximum health at the start of the battle
  std::string maxhp;
  std::string atk;
  std::string def;
  std::string sudu;                   // speed, also the battle's turn gauge
  std::string dsudu;                  // turn speed
  std::array<float, 4> dshuxing{};    // growth per action of attack, health, defence, speed
  std::array<float, 4> maxshuxing{};  // growth gathered in this battle; [0] multiplies attack
  std::int32_t sty = 0;               // 0 player, 1 enemy
  std::string nandu = "0";            // "1" elite
  std::string huichun = "0";          // percent of maximum health restored after a won battle
  std::string cri = "0";
  std::string crish = "0";
  std::string huixue = "0";  // heal charges left
  std::string liuxue = "0";
  std::string liuxue_float = "0";
  std::string dushu = "0";
  std::string dushu_float = "0";
  std::string kangbao = "0";  // crit resistance
  std::string pojia = "0";    // armour pierce in percent
  std::int32_t cri_die = 0;
  std::array<float, 4> add_shuxing_bfb{};  // percent bonuses to attack, health, defence, speed

  static constexpr auto fields() {
    using platform::json::field;
    return std::tuple{
        field("lh_atk", &shuxing_obj::lh_atk),     field("lh_hp", &shuxing_obj::lh_hp),
        field("lh_maxhp", &shuxing_obj::lh_maxhp), field("level", &shuxing_obj::level),
        field("name", &shuxing_obj::name),         field("hp", &shuxing_obj::hp),
        field("con_hp", &shuxing_obj::con_hp),     field("maxhp", &shuxing_obj::maxhp),
        field("atk", &shuxing_obj::atk),           field("def", &shuxing_obj::def),
        field("sudu", &shuxing_obj::sudu),         field("dsudu", &shuxing_obj::dsudu),
        field("dshuxing", &shuxing_obj::dshuxing), field("maxshuxing", &shuxing_obj::maxshuxing),
        field("sty", &shuxing_obj::sty),           field("nandu", &shuxing_obj::nandu),
        field("huichun", &shuxing_obj::huichun),   field("cri", &shuxing_obj::cri),
        field("crish", &shuxing_obj::crish),       field("huixue", &shuxing_obj::huixue),
        field("liuxue", &shuxing_obj::liuxue),     field("liuxue_float", &shuxing_obj::liuxue_float),
        field("dushu", &shuxing_obj::dushu),       field("dushu_float", &shuxing_obj::dushu_float),
        field("kangbao", &shuxing_obj::kangbao),   field("pojia", &shuxing_obj::pojia),
        field("cri_die", &shuxing_obj::cri_die),   field("add_shuxing_bfb", &shuxing_obj::add_shuxing_bfb)};
  }
};

// The compact JSON of a block, as the duel messages carry it.
inline std::string to_compact_json(const shuxing_obj& b) {
  return platform::json::write(b).dump(-1, ' ', false, platform::json::value::error_handler_t::replace);
}

// Totals of all owned pets; every field is unset until first computed.
struct chongwu_shuxing {
  std::string atk, hp, def, sudu;      // flat, after the percentages
  std::string cri, crish;              // crit chance and crit damage in points, capped
  std::string catk, chp, cdef, csudu;  // percentages, capped by the chest level
  std::string yisheng;                 // percent chance of double chest experience, not capped
};
