// The one connection to the game server: a TCP link over IPv4 with its own
// thread, which connects, logs in and then reads the stream, handing every
// complete message to the dispatch, and writes what the senders hand it. Every
// client message goes out through SendMessage; a send that finds no link drops
// the message and starts a new connection attempt, so the periodic messages of
// the main loop are also the reconnect.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "state/server_message.h"

namespace online {

struct link_settings {
  std::string server_address = "127.0.0.1";  // IPv4, no host name lookup
  std::optional<int> port_override;          // replaces the port table (tests, own servers)
  // The plausibility test of the save's counters: an account whose lifetime ad
  // count is above per_signin x sign-ins + extra gets no link. Honest play reaches
  // at most 10 ads per sign-in day plus the 10 of the day before the first sign-in.
  std::int64_t ads_per_signin = 10;
  std::int64_t ads_extra = 10;
  // A message the server has not taken this long after it was handed over
  // counts as a failed write: the connection is given up and a new one starts.
  int send_timeout_ms = 5000;
  // Likewise when the messages waiting to go out pass this many bytes: a server
  // that takes nothing must not make the game hold ever more in memory.
  std::size_t send_queue_bytes = 4u << 20;
};

// What a connection attempt needs from the save, copied on the main thread.
struct account_facts {
  std::string shijian = "0";
  std::string gg_Cs = "0";
  std::string qiandao_Cs = "0";
};

class server_link {
 public:
  struct hooks {
    std::function<void(std::string_view)> on_message;  // each server message, on the link's thread
    std::function<std::string()> suffix;               // "|" login_id "[" mima ";", read at each send
    std::function<bool()> may_send;                    // false: nothing is sent and nothing reconnects
    // Called on the link's thread when a connection's loop has ended, before the
    // connection counts as down (tests hold the thread there).
    std::function<void()> at_end;
  };
  enum class state { no_link, connecting, connected, down };

  server_link(link_settings settings, hooks h);
  ~server_link();
  server_link(const server_link&) = delete;
  server_link& operator=(const server_link&) = delete;

  // The network identity; an attempt starts only while it is not "".
  void set_identity(std::string tap_id);
  void note_account(account_facts facts);
  // The first connection attempt.
  void start();
  // Hands one client message with the session suffix to the link's thread,
  // which writes it after the ones handed over before; or drops it. Never
  // waits on the socket.
  void send(std::string_view message);
  // Stops every attempt and connection and waits for their threads.
  void stop();

  state current() const;
  int attempts() const;

 private:
  struct connection;
  void restart_after(const std::shared_ptr<connection>& failed);
  void start_attempt_locked();
  void ConnectToServer(const std::shared_ptr<connection>& c);
  void ReceiveMessage(const std::shared_ptr<connection>& c);
  void finish(const std::shared_ptr<connection>& c);
  int write_pending(connection& c);  // 0, or the error that ends the connection
  // Tells the terminal when the link comes up or goes down, once per change.
  void report(bool up, const connection& c);

  const link_settings settings_;
  const hooks hooks_;
  mutable std::mutex mutex_;  // identity, facts, the current connection, the threads; taken before a connection's own
  std::string tap_id_;
  account_facts facts_;
  std::shared_ptr<connection> current_;
  struct worker {
    std::thread thread;
    std::shared_ptr<connection> c;
  };
  std::vector<worker> workers_;
  bool stopping_ = false;
  int attempts_ = 0;
  std::optional<bool> reported_up_;
};

}  // namespace online

namespace globe {

// The game's link (online/globe_online.cpp), wired to the dispatch and the
// session. configure_link replaces it (and stops the old one); reset_online
// stops it. SendMessage, declared in state/ for the battle's end, hands a
// message to it.
void configure_link(online::link_settings settings);
online::server_link& link();
// Stops the game's link and waits for its threads (end of a game).
void stop_link();

}  // namespace globe
