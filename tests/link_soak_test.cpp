// A hundred links at once against one scripted server on loopback: every
// message arrives once, in order, both ways, and no thread is left behind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "online/link.h"
#include "online/protocol.h"
#include "platform/log.h"
#include "support/fake_server.h"

namespace {

std::size_t threads_of_this_process() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

struct client {
  std::mutex mutex;
  std::vector<std::string> received;
  std::unique_ptr<online::server_link> link;
};

TEST(link_soak, a_hundred_links_lose_and_duplicate_nothing) {
  constexpr int clients = 100, messages = 20;
  // The terminal's writer is the process's own, there for good once a line is
  // logged; counted before, so only threads of the links are looked for.
  platform::log::info("a hundred links");
  const std::size_t threads_before = threads_of_this_process();
  {
    fake_server server;
    server.on("m", [](const fake_server::message& m) { return "e|" + m.text.substr(2) + ";"; });

    std::vector<client> all(clients);
    for (int i = 0; i < clients; ++i) {
      client& c = all[static_cast<std::size_t>(i)];
      online::server_link::hooks h;
      h.on_message = [&c](std::string_view m) {
        std::lock_guard lock(c.mutex);
        c.received.emplace_back(m);
      };
      h.suffix = [i] { return online::protocol::with_suffix("", i, "s"); };
      c.link = std::make_unique<online::server_link>(
          online::link_settings{.server_address = "127.0.0.1", .port_override = server.port()}, std::move(h));
      c.link->set_identity("c" + std::to_string(i));
      c.link->start();
    }
    ASSERT_TRUE(server.wait_for_messages(clients, std::chrono::seconds(20)));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (client& c : all)
      while (c.link->current() != online::server_link::state::connected && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    for (int k = 0; k < messages; ++k)
      for (int i = 0; i < clients; ++i)
        all[static_cast<std::size_t>(i)].link->send("m|" + std::to_string(i) + "|" + std::to_string(k));
    ASSERT_TRUE(server.wait_for_messages(clients + clients * messages, std::chrono::seconds(20)));

    // On the server: from each client its login, then its messages once each, in order.
    std::vector<std::vector<std::string>> by_client(clients);
    for (const auto& m : server.messages()) by_client.at(std::stoul(m.login_id)).push_back(m.text);
    for (int i = 0; i < clients; ++i) {
      const auto& got = by_client[static_cast<std::size_t>(i)];
      ASSERT_EQ(got.size(), 1u + messages) << i;
      EXPECT_EQ(got[0], "login|c" + std::to_string(i) + "|1.2");
      for (int k = 0; k < messages; ++k) EXPECT_EQ(got[1 + k], "m|" + std::to_string(i) + "|" + std::to_string(k));
    }
    // On the clients: every echo once, in order.
    for (int i = 0; i < clients; ++i) {
      client& c = all[static_cast<std::size_t>(i)];
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      for (;;) {
        {
          std::lock_guard lock(c.mutex);
          if (c.received.size() >= messages || std::chrono::steady_clock::now() > until) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      std::lock_guard lock(c.mutex);
      ASSERT_EQ(c.received.size(), static_cast<std::size_t>(messages)) << i;
      for (int k = 0; k < messages; ++k)
        EXPECT_EQ(c.received[static_cast<std::size_t>(k)], "e|" + std::to_string(i) + "|" + std::to_string(k));
    }
    for (client& c : all) c.link.reset();
  }
  EXPECT_EQ(threads_of_this_process(), threads_before);
}

}  // namespace
