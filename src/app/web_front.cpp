// The page's server set up and stopped: its bounds, its token, and the last
// answers that tell the open pages the game has ended.
#include "app/web_front.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "platform/log.h"

namespace app {
namespace {
using namespace std::chrono_literals;

// The descriptors kept for the saves, the log and the server link: the page's connections take
// the rest. The start raises the process's limit to the most the system allows.
constexpr rlim_t kept_descriptors = 64;
// How long the quit waits for the last answers to be written.
constexpr auto final_answers_wait = 500ms;

unsigned connections_allowed() {
  rlimit fds{};
  if (::getrlimit(RLIMIT_NOFILE, &fds) != 0) return 1;
  const rlim_t limit = fds.rlim_cur == RLIM_INFINITY ? rlim_t{1} << 20 : fds.rlim_cur;
  return limit > kept_descriptors + 1 ? static_cast<unsigned>(std::min<rlim_t>(limit - kept_descriptors, 1u << 30)) : 1;
}

std::string random_token() {
  std::random_device rd;
  static constexpr char digits[] = "0123456789abcdef";
  std::string t;
  for (int i = 0; i < 32; ++i) t += digits[rd() % 16];
  return t;
}
}  // namespace

web_front::web_front(platform::engine& engine, platform::scene& scene, web_options options)
    : engine_(engine),
      scene_(scene),
      options_(std::move(options)),
      token_(random_token()),
      calls_(std::make_shared<main_thread_calls>(engine)),
      poll_(std::make_shared<long_poll>(scene, calls_)),
      hosts_(options_.listen) {}

web_front::~web_front() { stop(); }

std::string web_front::address() const {
  return "http://" + url_host(options_.listen) + ":" + std::to_string(port()) + "/?token=" + token_;
}

bool web_front::start(std::string& error) {
  page_server_options bounds{.listen = options_.listen,
                             .port = options_.port,
                             .connections = connections_allowed(),
                             .every_answer = {{"X-Content-Type-Options", "nosniff"}}};
  page_routes routes{
      .head = [this](const page_request& r, header_list& headers) { return check_head(r, headers); },
      .request = [this](const page_request& r) { return route(r); },
  };
  if (!server_.start(bounds, std::move(routes), error)) return false;
  hosts_.set_port(server_.port());
  if (!loopback_address(options_.listen))
    platform::log::notice(platform::log::level::warning,
                          "warning: the page listens on " + options_.listen +
                              ": the page, its address and its token are reachable from the network, unencrypted");
  return true;
}

void web_front::stop() {
  if (stopped_) return;
  stopped_ = true;
  poll_->end();  // the waiting polls answer that the game has ended
  server_.stop(final_answers_wait);
  calls_->stop();
}

}  // namespace app
