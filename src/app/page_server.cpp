// The page's connections on libmicrohttpd: the head's bounds, the body's, the
// routes called in the library's thread, and the requests that wait suspended.
#include "app/page_server.h"

#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <unordered_set>

namespace app {

// One request, from its request line until the library is done with it.
namespace page_detail {
// The library's callbacks and the routes run in its one thread, while answers may come from any
// other. An exchange belongs to that thread alone; what both sides touch lives in held and core,
// under core's mutexes.
struct held;

struct exchange {
  // Moves one way, head to body to waiting, because the library calls access again for the same
  // request: once with the head, then for each piece of the body, then with none left, and once
  // more after a resume.
  enum class stage { head, body, waiting };
  stage at = stage::head;
  std::size_t uri_bytes = 0;  // the request line's target, as sent
  std::string body;
  bool body_too_large = false;
  header_list headers;  // added to every answer
  // Set by page_request::wait. This share keeps the held request alive while core's waiting set
  // points at it, even if the route's caller drops its own.
  std::shared_ptr<held> waits;
};

// A request that waits for its answer, its connection suspended.
struct held final : later_answer {
  held(std::weak_ptr<core> server, MHD_Connection* connection, page_answer if_ended)
      : server(std::move(server)), connection(connection), if_ended(std::move(if_ended)) {}
  void give(page_answer answer) override;

  // Weak, so that an answer still owed by other code does not keep the server alive; give then
  // finds it gone and leaves the connection pointer alone.
  const std::weak_ptr<core> server;
  MHD_Connection* const connection;
  const page_answer if_ended;
  std::optional<page_answer> answer;  // under the server's mutex
  std::atomic<bool> answered{false};  // read when the request is over
};

struct core : std::enable_shared_from_this<core> {
  // Gives a held request its answer and resumes its connection, once; under mutex.
  void answer_locked(held& h, page_answer a) {
    // The first answer wins. A later one must stop here, as the connection may already be finished
    // and freed.
    if (h.answer) return;
    h.answer = std::move(a);
    h.answered = true;
    waiting.erase(&h);
    {
      // Counted before the resume: the library's thread may finish the request right after it, and
      // written would then take one from a count of zero. The order of locks is mutex, then
      // written_mutex.
      std::lock_guard count(written_mutex);
      ++unwritten;
    }
    MHD_resume_connection(h.connection);
  }
  void hold(const std::shared_ptr<held>& h) {
    std::lock_guard lock(mutex);
    waiting.insert(h.get());
    // A request held after stop has emptied the waiting set would otherwise stay suspended with
    // nobody to resume it.
    if (closing) answer_locked(*h, h->if_ended);
  }
  // Called once for each held request that was answered, when the library is done with it, whether
  // the answer went out or the connection broke; stop waits for the count to reach zero.
  void written() {
    {
      std::lock_guard count(written_mutex);
      --unwritten;
    }
    all_written.notify_all();
  }

  MHD_Result access(MHD_Connection* c, const char* url, const char* method, const char* version, const char* upload,
                    std::size_t* upload_size, exchange& e);
  MHD_Result at_head(MHD_Connection* c, const char* url, const char* method, const char* version, exchange& e);
  MHD_Result send(MHD_Connection* c, const page_answer& a, const exchange& e);

  page_server_options options;
  page_routes routes;
  MHD_Daemon* daemon = nullptr;
  int port = 0;

  std::mutex mutex;
  bool closing = false;               // under mutex
  std::unordered_set<held*> waiting;  // held and not answered yet; under mutex
  std::mutex written_mutex;
  std::condition_variable all_written;
  std::size_t unwritten = 0;  // answers given to held requests, not written yet; under written_mutex
};

}  // namespace page_detail

using page_detail::exchange;
using page_detail::held;

// Defined here because exchange is only declared in the header, where the constructor needs its
// body.
const std::string& page_request::body_of(const exchange& at) { return at.body; }

void page_detail::held::give(page_answer a) {
  const auto s = server.lock();
  if (!s) return;
  std::lock_guard lock(s->mutex);
  s->answer_locked(*this, std::move(a));
}

std::optional<std::string> page_request::header(const char* name) const {
  const char* v = MHD_lookup_connection_value(connection_, MHD_HEADER_KIND, name);
  if (!v) return std::nullopt;
  return std::string(v);
}

std::size_t page_request::header_count(std::string_view name) const {
  struct count {
    std::string_view name;
    std::size_t n = 0;
  } counted{name};
  MHD_get_connection_values_n(
      connection_, MHD_HEADER_KIND,
      [](void* cls, MHD_ValueKind, const char* key, std::size_t key_size, const char*, std::size_t) {
        auto& c = *static_cast<count*>(cls);
        // The sizes are compared first, since strncasecmp looks at key_size bytes only. Two Host
        // lines count as 2, which check_head refuses.
        if (key_size == c.name.size() && ::strncasecmp(key, c.name.data(), key_size) == 0) ++c.n;
        return MHD_YES;
      },
      &counted);
  return counted.n;
}

std::string page_request::query(const char* name) const {
  const char* v = MHD_lookup_connection_value(connection_, MHD_GET_ARGUMENT_KIND, name);
  // A parameter that is absent and one without a value, as in "?page", both come back empty.
  return v ? std::string(v) : std::string();
}

std::shared_ptr<later_answer> page_request::wait(page_answer if_ended) const {
  auto h = std::make_shared<held>(server_.weak_from_this(), connection_, std::move(if_ended));
  // Suspended before anyone can answer it: an answer resumes a suspended connection.
  MHD_suspend_connection(connection_);
  at_.waits = h;
  server_.hold(h);
  return h;
}

namespace {

// The head's size as sent: the request line, each header line and the blank line that ends them.
struct head_size {
  std::size_t bytes = 0;
  std::size_t headers = 0;
};
head_size measure_head(MHD_Connection* c, const char* method, const char* version, std::size_t uri_bytes) {
  // Counts the separators too: "GET", a target of 10 bytes and "HTTP/1.1" make 3+1+10+1+8, then 2
  // for the line's end and 2 for the blank line, 27 in all. A header "Host: a" adds 4+2+1+2, so
  // 36.
  head_size size{std::strlen(method) + 1 + uri_bytes + 1 + std::strlen(version) + 2 + 2, 0};
  MHD_get_connection_values_n(
      c, MHD_HEADER_KIND,
      [](void* cls, MHD_ValueKind, const char*, std::size_t key_size, const char*, std::size_t value_size) {
        auto& s = *static_cast<head_size*>(cls);
        s.bytes += key_size + 2 + value_size + 2;
        ++s.headers;
        return MHD_YES;
      },
      &size);
  return size;
}

std::optional<std::size_t> content_length(MHD_Connection* c) {
  const char* v = MHD_lookup_connection_value(c, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
  if (!v) return std::nullopt;
  std::size_t n = 0;
  const char* end = v + std::strlen(v);
  // Text after the digits, as in "12x", gives no length; the body is then bounded only by the
  // count kept in access.
  if (std::from_chars(v, end, n).ptr != end) return std::nullopt;
  return n;
}

// Runs before the headers are read and sees the target undecoded, query included, which the url
// given to access no longer has. The returned exchange becomes the request's context, and
// on_completed deletes it.
void* on_request_line(void*, const char* uri, MHD_Connection*) {
  auto* e = new exchange;
  e->uri_bytes = std::strlen(uri);
  return e;
}

void on_completed(void* cls, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
  auto* e = static_cast<exchange*>(*context);
  // Only answered held requests were counted in answer_locked, so only they are taken off. This
  // must come before the delete, which drops the exchange's share of the held request.
  if (e && e->waits && e->waits->answered) static_cast<page_detail::core*>(cls)->written();
  delete e;
  *context = nullptr;
}

MHD_Result on_access(void* cls, MHD_Connection* c, const char* url, const char* method, const char* version,
                     const char* upload, std::size_t* upload_size, void** context) {
  if (!*context) *context = new exchange;  // the request line's callback always comes first
  return static_cast<page_detail::core*>(cls)->access(c, url, method, version, upload, upload_size,
                                                      *static_cast<exchange*>(*context));
}
}  // namespace

MHD_Result page_detail::core::send(MHD_Connection* c, const page_answer& a, const exchange& e) {
  const std::string_view body = a.lasting_body.empty() ? std::string_view(a.body) : a.lasting_body;
  // A lasting body is sent from where it lies. Any other is copied, because the page_answer is
  // gone before the library has written it.
  MHD_Response* r =
      MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()),
                                      a.lasting_body.empty() ? MHD_RESPMEM_MUST_COPY : MHD_RESPMEM_PERSISTENT);
  if (!r) return MHD_NO;
  const header_list* lists[] = {&options.every_answer, &e.headers, &a.headers};
  for (const header_list* list : lists)
    for (const auto& [name, value] : *list) MHD_add_response_header(r, name.c_str(), value.c_str());
  if (!a.type.empty()) MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, a.type.c_str());
  const MHD_Result queued = MHD_queue_response(c, static_cast<unsigned>(a.status), r);
  // Drops only our reference; a queued response keeps its own until it is sent.
  MHD_destroy_response(r);
  return queued;
}

MHD_Result page_detail::core::at_head(MHD_Connection* c, const char* url, const char* method, const char* version,
                                      exchange& e) {
  // The library bounds the head by the connection's memory; within that, the bounds are ours.
  const head_size size = measure_head(c, method, version, e.uri_bytes);
  if (size.bytes > options.head_bytes || size.headers > options.most_headers)
    return send(c, {.status = 431, .headers = {{"Connection", "close"}}}, e);
  const page_request request(*this, c, e, method, url);
  // Headers the route added before refusing go out with the refusal, such as the no-store of a
  // wrong token's 403.
  if (auto refusal = routes.head(request, e.headers)) return send(c, *refusal, e);
  // Refuses a declared length before reading the body: with a bound of 4096, 5000 stops here and
  // 4096 goes on. A chunked body declares none and is bounded in access.
  if (const auto length = content_length(c); length && *length > options.body_bytes)
    return send(c, {.status = 413, .headers = {{"Connection", "close"}}}, e);
  e.at = exchange::stage::body;
  return MHD_YES;
}

MHD_Result page_detail::core::access(MHD_Connection* c, const char* url, const char* method, const char* version,
                                     const char* upload, std::size_t* upload_size, exchange& e) {
  switch (e.at) {
    case exchange::stage::head:
      return at_head(c, url, method, version, e);
    case exchange::stage::body: {
      if (*upload_size != 0) {
        // With 4000 bytes kept and 200 arriving, 4200 passes 4096: the piece is dropped and the
        // flag stays set, so no later, smaller piece is appended. The size is still zeroed to tell
        // the library the piece was taken, and the 413 follows at the body's end.
        if (e.body.size() + *upload_size > options.body_bytes) e.body_too_large = true;
        if (!e.body_too_large) e.body.append(upload, *upload_size);
        *upload_size = 0;
        return MHD_YES;
      }
      if (e.body_too_large) return send(c, {.status = 413, .headers = {{"Connection", "close"}}}, e);
      const page_request request(*this, c, e, method, url);
      if (auto answer = routes.request(request)) return send(c, *answer, e);
      // No answer and no wait would leave nothing to send, ever.
      if (!e.waits) return send(c, {.status = 500}, e);
      // An answer may already have come from another thread, but the library calls access again
      // only in this thread, after this return, so it finds the new stage.
      e.at = exchange::stage::waiting;
      return MHD_YES;
    }
    case exchange::stage::waiting:
      break;
  }
  // Resumed: its answer was given.
  std::optional<page_answer> answer;
  {
    std::lock_guard lock(mutex);
    // Copied out so that the response is built and queued without the mutex.
    answer = e.waits->answer;
  }
  return answer ? send(c, *answer, e) : MHD_NO;
}

page_server::page_server() : core_(std::make_shared<page_detail::core>()) {}

page_server::~page_server() { stop(std::chrono::milliseconds(0)); }

int page_server::port() const { return core_->port; }

bool page_server::start(const page_server_options& options, page_routes routes, std::string& error) {
  core_->options = options;
  core_->routes = std::move(routes);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE;
  addrinfo* found = nullptr;
  const std::string port_text = std::to_string(options.port);
  // A name that does not resolve leaves the list empty and ends in the same error as a failed
  // bind.
  if (::getaddrinfo(options.listen.c_str(), port_text.c_str(), &hints, &found) != 0) found = nullptr;
  // The request's head in the connection's memory, with room for the library's records of its
  // headers and for the answer's head; a head that does not fit gets 431 (414 for a request line alone).
  const std::size_t memory = options.head_bytes + 16 * 1024;
  for (const addrinfo* a = found; a && !core_->daemon; a = a->ai_next) {
    const unsigned v6 = a->ai_family == AF_INET6 ? MHD_USE_IPv6 : 0;
    // Callbacks may run before this returns, so options and routes are already set. The option
    // values are variadic: memory must stay a size_t, the connection limit and timeout unsigned.
    core_->daemon = MHD_start_daemon(
        MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | v6, static_cast<std::uint16_t>(options.port),
        nullptr, nullptr, &on_access, core_.get(), MHD_OPTION_SOCK_ADDR, a->ai_addr, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
        memory, MHD_OPTION_CONNECTION_LIMIT, options.connections, MHD_OPTION_CONNECTION_TIMEOUT, options.idle_seconds,
        MHD_OPTION_URI_LOG_CALLBACK, &on_request_line, core_.get(), MHD_OPTION_NOTIFY_COMPLETED, &on_completed,
        core_.get(), MHD_OPTION_END);
  }
  if (found) ::freeaddrinfo(found);
  if (!core_->daemon) {
    error = "cannot listen on " + options.listen + ":" + std::to_string(options.port) +
            " (address in use or not on this machine)";
    return false;
  }
  // Asked back from the library, because port 0 lets the system choose.
  core_->port = MHD_get_daemon_info(core_->daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
  return true;
}

void page_server::stop(std::chrono::milliseconds for_answers) {
  if (!core_->daemon) return;
  {
    std::lock_guard lock(core_->mutex);
    core_->closing = true;
    // A copy, since answer_locked erases from waiting while this loop runs.
    const std::vector<held*> left(core_->waiting.begin(), core_->waiting.end());
    for (held* h : left) core_->answer_locked(*h, h->if_ended);
  }
  {
    std::unique_lock lock(core_->written_mutex);
    // The mutex is released by now, as the library's thread needs it in access to fetch the
    // answers. After for_answers the stop goes on with some perhaps unwritten.
    core_->all_written.wait_for(lock, for_answers, [this] { return core_->unwritten == 0; });
  }
  // No connection is suspended now: each held one was given its answer, and with it resumed.
  MHD_stop_daemon(core_->daemon);
  core_->daemon = nullptr;
}

}  // namespace app
