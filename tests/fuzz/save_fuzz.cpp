// Any save file through the steps of a load: deciphered, parsed as the save
// record and repaired to the tables. Besides the sanitizers, the harness stops
// when a second repair of a repaired record still changes something, when the
// repaired record does not read back as itself, or when the cipher does not
// give back a text it enciphered.
//
// The first byte chooses what the rest is: the file text itself, or the plain
// JSON of a save, enciphered first so that the parse and the repair see texts
// that decipher.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/items.h"
#include "content/map.h"
#include "content/tasks.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/utf8.h"
#include "state/records.h"
#include "state/save_files.h"
#include "state/save_repair.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// The tables a repair pads to, built once as the start-up builds them; the
// repair's log lines are dropped.
const bool tables_built = [] {
  platform::log::set_sink([](platform::log::level, std::string_view) {});
  globe::chushihua_ditu();
  globe::chushihua_wupin();
  globe::chushihua_renwu();
  return true;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  check(tables_built);
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const bool plain_json = (data[0] & 1) != 0;
  const std::string file = plain_json ? JsonSaveLoadModule::Encrypt(rest) : std::string(rest);

  const auto plain = JsonSaveLoadModule::Decrypt(file);
  if (plain_json) check(platform::utf8::valid(rest) ? plain == rest : !plain);
  if (!plain) return 0;

  dang d;
  try {
    d = platform::json::parse<dang>(*plain);
  } catch (const platform::json::load_error&) {
    return 0;  // unreadable: the start-up sets such a file aside
  }
  globe::repair_save(d);
  const std::string repaired = JsonSaveLoadModule::to_save_text(d);
  check(globe::repair_save(d) == 0);
  check(JsonSaveLoadModule::to_save_text(d) == repaired);
  check(JsonSaveLoadModule::to_save_text(platform::json::parse<dang>(repaired)) == repaired);
  return 0;
}
