// The catalogue of the 13 item kinds, built once at start-up.
#pragma once

#include <string>
#include <vector>

// One item kind. Its index in globe::wupin_gouzao_sz is the item kind, also
// the index of the player's item counts.
struct wupin_gouzao {
  std::string name;     // display name
  std::string miaoshu;  // description shown in the item detail
  std::string pic;      // sprite name, "wid" + kind
};

namespace globe {

// Item kinds by their system names, for rules that add or spend a kind.
namespace wupin_id {
inline constexpr int jinbi = 0;
inline constexpr int xueping = 1;
inline constexpr int jianzaoshi = 2;
inline constexpr int qianghuashi = 3;
inline constexpr int shuijing = 4;
inline constexpr int gongde = 5;
inline constexpr int hunshi = 6;
inline constexpr int jingli = 7;
inline constexpr int xuanshi = 8;
inline constexpr int xianjian_suipian = 9;
inline constexpr int lunhui_suipian = 10;
inline constexpr int wenyaobi = 11;
inline constexpr int daibi = 12;
}  // namespace wupin_id

// Item kinds in kind order; built by chushihua_wupin and only read after that.
extern const std::vector<wupin_gouzao>& wupin_gouzao_sz;

// Builds the 13 item kinds. The list is rebuilt from scratch on every call.
void chushihua_wupin();

}  // namespace globe
