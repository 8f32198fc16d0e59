// The online part of `globe`: the player's network identity, the session, and
// what the receive thread leaves for the main thread. Everything the receive
// thread writes here is guarded by globe::handover_mutex (state/globe_state.h),
// which also guards the toast queue and the server status.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/records.h"

namespace globe {

// The player's network identity; "" until the store login has it. Written once,
// on the main thread, before the link starts (the link keeps its own copy).
inline std::string tapId;
// Session id and password; -1 and "" until the first login reply, never reset.
inline std::atomic<int> login_id{-1};
inline std::string mima;  // guarded

// Reply codes of the mailbox.
inline constexpr int pk_reply_none = 0;
inline constexpr int pk_reply_gushen_pk = 1;
inline constexpr int pk_reply_pk_click = 2;
inline constexpr int pk_reply_jieguo_pk = 3;
inline constexpr int pk_reply_xiwei = 4;
inline constexpr int pk_reply_gushen_pk2 = 5;
inline constexpr int pk_reply_gushen_lq = 6;
inline constexpr int pk_reply_lixian = 7;
inline constexpr int pk_reply_wupin = 9;

// One reply code and its payload, written together and taken together. A reply
// that arrives before the main screen took the last one replaces it.
struct reply_mailbox {
  int pk_start = pk_reply_none;
  std::string pk_name;
  std::string pk_shuxing;  // the opponent's stat block, compact JSON
  std::string xiwei = "0";
  std::string lingqu_int = "0";
  std::string lixian_time = "0";  // deciphered server time, decimal Unix seconds
  std::vector<std::string> wupinff;
};
inline reply_mailbox mailbox;  // guarded

// Ranking reply (zone label, then name[level[power rows), own ranking line,
// battlefield list (18 entries). Guarded.
inline std::vector<std::string> paihang_sz;
inline std::string wopai;
inline std::vector<std::string> pk_sz;

// Cloud transfer state. Guarded.
inline std::vector<std::string> yuncun_list;  // upload chunks still unacknowledged; the first is in flight
inline std::string yuncun_str;                // cloud code of the transfer under way
inline std::string yundu_list;                // cloud text collected by a load
inline int cundang_int = -1;                  // load: -1 idle, 0 requested, then pieces received
inline std::optional<dang> yundu_record;      // a cloud-loaded save waiting for the main thread

// Rewarded-video ad state: what the ad callbacks leave for the main loop.
inline constexpr int ad_idle = 0;
inline constexpr int ad_loading = 1;
inline constexpr int ad_cached = 2;
inline constexpr int ad_rewarded = 3;
inline constexpr int ad_handled = -1;
inline std::atomic<int> ad_int{ad_idle};
inline std::string ad_string;  // what the pending ad pays for: "gg"

// Runs a job on the main thread (the game sets it to the engine's post). Rules
// that read the save record run there, never on a network thread. Unset, the
// job runs at once (tests of the dispatch alone).
inline std::function<void(std::function<void()>)> post_to_main;
void run_on_main(std::function<void()> job);

void reset_online();

}  // namespace globe
