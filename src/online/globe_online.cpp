// The game's own link and the rest of the online state of `globe`: the one
// server link, made on first use from the settings the game configured and
// wired to the dispatch and the session; the hand-over of jobs to the main
// thread; and the reset of it all for a new game.
#include "online/globe_online.h"

#include <memory>
#include <mutex>
#include <utility>

#include "online/dispatch.h"
#include "online/link.h"
#include "online/protocol.h"
#include "state/globe_state.h"

namespace globe {

namespace {
online::link_settings game_link_settings;
std::unique_ptr<online::server_link> game_link;

std::unique_ptr<online::server_link> make_game_link() {
  online::server_link::hooks h;
  h.on_message = [](std::string_view message) { message_fenxi(message); };
  h.suffix = [] {
    std::lock_guard lock(handover_mutex);
    return online::protocol::with_suffix("", login_id, mima);
  };
  h.may_send = [] { return jiasu != jiasu_fenghao; };
  return std::make_unique<online::server_link>(game_link_settings, std::move(h));
}
}  // namespace

void configure_link(online::link_settings settings) {
  if (game_link) game_link->stop();
  game_link.reset();
  game_link_settings = std::move(settings);
}

online::server_link& link() {
  if (!game_link) game_link = make_game_link();
  return *game_link;
}

void SendMessage(std::string_view message) { link().send(message); }

void stop_link() {
  if (game_link) game_link->stop();
  game_link.reset();
}

void run_on_main(std::function<void()> job) {
  if (post_to_main)
    post_to_main(std::move(job));
  else
    job();
}

void reset_online() {
  stop_link();
  tapId.clear();
  login_id = -1;
  ad_int = ad_idle;
  ad_string.clear();
  std::lock_guard lock(handover_mutex);
  mima.clear();
  mailbox = {};
  paihang_sz.clear();
  wopai.clear();
  pk_sz.clear();
  yuncun_list.clear();
  yuncun_str.clear();
  yundu_list.clear();
  cundang_int = -1;
  yundu_record.reset();
}

}  // namespace globe
