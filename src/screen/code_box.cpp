// The gift-code box of the main screen. Three chains of gift codes pay into
// the save one code after the other (the third opens one code per sign-in),
// and the same box takes a few hidden commands: set the account-start stamp,
// stop the periodic server-time request, ask the server to ban or unban an
// account, and put the backup save in place.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/items.h"
#include "online/link.h"
#include "online/protocol.h"
#include "screen/slots.h"
#include "screen/zhuye.h"
#include "state/globe_state.h"
#include "state/items_drops.h"
#include "state/number_text.h"
#include "state/save_files.h"

namespace {

using namespace globe::wupin_id;

// Every word the box knows. Whoever types one gets what it gives, so they are
// the game's built-in secrets: they live here, in this one constant, and
// nowhere else in the game.
struct box_words {
  std::array<std::string_view, 3> chain_a;  // in chain order
  std::array<std::string_view, 3> chain_b;
  std::string_view chain_c_base;  // code n is the base, then n's digits from 2 on
  std::string_view stamp_marker;
  std::string_view time_off_command;  // the whole text, not a marker
  std::string_view unban_marker;
  std::string_view ban_marker;
  std::string_view restore_marker;
};
constexpr box_words libao_words = {
    .chain_a = {"853", "978", "946"},
    .chain_b = {"共赏5服", "共赏6服", "轻风袋"},
    .chain_c_base = "登临雁阁",
    .stamp_marker = "]钟点",
    .time_off_command = "挂机807",
    .unban_marker = "]复号",
    .ban_marker = "]禁户",
    .restore_marker = "]存底qq",
};

// What the codes of chain A pay, position by position.
struct chain_a_reward {
  int kind;
  std::int32_t amount;
  const char* toast;
};
constexpr std::array<chain_a_reward, 3> chain_a_rewards = {{
    {jinbi, 10000, "成功领取1w金币"},
    {xueping, 100, "成功领取100血瓶"},
    {qianghuashi, 10, "成功领取10颗强化石"},
}};
constexpr std::array<std::int32_t, 3> chain_b_gold = {500000, 500000, 200000};

constexpr int daily_codes = 50;

// The daily chain's rewards: gold first, then one more item kind (-1 none),
// with the codes n that pay it.
struct daily_reward {
  std::int32_t gold;
  int kind;
  std::int32_t amount;
  const char* toast;
  std::array<int, 16> codes;  // 0 ends the list
};
constexpr daily_reward daily_rewards[] = {
    {0, shuijing, 3000, "成功领取3000水晶", {1}},
    {200000, -1, 0, "成功领取200000金币", {2}},
    {100000, shuijing, 3000, "成功领取金币和水晶", {3}},
    {100000, shuijing, 5000, "成功领取金币和水晶", {4}},
    {100000, gongde, 300, "成功领取金币和功德", {5, 7, 8, 9}},
    {200000, -1, 0, "成功领取金币", {6}},
    {100000, hunshi, 3000000, "成功领取金币和魂", {10, 11}},
    {200000, hunshi, 3000000, "成功领取金币和魂", {12, 17, 19, 20, 25, 26, 27, 36, 37, 38, 39, 40}},
    {200000, jingli, 200, "成功领取金币和精力", {13, 14, 18, 21, 22, 23, 24, 28, 32, 33, 34, 35, 41, 42, 43, 50}},
    {200000, gongde, 300, "成功领取金币和功德", {15, 16, 29, 30, 31}},
    {200000, gongde, 200, "成功领取金币和功德", {44, 45, 46, 47, 48}},
    {1000000, gongde, 200, "成功领取金币和功德", {49}},
};

const daily_reward& daily_reward_of(int n) {
  for (const daily_reward& r : daily_rewards)
    for (const int code : r.codes)
      if (code == n) return r;
  return daily_rewards[0];  // every code 1..50 has a row above
}

std::string daily_code(int n) {
  std::string code(libao_words.chain_c_base);
  if (n >= 2) code += std::to_string(n);
  return code;
}

// Gold, potions and crystal have a label on screen that follows the count.
int label_of(int kind) { return kind == jinbi || kind == xueping || kind == shuijing ? 1 : 0; }

// A marker counts only with something typed before it.
bool marked(std::string_view t, std::string_view marker) {
  const std::size_t at = t.find(marker);
  return at != std::string_view::npos && at > 0;
}

// Typed fields that go to the server must not cut or extend its message.
bool carries_separator(std::string_view field) { return field.find_first_of("|;[") != std::string_view::npos; }

constexpr const char* separator_refusal = "不能含有 | ; [ 这些符号.";
constexpr const char* stamp_refusal = "时间必须是数字!";
constexpr const char* no_such_code = "礼包码错误,或者已经领取完毕";

}  // namespace

void zhuye::libao() {
  dang& d = globe::cundang_data;
  // An old save may hold this position of the daily chain; it stands for 22.
  if (d.quanfulibao2 == "212") d.quanfulibao2 = "22";
  const std::int32_t p = globe::zint(d.quanfulibao2);
  const std::int32_t s = globe::zint(d.qiandao_Cs);
  const std::string t = arry_Input[slot::input::gift_code_input]->value;

  if (marked(t, libao_words.stamp_marker)) {
    // The stamp picks the server port and travels in server messages: only a
    // decimal number is taken.
    const std::string stamp = t.substr(0, t.find(']'));
    if (!globe::try_parse_long(stamp)) return text_dis_f(stamp_refusal);
    d.shijian = stamp;
    JsonSaveLoadModule::SaveData();
    return;
  }
  if (t == libao_words.time_off_command) {
    if (d.lixian == "0") {
      d.lixian = "1";
      JsonSaveLoadModule::SaveData();
    }
    globe::SendMessage("lixian2|");
    return;
  }
  if (marked(t, libao_words.unban_marker)) return globe::SendMessage("jiefeng|");
  if (marked(t, libao_words.ban_marker)) {
    const auto parts = online::protocol::split(t, ']');
    if (carries_separator(parts[0]) || carries_separator(parts[1])) return text_dis_f(separator_refusal);
    globe::SendMessage("fenghao|" + std::string(parts[0]) + "|" + std::string(parts[1]));
    return;
  }
  if (marked(t, libao_words.restore_marker)) {
    // The backup goes only once the restored save is on disk: one that could
    // not be read, or whose restored save was refused or failed, is kept.
    if (reload_cundang2() && JsonSaveLoadModule::on_disk(JsonSaveLoadModule::main_save_name))
      JsonSaveLoadModule::chongkai2();
    return;
  }

  const auto chain_step = [](const std::string& position, const auto& codes, std::string_view typed) {
    for (std::size_t k = 0; k < codes.size(); ++k)
      if (position == globe::intzstring(static_cast<std::int32_t>(k)) && typed == codes[k]) return static_cast<int>(k);
    return -1;
  };
  if (const int k = chain_step(d.juse.libao, libao_words.chain_a, t); k >= 0) {
    const chain_a_reward& r = chain_a_rewards.at(static_cast<std::size_t>(k));
    globe::add_wupin(r.kind, r.amount, label_of(r.kind));
    d.juse.libao = globe::intzstring(k + 1);
    text_dis_f(r.toast);
    JsonSaveLoadModule::SaveData();
    return;
  }
  if (const int k = chain_step(d.quanfulibao, libao_words.chain_b, t); k >= 0) {
    d.quanfulibao = globe::intzstring(k + 1);
    globe::add_wupin(jinbi, chain_b_gold.at(static_cast<std::size_t>(k)), 1);
    text_dis_f("成功领取金币");
    JsonSaveLoadModule::SaveData();
    return;
  }
  // Code n needs at least n sign-ins in all, and the codes open in order.
  for (int n = 1; n <= daily_codes; ++n) {
    if (!(s > p && d.quanfulibao2 == globe::intzstring(n - 1) && t == daily_code(n))) continue;
    d.quanfulibao2 = globe::intzstring(n);
    const daily_reward& r = daily_reward_of(n);
    if (r.gold > 0) globe::add_wupin(jinbi, r.gold, 1);
    if (r.kind >= 0) globe::add_wupin(r.kind, r.amount, label_of(r.kind));
    text_dis_f(r.toast);
    JsonSaveLoadModule::SaveData();
    return;
  }
  text_dis_f(no_such_code);
  JsonSaveLoadModule::SaveData();
}
