// Toast queue and system message log of the player state.
#include "state/globe_state.h"

#include "platform/log.h"
#include "state/divine_arts.h"

namespace globe {

namespace {
// Set by the first drop of a burst, so that the drops after it log nothing until take_toast
// empties the queue.
bool dropping_toasts = false;  // guarded by handover_mutex
}  // namespace

// Takes handover_mutex itself. That mutex is not recursive, so calling this while holding it can
// deadlock.
void queue_toast(std::string text) {
  std::lock_guard lock(handover_mutex);
  queue_toast_locked(std::move(text));
}

void queue_toast_locked(std::string text) {
  xinxi_sz.push_back(std::move(text));
  if (xinxi_sz.size() <= most_toasts) return;
  // Each call adds one toast, so removing one is enough to return to the limit.
  xinxi_sz.pop_front();
  if (dropping_toasts) return;
  dropping_toasts = true;
  platform::log::warning("more than " + std::to_string(most_toasts) +
                         " toasts are waiting; the oldest are dropped until the queue runs empty");
}

std::optional<std::string> take_toast() {
  std::lock_guard lock(handover_mutex);
  if (xinxi_sz.empty()) return std::nullopt;
  std::string first = std::move(xinxi_sz.front());
  xinxi_sz.pop_front();
  if (xinxi_sz.empty()) dropping_toasts = false;
  return first;
}

void add_xinxi_dis(std::string txt) {
  constexpr std::size_t kept_lines = 15;
  list_xinxi_sz.push_back(std::move(txt));
  ++xinxi_added;
  if (list_xinxi_sz.size() > kept_lines) list_xinxi_sz.erase(list_xinxi_sz.begin());
  // Lines added while no text control is bound stay in the list and appear with the first line
  // added after binding.
  if (!xiting_xinxi) return;
  std::string joined;
  for (std::size_t i = 0; i < list_xinxi_sz.size(); ++i) {
    if (i) joined += '\n';
    joined += list_xinxi_sz[i];
  }
  xiting_xinxi->value = std::move(joined);
}

void reset_state() {
  cundang_data = dang{};
  battler_p = shuxing_obj{};
  battler_e = shuxing_obj{};
  chongwu_sx = chongwu_shuxing{};
  chengjiu_add_jy = 0;
  gzhanli = 0;
  reset_gongfa_act();
  time_js = -1;
  jiasu = jiasu_ok;
  {
    std::lock_guard lock(handover_mutex);
    xinxi_sz.clear();
    // If the flag stayed set over an emptied queue, the next burst could pass without its warning.
    dropping_toasts = false;
  }
  list_xinxi_sz.clear();
  xinxi_added = 0;
  xiting_xinxi = nullptr;
}

}  // namespace globe
