// The page's connections, on libmicrohttpd. One thread of the library waits on
// every socket at once (epoll), so a connection that sends nothing, or a byte
// now and then, costs a descriptor and its bounded buffer, never a thread. Each
// request's head is bounded; a request whose answer must wait (for the main
// thread, or for the scene to change) holds its connection suspended, and no
// thread, until the answer is given.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct MHD_Connection;

namespace app {

using header_list = std::vector<std::pair<std::string, std::string>>;

struct page_answer {
  int status = 200;
  std::string body{};
  std::string_view lasting_body{};  // in place of body: text that outlives the server (the page's files)
  std::string type{};               // the Content-Type; none when empty
  header_list headers{};
};

// The answer to a request that waits, given once from any thread; later ones are dropped.
class later_answer {
 public:
  virtual ~later_answer() = default;
  virtual void give(page_answer answer) = 0;
};

namespace page_detail {
struct exchange;
struct core;
}  // namespace page_detail

// One request as the routes see it, once its head (and then its body) is in.
class page_request {
 public:
  std::string_view method() const { return method_; }
  std::string_view path() const { return path_; }
  // The first header of that name (in any case); nothing without one.
  std::optional<std::string> header(const char* name) const;
  std::size_t header_count(std::string_view name) const;
  // A query parameter, decoded; empty without one.
  std::string query(const char* name) const;
  const std::string& body() const { return body_; }
  // Holds the connection, suspended, until the answer is given; `if_ended` goes
  // out instead when the server stops first.
  std::shared_ptr<later_answer> wait(page_answer if_ended) const;

 private:
  friend struct page_detail::core;
  using exchange = page_detail::exchange;
  using core = page_detail::core;
  page_request(core& server, MHD_Connection* connection, exchange& at, const char* method, const char* path)
      : server_(server), connection_(connection), at_(at), method_(method), path_(path), body_(body_of(at)) {}
  static const std::string& body_of(const exchange& at);

  core& server_;
  MHD_Connection* connection_;
  exchange& at_;
  std::string_view method_, path_;
  const std::string& body_;
};

struct page_server_options {
  std::string listen = "127.0.0.1";
  int port = 0;                        // 0: any free port
  std::size_t head_bytes = 64 * 1024;  // the request line and the headers, in all
  std::size_t most_headers = 100;
  std::size_t body_bytes = 4096;
  unsigned connections = 64;   // held at once; those over wait in the system's queue
  unsigned idle_seconds = 10;  // a connection that sends nothing for so long is closed
  header_list every_answer;    // headers every answer carries, refusals of the server's own included
};

struct page_routes {
  // Once the head is in: a refusal to send at once, or nothing to go on. `headers` are added to
  // every answer to this request.
  std::function<std::optional<page_answer>(const page_request&, header_list& headers)> head;
  // With the whole body: the answer, or nothing when the request waits (page_request::wait).
  std::function<std::optional<page_answer>(const page_request&)> request;
};

class page_server {
 public:
  page_server();
  ~page_server();
  page_server(const page_server&) = delete;
  page_server& operator=(const page_server&) = delete;

  // Binds and starts serving; false with a reason when the address is taken.
  bool start(const page_server_options& options, page_routes routes, std::string& error);
  int port() const;
  // Every waiting request gets its `if_ended` answer; once those are written (or
  // `for_answers` has passed) every connection closes.
  void stop(std::chrono::milliseconds for_answers);

 private:
  std::shared_ptr<page_detail::core> core_;
};

}  // namespace app
