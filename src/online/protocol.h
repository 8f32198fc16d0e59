// The wire form of the game server's messages, with no socket: framing at ";",
// fields at "|", lists at "[", the session suffix of client messages, the port
// table, and every server message checked and typed before anything applies
// it. A server can send anything; what does not fit its keyword's form is
// refused here, whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace online::protocol {

inline constexpr char message_end = ';';
inline constexpr char field_separator = '|';
inline constexpr char list_separator = '[';
inline constexpr std::string_view client_version = "1.2";

// The text as sent: message, then "|" login_id "[" mima ";".
std::string with_suffix(std::string_view message, int login_id, std::string_view mima);

// The server port for an account start stamp (decimal Unix seconds, "0" before
// the first server time). A stamp that is no 32-bit number counts as "0".
int port_for(std::string_view shijian);

// Parts of a text at every separator; empty parts are kept.
std::vector<std::string_view> split(std::string_view text, char separator);

// Cuts a byte stream into messages. Bytes are cut before they are decoded, so a
// multi-byte character split over two reads stays whole (";" never occurs inside
// one). The unfinished tail is bounded: a peer that never ends its message
// cannot make it grow without limit.
class frame_splitter {
 public:
  static constexpr std::size_t max_tail = std::size_t{1} << 20;

  // Appends the bytes and calls on_message(std::string_view) for every complete,
  // non-empty message, in order. Returns false when the unfinished tail has
  // grown past max_tail; the tail is then dropped.
  template <class F>
  bool feed(std::string_view bytes, F&& on_message) {
    std::size_t start = 0;
    for (std::size_t end = bytes.find(message_end); end != std::string_view::npos;
         end = bytes.find(message_end, start)) {
      if (tail_.empty()) {
        if (end > start) on_message(bytes.substr(start, end - start));
      } else {
        tail_.append(bytes.substr(start, end - start));
        on_message(std::string_view(tail_));
        tail_.clear();
      }
      start = end + 1;
    }
    tail_.append(bytes.substr(start));
    if (tail_.size() > max_tail) {
      tail_.clear();
      return false;
    }
    return true;
  }
  const std::string& tail() const { return tail_; }
  void clear() { tail_.clear(); }

 private:
  std::string tail_;
};

// The server messages, one type per keyword (in the order the client tests them).
namespace reply {
struct banben {};
struct login {
  int login_id;
  std::string mima;
};
struct jichu {};
struct yun {
  int chunk;
};
struct yun_cun_ok {};
struct yun_err {};
struct yun_du {
  std::string piece;
};
struct yun_du_ok {};
struct err {};
// "paihang" and "paihang2": the zone label, then rows of name, level and power.
struct paihang {
  std::vector<std::string> entries;
};
struct fenghao {};
struct wupai {
  std::string rank;
  std::string power;
};
// The battlefield list: 18 entries or more; 1 to 16 are two texts each.
struct gushen {
  std::vector<std::string> entries;
};
struct pk_click {
  std::optional<std::string> name;  // none: "this is not your group"
};
struct gushen_pk {
  std::string stats;
};
struct gushen_pk2 {
  std::string stats;
  std::string seat;
};
struct jieguo_pk {};
struct xinxi {
  std::string text;
};
struct xiwei {};
struct gushen_lq {
  int n;
};
// The server time, deciphered.
struct lixian {
  std::int64_t server_time;
};
struct wupin {
  std::vector<std::string> counts;
};
}  // namespace reply

using server_message =
    std::variant<reply::banben, reply::login, reply::jichu, reply::yun, reply::yun_cun_ok, reply::yun_err,
                 reply::yun_du, reply::yun_du_ok, reply::err, reply::paihang, reply::fenghao, reply::wupai,
                 reply::gushen, reply::pk_click, reply::gushen_pk, reply::gushen_pk2, reply::jieguo_pk, reply::xinxi,
                 reply::xiwei, reply::gushen_lq, reply::lixian, reply::wupin>;

struct parse_result {
  std::optional<server_message> message;
  std::string why;  // when refused: what was wrong, with the server's text in it cut short
};

// One server message without its ";". item_kinds bounds the "wupin" list.
parse_result parse(std::string_view text, std::size_t item_kinds);

}  // namespace online::protocol
