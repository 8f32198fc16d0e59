// The server link. Until the store login and the socket exist, there is never
// a link: a send is dropped, as it is on a phone before the login finishes.
#include "online/link.h"

#include <string>

#include "online/globe_online.h"
#include "platform/log.h"
#include "state/globe_state.h"

namespace globe {

void SendMessage(std::string_view message) {
  if (jiasu == jiasu_fenghao) return;  // banned: nothing is sent, nothing reconnects
  platform::log::info("no server link; dropped: " + std::string(message));
}

void reset_online() {
  tapId.clear();
  login_id = -1;
  mima.clear();
}

}  // namespace globe
