/*
 * Adds the session suffix to a client message, picks the port for an account, and turns one server
 * message into a typed reply or a reason for refusing it. parse cuts the text at "|" and chooses
 * by the first part; short forms are checked in place, the lists and the enciphered time in
 * helpers. The parts are views into the caller's text, while the replies copy what they keep, so a
 * result may outlive that text. Nothing here keeps state between calls.
 */
#include "online/protocol.h"

#include <array>
#include <utility>

#include "platform/log.h"
#include "state/number_text.h"
#include "state/save_files.h"

namespace online::protocol {

std::string with_suffix(std::string_view message, int login_id, std::string_view mima) {
  std::string out;
  // The 16 spare bytes cover the three separators and the longest 32-bit number, "-2147483648"
  // with 11 characters.
  out.reserve(message.size() + mima.size() + 16);
  out.append(message);
  out += field_separator;
  out += std::to_string(login_id);
  out += list_separator;
  out.append(mima);
  out += message_end;
  return out;
}

int port_for(std::string_view shijian) {
  // Each row's lower bound is inclusive; the last row that applies wins.
  struct row {
    std::int32_t from;
    int port;
  };
  static constexpr std::array<row, 4> rows{{
      {1709611200, 20002},
      {1711332739, 20006},
      {1714891478, 10001},
      {1715323333, 20003},
  }};
  // 0 lies below the lowest bound in the table, so an unreadable stamp ends at the default port
  // 20004.
  const std::int32_t stamp = globe::try_parse_int(shijian).value_or(0);
  int port = 20004;
  // There is no early exit, so the rows must stay in ascending order. The stamp 1712000000 passes
  // the first two bounds and not the third: port goes 20004, 20002, 20006 and stays there.
  for (const row& r : rows)
    if (stamp >= r.from) port = r.port;
  return port;
}

// The result has one part more than the text has separators, so it is never empty: "" gives one
// empty part, "a||b" gives "a", "" and "b". The parts point into text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator, start)) {
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // After a trailing separator start equals the text's size; substr allows that and yields the
  // empty last part.
  parts.push_back(text.substr(start));
  return parts;
}

namespace {

using fields = std::vector<std::string_view>;

parse_result refused(std::string why) { return {std::nullopt, std::move(why)}; }
template <class T>
parse_result accepted(T message) {
  // The reply's own struct type selects the variant's alternative, so replies with the same fields
  // stay distinct.
  return {server_message(std::move(message)), {}};
}

// Field n after the keyword, or none when the message is shorter.
std::optional<std::string_view> field(const fields& f, std::size_t n) {
  if (n >= f.size()) return std::nullopt;
  return f[n];
}

// Copies the views into strings of their own. first must not exceed f.size(); the callers check
// the length before they call.
std::vector<std::string> rest_from(const fields& f, std::size_t first) {
  return {f.begin() + static_cast<std::ptrdiff_t>(first), f.end()};
}

bool has_parts(std::string_view entry, std::size_t n) { return split(entry, list_separator).size() == n; }

// The zone label in f[1] is not checked as a row but is kept as entries[0]. A ranking with no rows
// is accepted; one malformed row refuses the whole message.
parse_result parse_paihang(const fields& f) {
  if (f.size() < 2) return refused("a ranking without its zone");
  for (std::size_t i = 2; i < f.size(); ++i)
    if (!has_parts(f[i], 3)) return refused("a ranking row is not name[level[power: " + platform::log::shortened(f[i]));
  return accepted(reply::paihang{rest_from(f, 1)});
}

parse_result parse_gushen(const fields& f) {
  // 19 fields are the keyword and 18 entries. As the keyword is dropped, f[i] becomes entries[i -
  // 1], so the loop over 2 to 17 checks entries 1 to 16.
  if (f.size() < 19) return refused("a battlefield list of " + std::to_string(f.size() - 1) + " entries, not 18");
  for (std::size_t i = 2; i <= 17; ++i)
    if (!has_parts(f[i], 2)) return refused("a battlefield entry is not two texts: " + platform::log::shortened(f[i]));
  return accepted(reply::gushen{rest_from(f, 1)});
}

parse_result parse_lixian(const fields& f) {
  const auto sealed = field(f, 1);
  if (!sealed) return refused("a server time without its field");
  // The order matters: the field is deciphered first, and only the plain text is read as a number.
  // A failure at either step has its own reason.
  const auto plain = JsonSaveLoadModule::Decrypt(*sealed);
  if (!plain) return refused("a server time that does not decipher");
  const auto seconds = globe::try_parse_long(*plain);
  if (!seconds) return refused("a server time that is no number: " + platform::log::shortened(*plain));
  return accepted(reply::lixian{*seconds});
}

parse_result parse_wupin(const fields& f, std::size_t item_kinds) {
  const auto list = field(f, 1);
  if (!list) return refused("an item list without its field");
  const auto parts = split(*list, list_separator);
  // Only a list that is too long is refused. A shorter one passes with the length it has, and the
  // counts stay texts, not tested as numbers here.
  if (parts.size() > item_kinds)
    return refused("an item list of " + std::to_string(parts.size()) + " kinds; the game has " +
                   std::to_string(item_kinds));
  return accepted(reply::wupin{{parts.begin(), parts.end()}});
}

}  // namespace

parse_result parse(std::string_view text, std::size_t item_kinds) {
  const fields f = split(text, field_separator);
  const std::string_view keyword = f[0];
  // A field that is present but empty counts as present: "wupai||5" gives an empty rank and is
  // accepted.
  const auto text_field = [&](std::size_t n) -> std::optional<std::string> {
    if (const auto v = field(f, n)) return std::string(*v);
    return std::nullopt;
  };
  const auto int_field = [&](std::size_t n) -> std::optional<int> {
    const auto v = field(f, n);
    if (!v) return std::nullopt;
    return globe::try_parse_int(*v);
  };
  const auto missing = [&] { return refused("\"" + std::string(keyword) + "\" lacks a field or a number"); };

  // The keyword must match exactly. Forms without fields ignore whatever follows the keyword.
  if (keyword == "banben") return accepted(reply::banben{});
  if (keyword == "login") {
    const auto id = int_field(1);
    const auto mima = text_field(2);
    if (!id || !mima) return missing();
    return accepted(reply::login{*id, *mima});
  }
  if (keyword == "jichu") return accepted(reply::jichu{});
  if (keyword == "yun") {
    const auto chunk = int_field(1);
    if (!chunk) return missing();
    return accepted(reply::yun{*chunk});
  }
  if (keyword == "yun_cun_ok") return accepted(reply::yun_cun_ok{});
  if (keyword == "yun_err") return accepted(reply::yun_err{});
  if (keyword == "yun_du") {
    const auto piece = text_field(1);
    if (!piece) return missing();
    return accepted(reply::yun_du{*piece});
  }
  if (keyword == "yun_du_ok") return accepted(reply::yun_du_ok{});
  if (keyword == "err") return accepted(reply::err{});
  if (keyword == "paihang" || keyword == "paihang2") return parse_paihang(f);
  if (keyword == "fenghao") return accepted(reply::fenghao{});
  if (keyword == "wupai") {
    const auto rank = text_field(1);
    const auto power = text_field(2);
    if (!rank || !power) return missing();
    return accepted(reply::wupai{*rank, *power});
  }
  if (keyword == "gushen") return parse_gushen(f);
  if (keyword == "pk_click") {
    const auto name = text_field(1);
    if (!name) return missing();
    // The word "no" in place of a name becomes an empty optional; an empty name is still passed on
    // as a name.
    if (*name == "no") return accepted(reply::pk_click{std::nullopt});
    return accepted(reply::pk_click{*name});
  }
  if (keyword == "gushen_pk") {
    const auto stats = text_field(1);
    if (!stats) return missing();
    return accepted(reply::gushen_pk{*stats});
  }
  if (keyword == "gushen_pk2") {
    const auto stats = text_field(1);
    const auto seat = int_field(2);
    if (!stats || !seat) return missing();
    // The seat is parsed only to prove that it is a number; the reply carries the server's own
    // text. f[2] exists because int_field(2) succeeded.
    return accepted(reply::gushen_pk2{*stats, std::string(f[2])});
  }
  if (keyword == "jieguo_pk") return accepted(reply::jieguo_pk{});
  if (keyword == "xinxi") {
    const auto shown = text_field(1);
    if (!shown) return missing();
    return accepted(reply::xinxi{*shown});
  }
  if (keyword == "xiwei") return accepted(reply::xiwei{});
  if (keyword == "gushen_lq") {
    const auto n = int_field(1);
    if (!n) return missing();
    return accepted(reply::gushen_lq{*n});
  }
  if (keyword == "lixian") return parse_lixian(f);
  if (keyword == "wupin") return parse_wupin(f, item_kinds);
  return refused("unknown keyword \"" + platform::log::shortened(keyword) + "\"");
}

}  // namespace online::protocol
