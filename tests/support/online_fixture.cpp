/*
 * Links the game to a scripted local server, logs it in and filters what the client sent by
 * keyword. The constructor changes the settings early because make_game() hands them to the game.
 */
#include "support/online_fixture.h"

online_fixture::online_fixture() {
  store.fail_profile = false;  // the store gives an identity
  server.port_override = fake.port();
}

void online_fixture::log_in() {
  // Scripted before start(), so the reply is ready whenever the client asks.
  fake.on("login", "login|7|pw;");
  start();
  ASSERT_TRUE(pump([&] { return count("wupin") == 1; }));
}

int online_fixture::count(const std::string& keyword) const { return static_cast<int>(sent(keyword).size()); }

std::vector<fake_server::message> online_fixture::sent(const std::string& keyword) const {
  std::vector<fake_server::message> out;
  for (const auto& m : fake.messages())
    if (m.keyword() == keyword) out.push_back(m);
  return out;
}

std::vector<std::string> online_fixture::texts_of(const std::string& keyword) const {
  std::vector<std::string> out;
  for (const auto& m : sent(keyword)) out.push_back(m.text);
  return out;
}
