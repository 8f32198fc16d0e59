// What the client does with each server message, on the receive thread: the
// session and server status change, some messages are answered at once, and
// everything the main screen acts on is left in the shared fields of
// online/globe_online.h, under the hand-over lock.
#pragma once

#include <string_view>

namespace globe {

// One server message without its ";". A message that does not fit its
// keyword's form is logged and dropped whole.
void message_fenxi(std::string_view str);

// The item-count upload: played seconds, then one count per item kind. Reads
// the save, so it runs on the main thread.
void Send_wupin_count();
// The basic data the server asks for with "jichu". Main thread.
void send_jichu();

// Cloud upload: sends the first pending chunk. Cloud load: asks for the code's text.
void yuncun_act();
void yundu_act();

}  // namespace globe
