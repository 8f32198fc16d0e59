// Parse and dispatch of server messages: a realistic reply mix (toasts,
// rankings, battlefield lists, duel replies, the enciphered server time, item
// lists), framed from a byte stream and applied to the shared state as the
// receive thread does.
#include <benchmark/benchmark.h>

#include <mutex>
#include <string>
#include <vector>

#include "content/items.h"
#include "online/dispatch.h"
#include "online/globe_online.h"
#include "online/protocol.h"
#include "platform/log.h"
#include "state/globe_state.h"
#include "state/save_files.h"

namespace {

// Twenty messages, each a name and its fields split by "|", without the ";" that ends a message on
// the stream; frame_parse_dispatch adds that itself.
std::vector<std::string> reply_mix() {
  std::string ranking = "paihang|3";
  // Within a row "[" splits the columns: i = 0 gives "玩家0[200[987654" and i = 15 gives
  // "玩家15[185[972654".
  for (int i = 0; i < 16; ++i)
    ranking += "|玩家" + std::to_string(i) + "[" + std::to_string(200 - i) + "[" + std::to_string(987654 - i * 1000);
  std::string field = "gushen|第1区";
  for (int i = 0; i < 16; ++i) field += "|对手" + std::to_string(i) + "[" + std::to_string(1000 * i);
  field += "|本组剩余时间:3小时";
  const std::string stats =
      R"({"name":"对手","level":"180","hp":"182000","maxhp":"182000","atk":"12000","def":"3000","sudu":"900",)"
      R"("cri":"25","crish":"180","huixue":"12","liuxue":"3","dushu":"2","kangbao":"10","pojia":"5"})";
  return {
      "xinxi|欢迎回来,道友!",
      ranking,
      "wupai|12|3456",
      "xinxi|服务器将于今晚维护",
      field,
      "pk_click|对手3",
      "xinxi|有人挑战了你",
      "gushen_pk|" + stats,
      "jieguo_pk",
      "xinxi|战场积分已更新",
      "lixian|" + JsonSaveLoadModule::Encrypt("1767139200"),
      "paihang2|道友[99[123456",
      "xinxi|签到成功",
      "wupin|100[20[3[4[500[6[7[8[9[10[11[12[13",
      "xiwei",
      "xinxi|祝你仙路顺遂",
      "gushen_lq|2",
      "pk_click|no",
      "xinxi|欢迎",
      "wupai|1|999999",
  };
}

// Must be alive before the first message is applied: it builds the item table and silences the
// log, so that log output is not timed. The destructor puts the sink back to null.
struct quiet_game {
  quiet_game() {
    globe::chushihua_wupin();
    platform::log::set_sink([](platform::log::level, std::string_view) {});
  }
  ~quiet_game() { platform::log::set_sink(nullptr); }
};

// Run after each pass, inside the timing, so toasts cannot pile up from one pass to the next. The
// list is shared between threads, hence the lock.
void drain_toasts() {
  std::lock_guard lock(globe::handover_mutex);
  globe::xinxi_sz.clear();
}

void parse_and_dispatch(benchmark::State& state) {
  quiet_game quiet;
  const auto mix = reply_mix();
  for (auto _ : state) {
    for (const std::string& m : mix) globe::message_fenxi(m);
    drain_toasts();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * mix.size()));
}
BENCHMARK(parse_and_dispatch);

// The replies become one stream, fed in pieces of the given size, so a message can be cut
// anywhere, even inside a UTF-8 character, and be completed by a later feed.
void frame_parse_dispatch(benchmark::State& state) {
  quiet_game quiet;
  std::string stream;
  const auto mix = reply_mix();
  for (const std::string& m : mix) stream += m + ";";
  const std::size_t read = static_cast<std::size_t>(state.range(0));
  // Counted in the callback, so the reported rate covers the messages the splitter really
  // delivered.
  std::int64_t messages = 0;
  for (auto _ : state) {
    online::protocol::frame_splitter splitter;
    // The last piece may be shorter, as substr stops at the end of the stream.
    for (std::size_t at = 0; at < stream.size(); at += read)
      splitter.feed(std::string_view(stream).substr(at, read), [&](std::string_view m) {
        globe::message_fenxi(m);
        ++messages;
      });
    drain_toasts();
  }
  state.SetItemsProcessed(messages);
}
// At 102400 the whole mix arrives in a single feed.
BENCHMARK(frame_parse_dispatch)->Arg(1460)->Arg(102400);

void parse_only(benchmark::State& state) {
  quiet_game quiet;
  const auto mix = reply_mix();
  // DoNotOptimize keeps the unused result from being optimised away.
  for (auto _ : state)
    for (const std::string& m : mix) benchmark::DoNotOptimize(online::protocol::parse(m, 13));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * mix.size()));
}
BENCHMARK(parse_only);

}  // namespace
