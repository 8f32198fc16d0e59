// A game whose store login gives an identity and whose server link talks to a
// scripted server on 127.0.0.1.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/fake_server.h"
#include "support/game_fixture.h"

class online_fixture : public game_fixture {
 protected:
  online_fixture();

  // Starts the game and logs in as the server's session 7 with password "pw";
  // done when the item-count upload that follows the login has arrived.
  void log_in();
  // Steps the game (letting the network threads run between steps) until done.
  bool pump(const std::function<bool()>& done, int max_steps = 3000) { return step_until(done, max_steps); }
  // The client's messages so far with the keyword, in order.
  int count(const std::string& keyword) const;
  std::vector<fake_server::message> sent(const std::string& keyword) const;
  std::vector<std::string> texts_of(const std::string& keyword) const;

  fake_server fake;
};
