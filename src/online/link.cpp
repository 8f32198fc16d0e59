// The server link. One thread per connection attempt: it runs the plausibility
// test, connects, sends the login and then becomes the connection's loop,
// which reads the stream and writes what the senders have handed over. A
// sender never waits on the socket: it appends its message to the
// connection's queue and wakes the thread, so a server that stops reading
// cannot hold the game's main loop. What the server has not taken within the
// write time-out counts as a failed write: the connection is given up, what
// was still queued for it is dropped, and a new attempt starts at once.
//
// A stopped attempt is woken through its own event descriptor and its socket
// is shut down; the descriptor is closed only when nobody holds the connection
// any more, so no stale thread can ever touch a descriptor number that was
// handed out again.
#include "online/link.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <utility>

#include "online/protocol.h"
#include "platform/log.h"
#include "state/number_text.h"

namespace online {

namespace {
constexpr std::size_t receive_block = 102400;
using steady = std::chrono::steady_clock;

std::string error_text(int err) { return std::strerror(err); }

void socket_exception(int err) { platform::log::info("SocketException: " + error_text(err)); }
}  // namespace

struct server_link::connection {
  enum class phase { connecting, connected, ended };
  struct outgoing {
    std::string bytes;
    steady::time_point due;  // not out by then: a failed write
    bool from_send = true;   // false for the login, which only its connection needs
  };

  std::atomic<int> fd{-1};
  int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  std::atomic<bool> stopped{false};
  std::atomic<bool> finished{false};  // the thread has nothing left to do and may be joined

  // Guarded by mutex. A connection is connecting, then connected, then ended;
  // senders queue only while it is connected, and it ends under the lock, so a
  // message is either queued before the end (and counts as lost with it) or
  // finds the connection ended.
  std::mutex mutex;
  phase ph = phase::connecting;
  std::deque<outgoing> queue;
  std::size_t queued_bytes = 0;
  bool overflow = false;   // a message was refused for want of room
  bool lost_send = false;  // a handed-over message never went out whole

  // The message being written and how much of it is out; the thread's own.
  outgoing out;
  std::size_t written = 0;
  std::atomic<int> port{0};

  connection() = default;
  connection(const connection&) = delete;
  connection& operator=(const connection&) = delete;
  ~connection() {
    if (const int f = fd.load(); f >= 0) ::close(f);
    if (wake >= 0) ::close(wake);
  }

  void poke() const {
    const std::uint64_t one = 1;
    if (wake >= 0) [[maybe_unused]]
      const auto n = ::write(wake, &one, sizeof one);
  }

  void stop() {
    if (stopped.exchange(true)) return;
    poke();
    if (const int f = fd.load(); f >= 0) ::shutdown(f, SHUT_RDWR);
  }

  bool writing() const { return written < out.bytes.size(); }

  // Waits until the socket is ready for `events`, the thread is poked, or
  // timeout_ms (-1: no limit) have passed. The socket's ready events (0 when
  // poked or timed out); nothing when stopped.
  std::optional<short> wait(short events, int timeout_ms) const {
    pollfd fds[2] = {{fd.load(), events, 0}, {wake, POLLIN, 0}};
    const int n = ::poll(fds, 2, timeout_ms);
    if (stopped) return std::nullopt;
    if (n < 0) return errno == EINTR ? std::optional<short>(0) : std::nullopt;
    if (fds[1].revents != 0) {
      std::uint64_t count = 0;
      [[maybe_unused]] const auto r = ::read(wake, &count, sizeof count);
    }
    return fds[0].revents;
  }
};

server_link::server_link(link_settings settings, hooks h) : settings_(std::move(settings)), hooks_(std::move(h)) {}

server_link::~server_link() { stop(); }

void server_link::set_identity(std::string tap_id) {
  std::lock_guard lock(mutex_);
  tap_id_ = std::move(tap_id);
}

void server_link::note_account(account_facts facts) {
  std::lock_guard lock(mutex_);
  facts_ = std::move(facts);
}

void server_link::start() {
  std::lock_guard lock(mutex_);
  if (stopping_ || tap_id_.empty()) return;
  if (current_) current_->stop();
  start_attempt_locked();
}

void server_link::start_attempt_locked() {
  // Threads of earlier attempts that have ended are joined here (at once: they are done).
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (it->c->finished && it->thread.get_id() != std::this_thread::get_id()) {
      it->thread.join();
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
  auto c = std::make_shared<connection>();
  current_ = c;
  ++attempts_;
  workers_.push_back({std::thread([this, c] {
                        ConnectToServer(c);
                        // An attempt that got as far as a socket and ended is a link that is down
                        // (told before finish may start the next attempt).
                        if (c->fd >= 0) report(false, *c);
                        finish(c);
                        c->finished = true;  // last: a joiner may be waiting for the link's lock held above
                      }),
                      c});
}

void server_link::restart_after(const std::shared_ptr<connection>& failed) {
  std::lock_guard lock(mutex_);
  if (stopping_ || current_ != failed) return;  // another send has already started a new attempt
  if (failed) failed->stop();
  current_.reset();
  if (tap_id_.empty()) return;
  start_attempt_locked();
}

void server_link::send(std::string_view message) {
  if (hooks_.may_send && !hooks_.may_send()) return;
  std::shared_ptr<connection> c;
  {
    std::lock_guard lock(mutex_);
    c = current_;
  }
  if (c) {
    // The suffix takes the hand-over lock: read it before the connection's.
    connection::outgoing out{std::string(message) + hooks_.suffix(),
                             steady::now() + std::chrono::milliseconds(settings_.send_timeout_ms)};
    std::lock_guard lock(c->mutex);
    // Still connecting: this message is lost, but the attempt goes on. Starting
    // over on every send would never let a slow connect finish.
    if (c->ph == connection::phase::connecting) return;
    if (c->ph == connection::phase::connected) {
      if (c->queued_bytes + out.bytes.size() > settings_.send_queue_bytes) {
        c->overflow = true;  // the thread gives the connection up and starts a new one
        c->poke();
        return;
      }
      // A queue that was not empty has its wake-up already: the thread takes
      // everything queued each time it writes.
      if (c->queue.empty()) c->poke();
      c->queued_bytes += out.bytes.size();
      c->queue.push_back(std::move(out));
      return;
    }
  }
  restart_after(c);
}

int server_link::write_pending(connection& c) {
  const int fd = c.fd.load();
  {
    std::lock_guard lock(c.mutex);
    if (c.overflow) return ENOBUFS;
  }
  for (;;) {
    if (!c.writing()) {
      std::lock_guard lock(c.mutex);
      if (c.overflow) return ENOBUFS;
      c.out = {};
      c.written = 0;
      if (c.queue.empty()) return 0;
      c.out = std::move(c.queue.front());
      c.queue.pop_front();
      c.queued_bytes -= c.out.bytes.size();
      // Banned while it waited: nothing goes out any more.
      if (hooks_.may_send && !hooks_.may_send()) {
        c.out = {};
        continue;
      }
    }
    const ssize_t n =
        ::send(fd, c.out.bytes.data() + c.written, c.out.bytes.size() - c.written, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;  // the rest when the socket has room
      return errno;
    }
    c.written += static_cast<std::size_t>(n);
  }
}

void server_link::ConnectToServer(const std::shared_ptr<connection>& c) {
  account_facts facts;
  std::string tap_id;
  {
    std::lock_guard lock(mutex_);
    facts = facts_;
    tap_id = tap_id_;
  }
  // An account with more ads than its sign-ins allow gets no link, silently.
  const std::int64_t ads = globe::try_parse_long(facts.gg_Cs).value_or(0);
  const std::int64_t signins = globe::try_parse_long(facts.qiandao_Cs).value_or(0);
  if (ads > settings_.ads_per_signin * signins + settings_.ads_extra) return;

  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return socket_exception(errno);
  c->fd = fd;
  if (c->stopped) return;

  const int port = settings_.port_override.value_or(protocol::port_for(facts.shijian));
  c->port = port;
  platform::log::info("duankou_int:" + std::to_string(port) + "sj:" + platform::log::shortened(facts.shijian));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  if (::inet_pton(AF_INET, settings_.server_address.c_str(), &address.sin_addr) != 1)
    return platform::log::info("SocketException: no IPv4 address: " +
                               platform::log::shortened(settings_.server_address));

  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (errno != EINPROGRESS) return socket_exception(errno);
    for (;;) {
      const auto ready = c->wait(POLLOUT, -1);
      if (!ready) return;  // stopped while connecting
      if (*ready != 0) break;
    }
    int err = 0;
    socklen_t len = sizeof err;
    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
    if (err != 0) return socket_exception(err);
  }

  // Every connection starts with its own login, carrying the last session;
  // nothing was queued before it, as sends while connecting are dropped.
  // (The suffix takes the hand-over lock: it is read before the connection's.)
  const bool may_send = !hooks_.may_send || hooks_.may_send();
  const std::string login =
      may_send ? "login|" + tap_id + "|" + std::string(protocol::client_version) + hooks_.suffix() : "";
  {
    std::lock_guard lock(c->mutex);
    if (c->stopped) return;
    if (may_send) {
      c->queue.push_front({login, steady::now() + std::chrono::milliseconds(settings_.send_timeout_ms), false});
      c->queued_bytes += login.size();
    }
    c->ph = connection::phase::connected;
  }
  report(true, *c);
  ReceiveMessage(c);
}

void server_link::ReceiveMessage(const std::shared_ptr<connection>& c) {
  protocol::frame_splitter splitter;
  std::string block(receive_block, '\0');
  const int fd = c->fd.load();
  for (;;) {
    if (const int err = write_pending(*c); err != 0) {
      if (!c->stopped) socket_exception(err);
      break;
    }
    int timeout_ms = -1;
    if (c->writing()) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(c->out.due - steady::now()).count();
      if (left <= 0) {
        socket_exception(ETIMEDOUT);
        break;
      }
      timeout_ms = static_cast<int>(left);
    }
    const auto ready = c->wait(static_cast<short>(POLLIN | (c->writing() ? POLLOUT : 0)), timeout_ms);
    if (!ready) break;  // stopped
    if ((*ready & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
    const ssize_t n = ::recv(fd, block.data(), block.size(), MSG_DONTWAIT);
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
    if (n < 0) {
      if (!c->stopped) socket_exception(errno);
      break;
    }
    if (n == 0) {
      platform::log::info("the server closed the link");
      break;
    }
    const bool kept =
        splitter.feed(std::string_view(block.data(), static_cast<std::size_t>(n)), [&](std::string_view message) {
          if (!c->stopped) hooks_.on_message(message);
        });
    if (!kept) {
      platform::log::warning("a server message passed 1 MiB without its end; closing the link");
      break;
    }
  }
  if (c->writing() && c->out.from_send) {
    std::lock_guard lock(c->mutex);
    c->lost_send = true;
  }
}

// The end of an attempt or a connection. When a message handed over for it
// never went out whole, that is a failed write: a new attempt starts at once.
void server_link::finish(const std::shared_ptr<connection>& c) {
  if (hooks_.at_end) hooks_.at_end();
  bool lost = false;
  {
    std::lock_guard lock(c->mutex);
    c->ph = connection::phase::ended;
    lost = c->lost_send || c->overflow ||
           std::any_of(c->queue.begin(), c->queue.end(), [](const auto& o) { return o.from_send; });
    c->queue.clear();
    c->queued_bytes = 0;
  }
  c->out = {};
  c->written = 0;
  if (const int f = c->fd.load(); f >= 0) ::shutdown(f, SHUT_RDWR);
  if (lost && !c->stopped) restart_after(c);
}

void server_link::stop() {
  std::vector<worker> ending;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (worker& w : workers_) w.c->stop();
    ending.swap(workers_);
    current_.reset();
  }
  for (worker& w : ending)
    if (w.thread.joinable()) w.thread.join();
}

void server_link::report(bool up, const connection& c) {
  std::lock_guard lock(mutex_);
  // The end of the game takes the link down without a word.
  if (stopping_ || reported_up_ == up) return;
  const bool was_up = reported_up_.value_or(false);
  reported_up_ = up;
  const std::string server = platform::log::shortened(settings_.server_address) + ":" + std::to_string(c.port.load());
  if (up) {
    platform::log::notice(platform::log::level::info, "linked to the game server at " + server);
  } else {
    platform::log::notice(platform::log::level::info,
                          (was_up ? "lost the link to the game server at " : "no game server answers at ") + server +
                              "; the game plays offline and tries again now and then");
  }
}

server_link::state server_link::current() const {
  std::lock_guard lock(mutex_);
  if (!current_) return attempts_ == 0 ? state::no_link : state::down;
  if (current_->stopped) return state::down;
  std::lock_guard own(current_->mutex);
  switch (current_->ph) {
    case connection::phase::connecting:
      return state::connecting;
    case connection::phase::connected:
      return state::connected;
    case connection::phase::ended:
      break;
  }
  return state::down;
}

int server_link::attempts() const {
  std::lock_guard lock(mutex_);
  return attempts_;
}

}  // namespace online
