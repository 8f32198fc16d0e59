// Number text: parses, formats, the display form of counts, random codes and the message log.
#include "state/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "platform/random.h"
#include "platform/scene.h"
#include "state/globe_state.h"
#include "state/random_text.h"

using namespace globe;

// The int cases sit on both ends of the 32-bit range, and 400000000000 fits only a 64-bit parse.
TEST(number_text, integers_format_and_parse_back) {
  EXPECT_EQ(intzstring(0), "0");
  EXPECT_EQ(intzstring(-42), "-42");
  EXPECT_EQ(longzstring(1704653204), "1704653204");
  EXPECT_EQ(zint("2147483647"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(zint("-2147483648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(zlong("400000000000"), 400000000000LL);
}

TEST(number_text, bad_texts_fail_the_parses_they_do_not_fit) {
  struct bad_case {
    const char* text;
    bool bad_int, bad_long, bad_float;
  };
  // Each flag marks a parse that must refuse the text. 2147483648 is one past the int range but a
  // good long, and 1e39 lies above the largest float, so it is refused rather than read as
  // infinity.
  const bad_case cases[] = {
      {"12abc", true, true, true},
      {"", true, true, true},
      {"-", true, true, true},
      {"1e5", true, true, false},  // phone-era float text may carry an exponent
      {"99999999999999999999", true, true, false},
      {"2147483648", true, false, false},
      {"1.5", true, true, false},
      {" 7", true, true, true},
      {"+7", true, true, true},
      {"nan", true, true, true},
      {"inf", true, true, true},
      {"1e39", true, true, true},
  };
  // The optional and the throwing form of each parse must refuse the same texts.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.bad_int, !try_parse_int(c.text).has_value());
    EXPECT_EQ(c.bad_long, !try_parse_long(c.text).has_value());
    EXPECT_EQ(c.bad_float, !try_parse_float(c.text).has_value());
    if (c.bad_int) {
      EXPECT_THROW(zint(c.text), bad_number);
    }
    if (c.bad_long) {
      EXPECT_THROW(zlong(c.text), bad_number);
    }
    if (c.bad_float) {
      EXPECT_THROW(zfloat(c.text), bad_number);
    }
  }
}

TEST(number_text, float_text_has_no_exponent_and_reads_back) {
  // 1e-7 and 3.4e38 are values that common formatting writes with an exponent; 0.1 and 1/3 have no
  // exact binary form, so they need enough digits to read back as the same float.
  const float values[] = {0.0f, 0.1f, 1.0f / 3, 123456.789f, 1e-7f, 3.4e38f, -2.5f, 5412345600.0f};
  for (float f : values) {
    const std::string text = fzstring(f);
    SCOPED_TRACE(text);
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos);
    EXPECT_EQ(zfloat(text), f);
  }
  EXPECT_EQ(fzstring(1.5f), "1.5");
  // Checked as text, because -0.0f equals 0.0f and the comparison in the loop would not notice a
  // sign.
  EXPECT_EQ(fzstring(-0.0f), "0");
  EXPECT_EQ(zfloat("1.234568E+07"), 12345680.0f);
}

// From 10000 on the count is divided by 10000 and marked w, from 100000000 on divided by that and
// marked e. Two decimals are kept, cut and not rounded, and trailing zeros go: 19999 is 1.9999 and
// shows 1.99w. Negative counts stay as they are.
TEST(number_text, int_str_shows_counts_compactly_and_truncates) {
  const std::pair<const char*, const char*> cases[] = {
      {"9999", "9999"},         {"10000", "1w"},     {"12345", "1.23w"},       {"19999", "1.99w"},   {"15000", "1.5w"},
      {"99999999", "9999.99w"}, {"100000000", "1e"}, {"2147483647", "21.47e"}, {"-50000", "-50000"}, {"0", "0"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(int_str(in), out) << in;
}

TEST(number_text, random_codes_use_the_alphabet) {
  platform::random::seed(7);
  EXPECT_EQ(GenerateRandomString(0), "");
  const std::string code = GenerateRandomString(8);
  ASSERT_EQ(code.size(), 8u);
  for (char c : code) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
  platform::random::seed(7);
  // Repeats the empty call made after the first seeding, so both codes start from the same point
  // in the random sequence.
  GenerateRandomString(0);
  EXPECT_EQ(GenerateRandomString(8), code);
}

TEST(number_text, random_names_join_a_family_and_a_given_name) {
  platform::random::seed(3);
  for (int i = 0; i < 50; ++i) {
    const std::string name = quming();
    const auto units = utf16_length(name);
    EXPECT_GE(units, 2u) << name;
    EXPECT_LE(units, 4u) << name;
  }
}

TEST(number_text, utf16_length_counts_code_units) {
  EXPECT_EQ(utf16_length(""), 0u);
  EXPECT_EQ(utf16_length("abc"), 3u);
  // Two characters and four digits make 6 units, where a count of UTF-8 bytes would give 10. The
  // emoji below needs a surrogate pair and so counts as 2.
  EXPECT_EQ(utf16_length("编号9527"), 6u);
  EXPECT_EQ(utf16_length("😀"), 2u);
}

TEST(message_log, keeps_the_last_fifteen_lines) {
  reset_state();
  platform::scene scene;
  auto& log_text = scene.root().add_child("log").add<platform::text>();
  // The log writes through this global pointer into a scene local to the test, so it must not be
  // used once the test has returned.
  xiting_xinxi = &log_text;
  for (int i = 1; i <= 16; ++i) add_xinxi_dis("<color=#E0E0E0>line " + std::to_string(i) + "</color>");
  EXPECT_EQ(list_xinxi_sz.size(), 15u);
  EXPECT_EQ(log_text.value.rfind("<color=#E0E0E0>line 2</color>\n", 0), 0u);
  // Fifteen lines are joined by 14 breaks, with none after the last.
  EXPECT_EQ(std::count(log_text.value.begin(), log_text.value.end(), '\n'), 14);
  EXPECT_TRUE(log_text.value.ends_with("line 16</color>"));
  reset_state();
}
