// The player-state part of `globe`: the live save record, the tick gate, the
// system message log, and what the receive thread hands to the main thread
// (toast queue, server status) under the one hand-over lock.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "state/records.h"
#include "state/stat_block.h"

namespace globe {

inline dang cundang_data;

// The fighter stat blocks of the player and of the enemy, and the pet totals.
inline shuxing_obj battler_p;
inline shuxing_obj battler_e;
inline chongwu_shuxing chongwu_sx;

// Experience bonus from completed achievement tiers, recomputed with the player's stats.
inline float chengjiu_add_jy = 0;

// The player's combat power, computed once at start-up (zhanli_jisuan).
inline int gzhanli = 0;

// -1 until a save record is in place at start-up, then 10.
inline int time_js = -1;

// Server status; any value but ok stops the main save (see save_files.h).
inline constexpr int jiasu_ok = 0;
inline constexpr int jiasu_banben = 1;   // client version out of date
inline constexpr int jiasu_fenghao = 2;  // banned
inline constexpr int jiasu_err = 3;      // login conflict
inline std::atomic<int> jiasu{jiasu_ok};

// Save-file cipher switch; "1" for the whole run.
inline const std::string cunjia_jiami = "1";

// Guards everything the receive thread leaves for the main thread. The main
// thread holds it only to copy and clear, never while it saves, sends or draws.
inline std::mutex handover_mutex;

// Toasts waiting to be shown, oldest first; any thread appends, the main loop
// removes one a step. A server may send far more than anyone can read at 50 a
// second, so the queue keeps the newest most_toasts and drops the oldest, with
// one log line for each burst of drops (a burst ends when the queue runs empty).
inline constexpr std::size_t most_toasts = 300;
inline std::deque<std::string> xinxi_sz;
void queue_toast(std::string text);
// The same for a caller that already holds handover_mutex.
void queue_toast_locked(std::string text);
// The oldest queued toast, removed from the queue.
std::optional<std::string> take_toast();

// The system message log: the last 15 lines, shown joined in xiting_xinxi.
inline std::vector<std::string> list_xinxi_sz;
inline platform::text* xiting_xinxi = nullptr;
inline std::uint64_t xinxi_added = 0;  // lines ever added to the log, the dropped ones too
void add_xinxi_dis(std::string txt);

// Back to the state of a fresh start (tests).
void reset_state();

}  // namespace globe
