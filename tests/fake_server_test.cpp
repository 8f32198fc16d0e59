// The scripted test server itself, seen through raw sockets: how it cuts and
// splits what a client sends, that its writes arrive as asked, and that
// refused and stalled connects really fail or hang.
#include "support/fake_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A non-blocking connect to the server, left to the test to poll.
struct pending_connect {
  explicit pending_connect(int port) : fd(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    const sockaddr_in addr = fake_server::loopback(port);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) early_error = errno;
  }
  ~pending_connect() { ::close(fd); }
  // 0 when connected within the time, the error when it failed, -1 while it still hangs.
  int result(std::chrono::milliseconds timeout) const {
    if (early_error != EINPROGRESS) return early_error;
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, static_cast<int>(timeout.count())) == 0) return -1;
    int error = 0;
    socklen_t len = sizeof error;
    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len);
    return error;
  }
  int fd;
  int early_error = 0;
};

// A plain blocking client connection.
struct raw_client {
  explicit raw_client(int port) : fd(::socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in addr = fake_server::loopback(port);
    connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
  }
  ~raw_client() { close(); }
  void close() {
    if (fd != -1) ::close(fd);
    fd = -1;
  }
  void write(const std::string& bytes) const {
    ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
  }
  // One read; "" on time-out or at the end of the stream (see `ended`).
  std::string read(std::chrono::milliseconds timeout = 2s) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(timeout.count())) != 1) return "";
    char buf[4096];
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    ended = n <= 0;
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : "";
  }
  // Reads until it has n bytes (or a read times out).
  std::string read_bytes(std::size_t n) {
    std::string all;
    while (all.size() < n) {
      const std::string more = read();
      if (more.empty()) break;
      all += more;
    }
    return all;
  }
  int fd;
  bool connected = false;
  bool ended = false;
};

TEST(fake_server, cuts_messages_splits_the_suffix_and_replies_in_order) {
  fake_server server;
  server.on("login", "login|5|pw;");
  server.on("echo", [](const fake_server::message& m) { return "echo|" + m.text + "|" + m.mima + ";"; });
  raw_client client(server.port());
  ASSERT_TRUE(client.connected);
  // Two messages, an empty piece, a piece with no suffix, an ill-formed id, and one cut inside "仙".
  const std::string xian = "仙";
  client.write("login|abc|1.2|-1[;echo|x|5[p[w;;garbage;a|b|x[y;tail|" + xian.substr(0, 2));
  std::this_thread::sleep_for(50ms);
  client.write(xian.substr(2) + "|5[;half");
  struct expected {
    std::string text, login_id, mima;
  };
  const std::vector<expected> cases = {
      {"login|abc|1.2", "-1", ""}, {"echo|x", "5", "p[w"}, {"garbage", "", ""},
      {"a|b|x[y", "", ""},         {"tail|仙", "5", ""},
  };
  ASSERT_TRUE(server.wait_for_messages(cases.size()));
  const auto got = server.messages();
  ASSERT_EQ(got.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].text);
    EXPECT_EQ(got[i].text, cases[i].text);
    EXPECT_EQ(got[i].login_id, cases[i].login_id);
    EXPECT_EQ(got[i].mima, cases[i].mima);
    EXPECT_EQ(got[i].connection, 1);
  }
  EXPECT_EQ(got[0].keyword(), "login");
  EXPECT_EQ(got[2].keyword(), "garbage");
  const std::string replies = "login|5|pw;echo|echo|x|p[w;";
  EXPECT_EQ(client.read_bytes(replies.size()), replies);
  // The unfinished "half" stays pending until its ";" comes.
  client.write("|7[q;");
  ASSERT_TRUE(server.wait_for("half"));
  EXPECT_EQ(server.messages().back().login_id, "7");
}

TEST(fake_server, send_split_arrives_in_separate_writes_and_whole) {
  fake_server server;
  raw_client client(server.port());
  ASSERT_TRUE(server.wait_for_connections(1));
  const std::string bytes = "tishi|仙路;pk|1;";  // "仙" is bytes 6 to 8
  std::vector<std::string> reads;
  std::thread reader([&] {
    std::size_t total = 0;
    while (total < bytes.size()) {
      std::string piece = client.read();
      if (piece.empty()) return;
      total += piece.size();
      reads.push_back(std::move(piece));
    }
  });
  server.send_split(bytes, {7, 8}, 100ms);
  reader.join();
  std::string all;
  for (const auto& r : reads) all += r;
  EXPECT_EQ(all, bytes);
  ASSERT_GE(reads.size(), 2u);
  EXPECT_EQ(reads[0], bytes.substr(0, 7));
}

TEST(fake_server, tracks_connections_and_writes_to_the_newest_open_one) {
  fake_server server;
  EXPECT_FALSE(server.client_connected());
  raw_client first(server.port());
  ASSERT_TRUE(server.wait_for_connections(1));
  raw_client second(server.port());
  ASSERT_TRUE(server.wait_for_connections(2));
  second.write("ping|2[;");
  first.write("ping|1[;");
  ASSERT_TRUE(server.wait_for_messages(2));
  const auto got = server.messages();
  EXPECT_EQ(got[0].connection + got[1].connection, 3);  // one from each, whichever came first

  server.send("a;");
  EXPECT_EQ(second.read(), "a;");
  second.close();
  ASSERT_TRUE(server.wait_for_disconnect());
  EXPECT_FALSE(server.client_connected());
  server.send("b;");  // the newest open one is now the first
  EXPECT_EQ(first.read(), "b;");

  server.close_client();
  EXPECT_EQ(first.read(), "");
  EXPECT_TRUE(first.ended);
  EXPECT_EQ(server.connections(), 2);
}

TEST(fake_server, refused_connects_fail_and_listening_resumes_on_the_same_port) {
  fake_server server;
  raw_client open_link(server.port());
  ASSERT_TRUE(server.wait_for_connections(1));
  const int port = server.port();
  server.refuse(true);
  EXPECT_EQ(pending_connect(port).result(2s), ECONNREFUSED);
  EXPECT_TRUE(server.client_connected());  // refusing leaves open connections alone
  server.refuse(false);
  EXPECT_EQ(server.port(), port);
  EXPECT_EQ(pending_connect(port).result(2s), 0);
  EXPECT_TRUE(server.wait_for_connections(2));
}

TEST(fake_server, stalled_connects_hang_until_the_stall_ends) {
  fake_server server;
  server.stall_connects(true);
  pending_connect hanging(server.port());
  EXPECT_EQ(hanging.result(1500ms), -1);
  EXPECT_EQ(server.connections(), 0);
  server.stall_connects(false);
  // It gets in at its next SYN retry; the server's own filler connections are not counted.
  EXPECT_EQ(hanging.result(10s), 0);
  ASSERT_TRUE(server.wait_for_connections(1, 10s));
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(server.connections(), 1);
}

TEST(fake_server, stalled_reads_keep_messages_waiting_but_notice_a_close) {
  fake_server server;
  raw_client client(server.port());
  ASSERT_TRUE(server.wait_for_connections(1));
  server.stall_reads(true);
  client.write("a|1[;b|1[;");
  EXPECT_FALSE(server.wait_for_messages(1, 200ms));
  client.close();
  EXPECT_TRUE(server.wait_for_disconnect());
  server.stall_reads(false);
  ASSERT_TRUE(server.wait_for_messages(2));
  EXPECT_EQ(server.texts(), (std::vector<std::string>{"a", "b"}));
}

TEST(fake_server, trickled_reads_take_a_few_bytes_at_a_time_until_all_is_read) {
  fake_server server;
  raw_client client(server.port());
  ASSERT_TRUE(server.wait_for_connections(1));
  server.trickle_reads(100, 20ms);
  const std::string long_text(1000, 'x');
  client.write(long_text + "|1[;b|1[;");
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(server.messages().empty());  // at most 600 bytes read by now
  ASSERT_TRUE(server.wait_for_messages(2));
  EXPECT_EQ(server.texts(), (std::vector<std::string>{long_text, "b"}));
  client.close();
  EXPECT_TRUE(server.wait_for_disconnect());
}

}  // namespace
