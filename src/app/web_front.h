// The page through which a person plays: a small HTTP server on loopback that
// serves the page, the visible scene (long polling) and takes taps and typed
// text. Every request that touches the game runs on the main thread through
// engine::post, and waits for it without holding a thread; the API answers only
// requests that carry the start-up token.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/long_poll.h"
#include "app/main_thread_calls.h"
#include "app/page_address.h"
#include "app/page_server.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace app {

struct web_options {
  std::string listen = "127.0.0.1";
  int port = 8080;  // 0: any free port
};

class web_front {
 public:
  web_front(platform::engine& engine, platform::scene& scene, web_options options);
  ~web_front();
  web_front(const web_front&) = delete;
  web_front& operator=(const web_front&) = delete;

  // Binds and starts serving; false with a reason when the address is taken.
  bool start(std::string& error);
  // Tells every open page at once that the game has ended, then stops serving.
  void stop();

  int port() const { return server_.port(); }
  const std::string& token() const { return token_; }
  // The address to open, token included.
  std::string address() const;

 private:
  // The routes (page_routes.cpp).
  std::optional<page_answer> check_head(const page_request& request, header_list& headers);
  std::optional<page_answer> route(const page_request& request);
  std::optional<page_answer> scene(const page_request& request);
  std::optional<page_answer> tap(const page_request& request);
  std::optional<page_answer> type(const page_request& request);

  platform::engine& engine_;
  platform::scene& scene_;
  web_options options_;
  std::string token_;
  std::shared_ptr<main_thread_calls> calls_;
  std::shared_ptr<long_poll> poll_;
  own_hosts hosts_;
  page_server server_;
  bool stopped_ = false;
};

}  // namespace app
