// The scripted loopback server: one poll() loop on its own thread over the
// listening socket, every accepted connection and a wake-up pipe. Whatever a
// test asks for that touches a socket runs as a task on that thread, so sockets
// are opened and closed by one thread only.
#include "support/fake_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

// Room for many clients connecting at once; a small queue would drop their SYNs.
constexpr int normal_backlog = 128;
// While connects stall, a queue this short is filled by a couple of connections.
constexpr int stall_backlog = 1;
// Upper limit on filling the queue; start_stall normally ends earlier, at the first connect that
// does not complete.
constexpr int max_dummies = 16;
// A connect to loopback completes at once; one still pending after this has had its SYN dropped.
constexpr int dummy_wait_ms = 200;

// Reads errno, so it has to be called before any other call that may change it.
std::string error_text(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Gives the remote port when peer is true, otherwise the local one, in host byte order; 0 when the
// socket cannot be queried. A dummy's local port seen at connect equals the peer port seen at
// accept, which is how accept_all recognises it.
std::uint16_t port_of(int fd, bool peer) {
  sockaddr_in addr{};
  socklen_t len = sizeof addr;
  const int rc = peer ? ::getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &len)
                      : ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  return rc == 0 ? ntohs(addr.sin_port) : 0;
}

// Writes all bytes, blocking; false when the connection is gone.
bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a closed
    // connection into an error instead of a SIGPIPE that would end the test process.
    const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// One leading minus is allowed, and at least one digit is required: "-1" and "42" pass, "-" and ""
// do not.
bool is_decimal(std::string_view s) {
  if (!s.empty() && s.front() == '-') s.remove_prefix(1);
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Splits the session suffix "|" id "[" password off a client message.
fake_server::message parse(std::string_view piece, int connection) {
  // Starts as the whole piece with empty id and password, which is what each early return hands
  // back. For "login|abc|1.2|-1[pw" the last bar splits off "-1[pw", giving text "login|abc|1.2",
  // login_id "-1" and mima "pw".
  fake_server::message m{std::string(piece), "", "", connection};
  const auto bar = piece.rfind('|');
  if (bar == std::string_view::npos) return m;
  const auto open = piece.find('[', bar + 1);
  if (open == std::string_view::npos) return m;
  const std::string_view id = piece.substr(bar + 1, open - bar - 1);
  if (!is_decimal(id)) return m;
  m.text = std::string(piece.substr(0, bar));
  m.login_id = std::string(id);
  m.mima = std::string(piece.substr(open + 1));
  return m;
}

}  // namespace

sockaddr_in fake_server::loopback(int port) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return addr;
}

// Without a bar, find gives npos and substr returns the whole text.
std::string fake_server::message::keyword() const { return text.substr(0, text.find('|')); }

fake_server::fake_server() {
  int pipe_fds[2];
  // Non-blocking at both ends: wake() must not hang on a full pipe, and the loop that drains the
  // pipe in run() must end once it is empty.
  if (::pipe2(pipe_fds, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error(error_text("fake_server pipe"));
  wake_read_ = pipe_fds[0];
  wake_write_ = pipe_fds[1];
  // The listener is opened before the thread starts, so port() is valid as soon as the constructor
  // returns. The destructor does not run for a constructor that throws, so the pipe is closed
  // here.
  try {
    open_listener();
  } catch (...) {
    ::close(wake_read_);
    ::close(wake_write_);
    throw;
  }
  thread_ = std::thread(&fake_server::run, this);
}

// The flag is set before the wake-up so that the loop sees it on its next round. The pipe is
// closed only after the join, because the thread reads from it until then.
fake_server::~fake_server() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  wake();
  thread_.join();
  ::close(wake_read_);
  ::close(wake_write_);
}

void fake_server::on(const std::string& keyword, reply_fn reply) {
  std::lock_guard lock(mutex_);
  replies_[keyword] = std::move(reply);
}

// The lambda keeps its own copy of the bytes, as it outlives this call.
void fake_server::on(const std::string& keyword, const std::string& bytes) {
  on(keyword, [bytes](const message&) { return bytes; });
}

std::vector<fake_server::message> fake_server::messages() const {
  std::lock_guard lock(mutex_);
  return messages_;
}

std::vector<std::string> fake_server::texts() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  out.reserve(messages_.size());
  for (const auto& m : messages_) out.push_back(m.text);
  return out;
}

bool fake_server::wait_for_messages(std::size_t n, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return messages_.size() >= n; });
}

bool fake_server::wait_for(const std::string& keyword, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] {
    return std::any_of(messages_.begin(), messages_.end(), [&](const message& m) { return m.keyword() == keyword; });
  });
}

// Links stay in links_ after they close, so its size is the number accepted in all.
bool fake_server::wait_for_connections(int n, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return static_cast<int>(links_.size()) >= n; });
}

int fake_server::connections() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(links_.size());
}

// Looks at the last accepted link only, even if an older one is still open; send and close_client
// pick the newest open link instead.
bool fake_server::client_connected() const {
  std::lock_guard lock(mutex_);
  return !links_.empty() && links_.back().open();
}

bool fake_server::wait_for_disconnect(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return !links_.empty() && !links_.back().open(); });
}

void fake_server::send(std::string_view bytes) {
  // Choosing the link and writing to it happen in one task, so the link cannot be closed in
  // between.
  run_on_server([&] {
    const int i = newest_open();
    if (i >= 0) write_all(links_[static_cast<std::size_t>(i)].fd, bytes);
  });
}

void fake_server::send_split(std::string_view bytes, const std::vector<std::size_t>& cuts,
                             std::chrono::milliseconds gap) {
  // Ascending order makes the last cut the largest, so checking that one against the size covers
  // them all.
  if (!std::is_sorted(cuts.begin(), cuts.end()) || (!cuts.empty() && cuts.back() > bytes.size()))
    throw std::invalid_argument("fake_server::send_split: cuts must ascend and lie within the bytes");
  int target = -1;
  // The target is chosen once, so the pieces stay on one connection even if a newer client
  // connects during a pause.
  run_on_server([&] { target = newest_open(); });
  if (target < 0) return;
  const auto index = static_cast<std::size_t>(target);
  std::size_t from = 0;
  for (std::size_t k = 0; k <= cuts.size(); ++k) {
    const std::size_t to = k < cuts.size() ? cuts[k] : bytes.size();
    // A cut at 0, a repeated cut or one at the end gives an empty piece, which is skipped without
    // a pause. "abcdef" with cuts 2, 2, 5 goes out as "ab", "cde", "f".
    if (to == from) continue;
    if (from > 0) std::this_thread::sleep_for(gap);
    const std::string_view piece = bytes.substr(from, to - from);
    // Each piece is a task of its own, so the loop serves other sockets during the gaps. Called
    // from a reply, the tasks run in place and the pauses hold up the whole loop.
    run_on_server([&] {
      if (links_[index].open()) write_all(links_[index].fd, piece);
    });
    from = to;
  }
}

void fake_server::close_client() {
  run_on_server([&] {
    const int i = newest_open();
    if (i >= 0) close_link(static_cast<std::size_t>(i), false);
  });
}

void fake_server::refuse(bool on) {
  // The exception is caught on the server thread, where leaving the thread function would
  // terminate the process, and its text is rethrown to the caller.
  std::string error;
  run_on_server([&] {
    refusing_ = on;
    try {
      apply_listen_state();
    } catch (const std::exception& e) {
      error = e.what();
    }
  });
  if (!error.empty()) throw std::runtime_error(error);
}

void fake_server::stall_connects(bool on) {
  run_on_server([&] {
    stalling_ = on;
    apply_listen_state();
  });
}

void fake_server::stall_reads(bool on) {
  run_on_server([&] { stall_reads_ = on; });
}

void fake_server::trickle_reads(std::size_t bytes, std::chrono::milliseconds every) {
  run_on_server([&] {
    trickle_bytes_ = bytes;
    trickle_every_ = every;
    // The first slow read is due a full interval from now, not at once.
    next_trickle_ = std::chrono::steady_clock::now() + every;
  });
}

// The result is used as poll's time-out, where -1 waits without limit. Rounding up keeps 0 for a
// read that is really due: 0.4 ms left gives 1, not 0.
int fake_server::trickle_wait_ms() const {
  if (trickle_bytes_ == 0 || stall_reads_) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(next_trickle_ - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<std::int64_t>(0, left.count()));
}

void fake_server::run_on_server(std::function<void()> task) {
  std::unique_lock lock(mutex_);
  // A reply calling in from the server thread would wait for itself, so its task runs in place.
  // The lock is released first because tasks such as close_client take it.
  if (std::this_thread::get_id() == server_id_) {
    lock.unlock();
    task();
    return;
  }
  // Tasks run in posting order, so the third one posted is finished once tasks_done_ reaches 3.
  const std::uint64_t ticket = ++tasks_posted_;
  tasks_.push_back(std::move(task));
  lock.unlock();
  wake();
  lock.lock();
  changed_.wait(lock, [&] { return tasks_done_ >= ticket || stopping_; });
}

void fake_server::wake() {
  const char byte = 1;
  // A full pipe already holds a wake-up.
  [[maybe_unused]] const ssize_t n = ::write(wake_write_, &byte, 1);
}

void fake_server::run() {
  {
    // Set before the first task or reply can run, since run_on_server compares against it.
    std::lock_guard lock(mutex_);
    server_id_ = std::this_thread::get_id();
  }
  constexpr int wake_slot = -1;
  constexpr int listen_slot = -2;
  std::vector<pollfd> fds;
  std::vector<int> slots;  // what each pollfd is: a link index, or one of the two above
  for (;;) {
    std::deque<std::function<void()>> tasks;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      // The queue is emptied under the lock and run without it, as tasks lock the mutex
      // themselves. They run before the poll set is built, so poll already sees the sockets they
      // opened or closed.
      tasks.swap(tasks_);
    }
    for (auto& task : tasks) {
      task();
      {
        std::lock_guard lock(mutex_);
        ++tasks_done_;
      }
      changed_.notify_all();
    }

    fds.clear();
    slots.clear();
    fds.push_back({wake_read_, POLLIN, 0});
    slots.push_back(wake_slot);
    // During a stall the waiting dummies keep the listening socket readable; polling it would make
    // the loop spin.
    if (listen_fd_ != -1 && !stall_applied_) {
      fds.push_back({listen_fd_, POLLIN, 0});
      slots.push_back(listen_slot);
    }
    for (std::size_t i = 0; i < links_.size(); ++i) {
      const link& l = links_[i];
      // A close stays signalled on every poll, so a link whose close has been noted is left out
      // while reads are held.
      if (l.fd == -1 || (holding_reads() && l.peer_closed)) continue;
      // While reads are held, unread data must not wake the loop; only the peer's close is asked
      // for.
      fds.push_back({l.fd, static_cast<short>(holding_reads() ? POLLRDHUP : POLLIN), 0});
      slots.push_back(static_cast<int>(i));
    }
    if (::poll(fds.data(), fds.size(), trickle_wait_ms()) < 0) {
      if (errno == EINTR) continue;
      break;
    }

    bool accept_now = false;
    for (std::size_t k = 0; k < fds.size(); ++k) {
      if (fds[k].revents == 0) continue;
      if (slots[k] == wake_slot) {
        char buf[64];
        // Empties the pipe, so that many wake-ups cost a single round.
        while (::read(wake_read_, buf, sizeof buf) > 0) {
        }
      } else if (slots[k] == listen_slot) {
        accept_now = true;
      } else {
        const auto i = static_cast<std::size_t>(slots[k]);
        if (links_[i].fd != fds[k].fd) continue;  // closed by a reply in this round
        // Asked anew for each link, because a reply handled earlier in this round may have stalled
        // or resumed reads.
        if (!holding_reads()) {
          if (fds[k].revents & (POLLIN | POLLHUP | POLLERR)) read_from(i);
        } else if (fds[k].revents & (POLLRDHUP | POLLHUP | POLLERR)) {
          {
            std::lock_guard lock(mutex_);
            links_[i].peer_closed = true;
          }
          changed_.notify_all();
        }
      }
    }
    if (trickle_wait_ms() == 0) {
      // Counted from now rather than from the missed due time, so a late round is not followed by
      // a burst of reads.
      next_trickle_ = std::chrono::steady_clock::now() + trickle_every_;
      for (std::size_t i = 0; i < links_.size(); ++i)
        if (links_[i].fd != -1) read_from(i, trickle_bytes_);
    }
    // After the links: a reply may have stopped or stalled the listening socket.
    if (accept_now && listen_fd_ != -1 && !stall_applied_) accept_all();
  }

  for (std::size_t i = 0; i < links_.size(); ++i)
    if (links_[i].fd != -1) close_link(i, false);
  for (int fd : dummies_) ::close(fd);
  dummies_.clear();
  if (listen_fd_ != -1) ::close(listen_fd_);
  listen_fd_ = -1;
  {
    std::lock_guard lock(mutex_);
    // Releases callers still waiting in run_on_server, also when the loop ended on a poll error
    // and stopping_ was never set.
    tasks_done_ = tasks_posted_;
  }
  changed_.notify_all();
}

void fake_server::accept_all() {
  for (;;) {
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      // A connection that was aborted while queued must not hide the ones behind it.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // EAGAIN: the queue is empty
    }
    if (dummy_ports_.count(port_of(fd, true)) != 0) {
      ::close(fd);
      continue;
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);  // each write goes out as it is
    {
      std::lock_guard lock(mutex_);
      link l;
      l.fd = fd;
      // Links are never removed, so number is always index + 1 and an index stays valid for the
      // server's life.
      l.number = static_cast<int>(links_.size()) + 1;
      links_.push_back(std::move(l));
    }
    changed_.notify_all();
  }
}

void fake_server::read_from(std::size_t index, std::size_t most) {
  char buf[65536];
  // One read per call; what is left keeps the socket readable for the next poll. MSG_DONTWAIT
  // matters because accepted sockets are blocking and trickle reads come without a readiness
  // check.
  const ssize_t n = ::recv(links_[index].fd, buf, std::min(most, sizeof buf), MSG_DONTWAIT);
  if (n < 0) {
    // Errors such as a reset count as a close by the peer; the three excepted ones only mean that
    // nothing could be read now.
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) close_link(index, true);
    return;
  }
  if (n == 0) {
    close_link(index, true);
    return;
  }
  // Joins the unfinished piece of the previous read: a tail "log" and new bytes "in|a|3[x;pi" give
  // the piece "login|a|3[x" and the new tail "pi". Empty pieces, as in ";;", are skipped.
  std::string data = std::move(links_[index].tail);
  data.append(buf, static_cast<std::size_t>(n));
  std::size_t start = 0;
  for (std::size_t end; (end = data.find(';', start)) != std::string::npos; start = end + 1) {
    if (end > start) handle_piece(index, std::string_view(data).substr(start, end - start));
    // close_link has cleared the tail; going on would handle the remaining pieces and store a tail
    // for a dead link.
    if (links_[index].fd == -1) return;  // a reply closed it
  }
  links_[index].tail = data.substr(start);
}

void fake_server::handle_piece(std::size_t index, std::string_view piece) {
  message m = parse(piece, links_[index].number);
  reply_fn reply;
  {
    // The message is recorded before the reply runs, so a reply finds it in messages(). The script
    // is copied out because it must run without the lock: it may call functions that take it.
    std::lock_guard lock(mutex_);
    messages_.push_back(m);
    if (const auto it = replies_.find(m.keyword()); it != replies_.end()) reply = it->second;
  }
  changed_.notify_all();
  if (!reply) return;
  const std::string bytes = reply(m);
  // The reply itself may have closed the link, so the descriptor is looked up again.
  if (!bytes.empty() && links_[index].fd != -1) write_all(links_[index].fd, bytes);
}

void fake_server::close_link(std::size_t index, bool by_peer) {
  const int fd = links_[index].fd;
  {
    // Marked closed under the lock, because other threads call open() on the link; the descriptor
    // was saved above for the calls below.
    std::lock_guard lock(mutex_);
    links_[index].fd = -1;
    links_[index].tail.clear();
  }
  changed_.notify_all();
  if (!by_peer) ::shutdown(fd, SHUT_RDWR);  // the client reads the end even with bytes unread here
  ::close(fd);
}

int fake_server::newest_open() const {
  // The decrement sits in the condition, so the unsigned index stops at 0 without wrapping.
  for (std::size_t i = links_.size(); i-- > 0;)
    if (links_[i].open()) return static_cast<int>(i);
  return -1;
}

void fake_server::apply_listen_state() {
  // The stall ends first, while the listener is still open, so its queued dummies can be accepted.
  // Refusing wins over stalling: when it is lifted with stalling_ still on, the listener is
  // reopened and the stall is set up again.
  if (stall_applied_ && (!stalling_ || refusing_)) end_stall();
  if (refusing_ && listen_fd_ != -1) {
    ::close(listen_fd_);
    listen_fd_ = -1;
  }
  if (!refusing_ && listen_fd_ == -1) open_listener();
  if (stalling_ && !refusing_ && !stall_applied_) start_stall();
}

void fake_server::open_listener() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error(error_text("fake_server socket"));
  const int one = 1;
  // port_ is 0 the first time, so the kernel picks a port; later calls bind that same one again.
  // SO_REUSEADDR lets this succeed while earlier connections on the port linger.
  const sockaddr_in addr = loopback(port_);
  if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0 ||
      ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, normal_backlog) != 0) {
    // Taken before the close, which could overwrite errno.
    const std::string error = error_text("fake_server listen");
    ::close(fd);
    throw std::runtime_error(error);
  }
  port_ = port_of(fd, false);
  listen_fd_ = fd;
}

void fake_server::start_stall() {
  // Set first, so that run() stops polling and accepting and the dummies stay queued.
  stall_applied_ = true;
  ::listen(listen_fd_, stall_backlog);
  const sockaddr_in addr = loopback(port_);
  for (int k = 0; k < max_dummies; ++k) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    bool done = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    if (!done && errno == EINPROGRESS) {
      pollfd p{fd, POLLOUT, 0};
      int error = 0;
      socklen_t len = sizeof error;
      // A failed connect also makes the socket writable, so SO_ERROR must be 0 as well before the
      // dummy counts as queued.
      done =
          ::poll(&p, 1, dummy_wait_ms) == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0;
    }
    if (!done) {
      ::close(fd);  // its SYN was dropped: the queue is full
      return;
    }
    dummy_ports_.insert(port_of(fd, false));
    // Kept open until end_stall, which closes it after accept_all has taken its other end out of
    // the queue.
    dummies_.push_back(fd);
  }
}

void fake_server::end_stall() {
  stall_applied_ = false;
  if (listen_fd_ != -1) {
    ::listen(listen_fd_, normal_backlog);
    // Needs dummy_ports_ still filled, otherwise the dummies would be recorded as clients; the set
    // is cleared only afterwards.
    accept_all();  // takes the dummies out of the queue (and any client that got in before the stall)
  }
  for (int fd : dummies_) ::close(fd);
  dummies_.clear();
  dummy_ports_.clear();
}
