// Any bytes a server could send, through the same steps the receive thread and
// the dispatcher take: the stream cut at ";" over a few reads, each message made
// valid UTF-8, then checked and typed. Besides the sanitizers, the harness stops
// on a framing that disagrees with a plain split of the stream, on sanitized
// text that is still no UTF-8, and on an accepted list outside its bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "online/protocol.h"
#include "platform/utf8.h"

namespace {

namespace protocol = online::protocol;
namespace reply = online::protocol::reply;

// The length of the item list the game is built with.
constexpr std::size_t item_kinds = 13;

void check(bool ok) {
  if (!ok) std::abort();
}

std::size_t length(const std::vector<std::string>& texts) {
  std::size_t n = 0;
  for (const std::string& t : texts) n += t.size();
  return n;
}

// Reads every member of the typed message, so that none of the parse is dead code.
struct weigh {
  std::size_t operator()(const reply::login& r) const { return static_cast<std::size_t>(r.login_id) + r.mima.size(); }
  std::size_t operator()(const reply::yun& r) const { return static_cast<std::size_t>(r.chunk); }
  std::size_t operator()(const reply::yun_du& r) const { return r.piece.size(); }
  std::size_t operator()(const reply::paihang& r) const {
    check(!r.entries.empty());
    return length(r.entries);
  }
  std::size_t operator()(const reply::wupai& r) const { return r.rank.size() + r.power.size(); }
  std::size_t operator()(const reply::gushen& r) const {
    check(r.entries.size() >= 18);
    return length(r.entries);
  }
  std::size_t operator()(const reply::pk_click& r) const { return r.name ? r.name->size() : 1; }
  std::size_t operator()(const reply::gushen_pk& r) const { return r.stats.size(); }
  std::size_t operator()(const reply::gushen_pk2& r) const { return r.stats.size() + r.seat.size(); }
  std::size_t operator()(const reply::xinxi& r) const { return r.text.size(); }
  std::size_t operator()(const reply::gushen_lq& r) const { return static_cast<std::size_t>(r.n); }
  std::size_t operator()(const reply::lixian& r) const { return static_cast<std::size_t>(r.server_time); }
  std::size_t operator()(const reply::wupin& r) const {
    check(r.counts.size() <= item_kinds);
    return length(r.counts);
  }
  // The keywords that carry nothing.
  template <class T>
  std::size_t operator()(const T&) const {
    return 1;
  }
};

volatile std::size_t sink;

void parse(std::string_view text) {
  const protocol::parse_result r = protocol::parse(text, item_kinds);
  check(r.message.has_value() == r.why.empty());
  if (r.message) sink = sink + std::visit(weigh{}, *r.message);
}

// As the dispatcher does with every message.
void dispatch(std::string_view message) {
  const std::string text = platform::utf8::sanitized(message);
  check(platform::utf8::valid(text));
  check(!platform::utf8::valid(message) || text == message);
  parse(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view stream(reinterpret_cast<const char*>(data), size);

  // Three reads; the first two bytes choose where the stream is cut.
  const std::size_t cut1 = size > 0 ? data[0] % (size + 1) : 0;
  const std::size_t cut2 = size > 1 ? cut1 + data[1] % (size - cut1 + 1) : cut1;
  protocol::frame_splitter splitter;
  std::vector<std::string> messages;
  for (const std::string_view read : {stream.substr(0, cut1), stream.substr(cut1, cut2 - cut1), stream.substr(cut2)})
    check(splitter.feed(read, [&](std::string_view m) { messages.emplace_back(m); }));

  // However the reads fall, the messages are the non-empty parts between the
  // terminators, and what follows the last terminator waits as the tail.
  const std::vector<std::string_view> parts = protocol::split(stream, protocol::message_end);
  std::vector<std::string_view> expected;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i)
    if (!parts[i].empty()) expected.push_back(parts[i]);
  check(messages.size() == expected.size());
  for (std::size_t i = 0; i < messages.size(); ++i) check(messages[i] == expected[i]);
  check(splitter.tail() == parts.back());

  for (const std::string& m : messages) dispatch(m);
  parse(stream);
  return 0;
}
