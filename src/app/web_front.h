// The page through which a person plays: a small HTTP server on loopback that
// serves the page, the visible scene (long polling) and takes taps and typed
// text. Every request that touches the game runs on the main thread through
// engine::post; the API answers only requests that carry the start-up token.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/engine.h"
#include "platform/scene.h"

namespace httplib {
class Server;
}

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
  void stop();

  int port() const { return port_; }
  const std::string& token() const { return token_; }
  // The address to open, token included.
  std::string address() const;

 private:
  void routes();

  platform::engine& engine_;
  platform::scene& scene_;
  web_options options_;
  std::string token_;
  int port_ = 0;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
};

}  // namespace app
