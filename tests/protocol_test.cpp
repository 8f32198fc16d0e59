// The wire form alone: suffix, port table, framing and the checks that refuse
// a malformed server message before anything applies it.
#include "online/protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/save_files.h"

using namespace online::protocol;

TEST(protocol, client_messages_carry_the_session_suffix) {
  EXPECT_EQ(with_suffix("login|abc|1.2", -1, ""), "login|abc|1.2|-1[;");
  EXPECT_EQ(with_suffix("uptime|75", 42, "pw"), "uptime|75|42[pw;");
}

TEST(protocol, the_port_follows_the_account_start_stamp) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"0", 20004},          {"1709611199", 20004}, {"1709611200", 20002}, {"1711332738", 20002},
      {"1711332739", 20006}, {"1714891477", 20006}, {"1714891478", 10001}, {"1715323332", 10001},
      {"1715323333", 20003}, {"2147483647", 20003}, {"-5", 20004},         {"garbage", 20004},
  };
  for (const auto& [stamp, port] : cases) EXPECT_EQ(port_for(stamp), port) << stamp;
}

namespace {
std::vector<std::string> feed_all(frame_splitter& s, const std::vector<std::string>& reads) {
  std::vector<std::string> out;
  for (const std::string& r : reads) s.feed(r, [&](std::string_view m) { out.emplace_back(m); });
  return out;
}
}  // namespace

TEST(protocol, the_stream_is_cut_at_every_terminator) {
  struct case_t {
    std::vector<std::string> reads;
    std::vector<std::string> messages;
    std::string tail;
  };
  const std::string name = "仙";  // three bytes
  const std::vector<case_t> cases = {
      {{"a|1;b|2;"}, {"a|1", "b|2"}, ""},
      {{"xinxi|he", "llo;"}, {"xinxi|hello"}, ""},
      {{"a;;b;", ";"}, {"a", "b"}, ""},
      {{"a;b"}, {"a"}, "b"},
      {{"xinxi|" + name.substr(0, 1), name.substr(1) + ";"}, {"xinxi|" + name}, ""},
      {{"x", "y", "z"}, {}, "xyz"},
  };
  for (const case_t& c : cases) {
    frame_splitter s;
    EXPECT_EQ(feed_all(s, c.reads), c.messages);
    EXPECT_EQ(s.tail(), c.tail);
  }
}

TEST(protocol, an_endless_message_is_given_up_past_one_mebibyte) {
  frame_splitter s;
  const std::string block(100 * 1024, 'x');
  int messages = 0;
  bool kept = true;
  for (int i = 0; i < 11 && kept; ++i) kept = s.feed(block, [&](std::string_view) { ++messages; });
  EXPECT_FALSE(kept);
  EXPECT_TRUE(s.tail().empty());
  EXPECT_EQ(messages, 0);
  // After giving up, the splitter starts clean.
  EXPECT_TRUE(s.feed("a;", [&](std::string_view m) {
    EXPECT_EQ(m, "a");
    ++messages;
  }));
  EXPECT_EQ(messages, 1);
}

TEST(protocol, malformed_server_messages_are_refused_whole) {
  const std::string eighteen = "z|a[b|a[b|a[b|a[b|a[b|a[b|a[b|a[b|a[b|a[b|a[b|a[b|a[b|a[b|a[b|a[b|foot";
  const std::vector<std::string> refused = {
      "Login|1|pw",                                     // keywords match exactly
      "banben ",                                        // a trailing blank too
      "nonsense",                                       //
      "login|pw",                                       // the id is no number
      "login|1",                                        // the password is missing
      "login|99999999999|pw",                           // out of range
      "yun|",                                           // chunk number missing
      "yun_du",                                         //
      "paihang",                                        // no zone
      "paihang|3|name[12",                              // a row without its power
      "wupai|3",                                        //
      "gushen|z|a[b|foot",                              // shorter than 18 entries
      "gushen|z|ab" + eighteen.substr(5),               // an entry without its "["
      "pk_click",                                       //
      "gushen_pk2|{}",                                  // seat missing
      "gushen_pk2|{}|x",                                // seat no number
      "gushen_lq|lots",                                 //
      "lixian|notbase64",                               //
      "lixian|" + JsonSaveLoadModule::Encrypt("soon"),  // deciphers, but no number
      "wupin|1[2[3[4[5[6[7[8[9[10[11[12[13[14",         // more counts than item kinds
      "xinxi",                                          //
  };
  for (const std::string& text : refused) {
    const parse_result r = parse(text, 13);
    EXPECT_FALSE(r.message) << text;
    EXPECT_FALSE(r.why.empty()) << text;
  }
  const std::vector<std::string> accepted = {
      "banben",
      "login|7|pw",
      "paihang|3",
      "paihang2|3|a[1[2|b[3[4",
      "gushen|" + eighteen,
      "gushen|" + eighteen + "|extra",
      "pk_click|no",
      "xinxi|",
      "wupin|1[2",
      "yun|4",
      "lixian|" + JsonSaveLoadModule::Encrypt("1767139200"),
  };
  for (const std::string& text : accepted) EXPECT_TRUE(parse(text, 13).message) << text;
}

TEST(protocol, parsed_fields_keep_their_values) {
  const auto login = std::get<reply::login>(*parse("login|7|pw", 13).message);
  EXPECT_EQ(login.login_id, 7);
  EXPECT_EQ(login.mima, "pw");
  EXPECT_FALSE(std::get<reply::pk_click>(*parse("pk_click|no", 13).message).name);
  EXPECT_EQ(std::get<reply::paihang>(*parse("paihang|3", 13).message).entries, std::vector<std::string>{"3"});
  EXPECT_EQ(
      std::get<reply::lixian>(*parse("lixian|" + JsonSaveLoadModule::Encrypt("1767139200"), 13).message).server_time,
      1767139200);
  EXPECT_EQ(std::get<reply::wupin>(*parse("wupin|5[7", 13).message).counts, (std::vector<std::string>{"5", "7"}));
}
