// A scripted game server on 127.0.0.1 for the tests of the client's server
// link. It accepts any number of connections on an ephemeral port, cuts what the
// clients send into messages (splitting off the session suffix), answers them
// with scripted replies, and lets a test write raw bytes, close the link, refuse
// or hang connection attempts, and stop reading. One background thread does all
// socket work; every public function may be called from any thread.
#pragma once

#include <netinet/in.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class fake_server {
 public:
  // One message a client sent, as it arrived.
  struct message {
    std::string text;      // the client's message without the suffix, e.g. "login|abc|1.2"
    std::string login_id;  // the suffix's session id as sent, e.g. "-1"
    std::string mima;      // the suffix's password as sent
    int connection;        // 1 for the first accepted connection, 2 for the next...
    // Field 0 of text (all of it when it holds no "|").
    std::string keyword() const;
  };
  // Bytes to write back on the same connection ("" writes nothing); called on the
  // server thread, one message after the other in arrival order. It may call
  // send, send_split, close_client, refuse, stall_connects, stall_reads,
  // trickle_reads and the readers, but none of the wait_for functions (it would wait for itself).
  using reply_fn = std::function<std::string(const message&)>;

  // Listens on 127.0.0.1 on an ephemeral port and starts the server thread.
  // Throws std::runtime_error when the socket cannot be set up.
  fake_server();
  // Closes every socket and joins the server thread.
  ~fake_server();
  fake_server(const fake_server&) = delete;
  fake_server& operator=(const fake_server&) = delete;

  // The listening port; the same for the server's whole life.
  int port() const { return port_; }
  // The address of a port on 127.0.0.1: where the server listens, where a raw client connects.
  static sockaddr_in loopback(int port);

  // Scripts the reply to every message with that keyword (replaces an earlier
  // script for it). Messages with no script get no reply.
  void on(const std::string& keyword, reply_fn reply);
  // Scripts fixed reply bytes, written as they are (give the ";" yourself).
  void on(const std::string& keyword, const std::string& bytes);

  // Every message received so far, all connections, in arrival order. A piece
  // without a well-formed suffix ("|", a decimal id, "[", the password) is there
  // whole as text, with login_id and mima empty.
  std::vector<message> messages() const;
  // The texts of messages().
  std::vector<std::string> texts() const;
  // Waits until at least n messages have been received in all; false on time-out.
  bool wait_for_messages(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // Waits until a message with that keyword has been received (earlier ones
  // count); false on time-out.
  bool wait_for(const std::string& keyword, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // Waits until n connections have been accepted in all; false on time-out.
  bool wait_for_connections(int n, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // Connections accepted so far.
  int connections() const;
  // The newest connection is still open: accepted, not closed by the peer and
  // not by close_client.
  bool client_connected() const;
  // Waits until there is a connection and the newest one is no longer open
  // (closed by the peer, or by close_client); false on time-out.
  bool wait_for_disconnect(std::chrono::milliseconds timeout = std::chrono::seconds(5));

  // One write of these bytes to the newest open connection, as they are (several
  // messages, ";;", garbage or half a message). Nothing happens when no
  // connection is open. Returns once the bytes are in the socket.
  void send(std::string_view bytes);
  // The bytes in several writes to the newest open connection, cut at the given
  // byte offsets (ascending, at most bytes.size(); a cut may fall inside a
  // multi-byte character), with a pause of `gap` between two writes.
  void send_split(std::string_view bytes, const std::vector<std::size_t>& cuts,
                  std::chrono::milliseconds gap = std::chrono::milliseconds(20));
  // Closes the newest open connection from the server side (the client reads 0 bytes).
  void close_client();

  // On: stops listening, so connects fail at once with "connection refused";
  // open connections stay. Off: listens again on the same port.
  void refuse(bool on);
  // On: new connects neither complete nor fail (the listen queue is filled with
  // connections of the server's own and no longer accepted, so the kernel drops
  // further SYNs and the client's connect keeps retrying). Off: accepts again; a
  // connect that was hanging completes soon, at the latest at its next SYN retry
  // (1 s, 3 s, 7 s... after it began). The server's own connections are never
  // counted or recorded.
  void stall_connects(bool on);
  // On: stops reading from every connection, so what clients send piles up in
  // the socket buffers (a peer's close is still noticed). Off: reads again and
  // handles everything that piled up.
  void stall_reads(bool on);
  // bytes > 0: reads at most that many bytes from each connection once every
  // `every`, as a server at the end of a very slow line (stall_reads, while on,
  // still stops all reads). 0: reads as fast as the clients write again.
  void trickle_reads(std::size_t bytes, std::chrono::milliseconds every);

 private:
  struct link {
    int fd = -1;  // -1 once closed
    int number = 0;
    std::string tail;          // bytes after the last ";" so far
    bool peer_closed = false;  // noticed while reads were stalled; fd stays open until the rest is read
    bool open() const { return fd != -1 && !peer_closed; }
  };

  void run();
  // Runs the task on the server thread and waits for it (at once when called there).
  void run_on_server(std::function<void()> task);
  void wake();
  void accept_all();
  void read_from(std::size_t index, std::size_t most = 65536);
  // Reads are stalled or trickled: links are watched for a close only.
  bool holding_reads() const { return stall_reads_ || trickle_bytes_ > 0; }
  // Milliseconds until the next trickle read is due, -1 when none is.
  int trickle_wait_ms() const;
  void handle_piece(std::size_t index, std::string_view piece);
  void close_link(std::size_t index, bool by_peer);
  // The index of the newest open link, or -1.
  int newest_open() const;
  void write_to(int number, std::string_view bytes);
  // Brings the listening socket in line with refusing_ and stalling_.
  void apply_listen_state();
  void open_listener();
  void start_stall();
  void end_stall();

  int port_ = 0;
  int wake_read_ = -1;
  int wake_write_ = -1;

  // Owned by the server thread (and the constructor and destructor).
  int listen_fd_ = -1;
  bool stall_applied_ = false;
  std::vector<int> dummies_;             // the server's own connects that fill the listen queue
  std::set<std::uint16_t> dummy_ports_;  // their local ports, to recognise them when accepted
  bool refusing_ = false;
  bool stalling_ = false;
  bool stall_reads_ = false;
  std::size_t trickle_bytes_ = 0;
  std::chrono::milliseconds trickle_every_{0};
  std::chrono::steady_clock::time_point next_trickle_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  // Guarded by mutex_ (links_ is changed only by the server thread, which may read it without the lock).
  std::vector<link> links_;
  std::vector<message> messages_;
  std::map<std::string, reply_fn> replies_;
  std::deque<std::function<void()>> tasks_;
  std::uint64_t tasks_posted_ = 0;
  std::uint64_t tasks_done_ = 0;
  bool stopping_ = false;
  std::thread::id server_id_;

  std::thread thread_;
};
