// The start of the network, once the store login has the player's identity.
#include "online/globe_online.h"
#include "online/link.h"
#include "screen/slots.h"
#include "screen/zhuye.h"

void zhuye::kaiqi_wangluo() {
  note_account_for_link();
  globe::link().set_identity(globe::tapId);
  globe::link().start();
  CanvasGroup_dis(arry_but2[slot::but2::rankings_open], 1);  // the ranking button
}
