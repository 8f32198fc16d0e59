// The server link. One thread per connection attempt: it runs the plausibility
// test, connects, sends the login and then becomes the receive loop. A stopped
// attempt is woken through its own event descriptor and its socket is shut
// down, which ends a pending connect, read or write at once; the descriptor is
// closed only when nobody holds the connection any more, so no stale thread
// can ever touch a descriptor number that was handed out again.
#include "online/link.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

#include "online/dispatch.h"
#include "online/globe_online.h"
#include "online/protocol.h"
#include "platform/log.h"
#include "state/globe_state.h"
#include "state/number_text.h"

namespace online {

namespace {
constexpr std::size_t receive_block = 102400;

std::string error_text(int err) { return std::strerror(err); }

void socket_exception(int err) { platform::log::info("SocketException: " + error_text(err)); }
}  // namespace

struct server_link::connection {
  std::atomic<int> fd{-1};
  int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  std::atomic<bool> stopped{false};
  std::atomic<bool> connected{false};
  std::atomic<bool> finished{false};

  connection() = default;
  connection(const connection&) = delete;
  connection& operator=(const connection&) = delete;
  ~connection() {
    if (const int f = fd.load(); f >= 0) ::close(f);
    if (wake >= 0) ::close(wake);
  }

  void stop() {
    if (stopped.exchange(true)) return;
    const std::uint64_t one = 1;
    if (wake >= 0) [[maybe_unused]] const auto n = ::write(wake, &one, sizeof one);
    if (const int f = fd.load(); f >= 0) ::shutdown(f, SHUT_RDWR);
  }

  // Waits until the socket is ready for `events`; false when stopped first.
  bool wait_for(short events) const {
    pollfd fds[2] = {{fd.load(), events, 0}, {wake, POLLIN, 0}};
    for (;;) {
      if (stopped) return false;
      const int n = ::poll(fds, 2, -1);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 || fds[1].revents != 0 || stopped) return false;
      return true;
    }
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
                        c->connected = false;
                        c->finished = true;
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
  if (c && c->connected && !c->stopped) {
    const std::string bytes = std::string(message) + hooks_.suffix();
    const int err = write_on(*c, bytes);
    if (err == 0) return;
    socket_exception(err);
  } else if (c && !c->stopped && !c->finished) {
    // Still connecting: this message is lost, but the attempt goes on. Starting
    // over on every send would never let a slow connect finish.
    return;
  }
  restart_after(c);
}

int server_link::write_on(connection& c, std::string_view bytes) {
  std::lock_guard lock(send_mutex_);
  const int fd = c.fd.load();
  while (!bytes.empty()) {
    if (c.stopped) return ECONNABORTED;
    const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno == EAGAIN || errno == EWOULDBLOCK ? ETIMEDOUT : errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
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
  platform::log::info("duankou_int:" + std::to_string(port) + "sj:" + facts.shijian);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  if (::inet_pton(AF_INET, settings_.server_address.c_str(), &address.sin_addr) != 1)
    return platform::log::info("SocketException: no IPv4 address: " + settings_.server_address);

  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (errno != EINPROGRESS) return socket_exception(errno);
    if (!c->wait_for(POLLOUT)) return;  // stopped while connecting
    int err = 0;
    socklen_t len = sizeof err;
    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
    if (err != 0) return socket_exception(err);
  }
  // From here the socket blocks; a write waits at most send_timeout_ms.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  const timeval limit{settings_.send_timeout_ms / 1000, (settings_.send_timeout_ms % 1000) * 1000};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  if (c->stopped) return;

  // Every connection starts with its own login, carrying the last session.
  if (!hooks_.may_send || hooks_.may_send()) {
    const std::string login = "login|" + tap_id + "|" + std::string(protocol::client_version) + hooks_.suffix();
    if (const int err = write_on(*c, login); err != 0) return socket_exception(err);
  }
  c->connected = true;
  ReceiveMessage(c);
}

void server_link::ReceiveMessage(const std::shared_ptr<connection>& c) {
  protocol::frame_splitter splitter;
  std::string block(receive_block, '\0');
  const int fd = c->fd.load();
  for (;;) {
    if (!c->wait_for(POLLIN)) break;
    const ssize_t n = ::recv(fd, block.data(), block.size(), 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (!c->stopped) socket_exception(errno);
      break;
    }
    if (n == 0) {
      platform::log::info("the server closed the link");
      break;
    }
    const bool kept = splitter.feed(std::string_view(block.data(), static_cast<std::size_t>(n)),
                                    [&](std::string_view message) {
                                      if (!c->stopped) hooks_.on_message(message);
                                    });
    if (!kept) {
      platform::log::warning("a server message passed 1 MiB without its end; closing the link");
      break;
    }
  }
  c->connected = false;
  ::shutdown(fd, SHUT_RDWR);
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

server_link::state server_link::current() const {
  std::lock_guard lock(mutex_);
  if (!current_) return attempts_ == 0 ? state::no_link : state::down;
  if (current_->connected) return state::connected;
  if (current_->finished || current_->stopped) return state::down;
  return state::connecting;
}

int server_link::attempts() const {
  std::lock_guard lock(mutex_);
  return attempts_;
}

}  // namespace online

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
