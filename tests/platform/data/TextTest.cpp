/*
 * Pins down exact results of the text, number, encoding, digest, pattern and date helpers, mostly
 * at their edges: halves, overflow, broken UTF-8, malformed escapes and dates past the end of a
 * month.
 */
#include <gtest/gtest.h>

#include "platform/data/Date.h"
#include "platform/data/Digest.h"
#include "platform/data/Encoding.h"
#include "platform/data/Pattern.h"
#include "platform/data/Strings.h"

TEST(Numbers, PrintInTheirShortestForm) {
  EXPECT_EQ(concat(0.1 + 0.2, " ", 3.0, " ", -0.0, " ", 1e20, " ", 1e21, " ", 1.5e-7),
            "0.30000000000000004 3 0 100000000000000000000 1e+21 1.5e-7");
  // Halves round away from zero, where printf would round these exact ties to even and give 2 and
  // -0.12.
  EXPECT_EQ(concat(formatFixed(2.5, 0), " ", formatFixed(-0.125, 2), " ", formatFixed(1.004, 2)), "3 -0.13 1.00");
}

TEST(Numbers, RefuseWhatIsNoNumberAndNeverTrap) {
  for (const char* text : {"", " ", "-", "--1", "1 2", "0x", "inf", "nan", "1e"})
    EXPECT_FALSE(parseNumber(text)) << text;
  EXPECT_EQ(parseLeadingInt(" -12px"), -12);
  // 35 * 36 + 35 = 1295.
  EXPECT_EQ(parseLeadingInt("zz", 36), 1295);
  EXPECT_EQ(toInt(1e300), 0);
  // INT64_MIN / -1 does not fit in 64 bits and, like a division by zero, would trap on x86.
  EXPECT_EQ(safeDivide(5, 0) + safeDivide(INT64_MIN, -1) + safeModulo(INT64_MIN, -1), 0);
}

TEST(Strings, CutsKeepCharactersWhole) {
  const std::string text = "aé武😀z";
  EXPECT_EQ(utf16Length(text), 6);
  EXPECT_EQ(utf16Substring(text, 2, 3), "武😀");
  // Four units would end between the two surrogates of the emoji, so it is left out whole.
  EXPECT_EQ(utf16Substring(text, 0, 4), "aé武");
  EXPECT_EQ(utf16Substring(text, 9), "");
  // The widths 1 + 1 + 2 come to 4, one more than allowed, so the wide character goes.
  EXPECT_EQ(cutToWidth(text, 3), "aé");
  // The first three characters take 1 + 2 + 3 bytes, and the emoji's 4 would make 10.
  EXPECT_EQ(cutToBytes(text, 9), "aé武");
  EXPECT_EQ(fromCodePoints(toCodePoints(text)), text);
  // Each of the four bytes, an overlong form and a sequence cut short, becomes its own replacement
  // character.
  EXPECT_EQ(toCodePoints("\xC0\x80\xE6\xAD"), U"\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Strings, EscapingIsUndoneExactlyOnce) {
  const std::string hostile = "<a href='x'>\"&lt;";
  EXPECT_EQ(escapeHtml(hostile).find_first_of("<>'\""), std::string::npos);
  EXPECT_EQ(unescapeHtml(escapeHtml(hostile)), hostile);
  EXPECT_EQ(unescapeHtml("&#x6B66;&#65;&bogus;& &#0;"), "武A&bogus;& &#0;");
}

TEST(Encoding, FormsSurviveReservedCharacters) {
  const Form fields = {{"args", "1001&1"}, {"a b", "武+%="}};
  EXPECT_EQ(withQuery("http://h/p?t=1", fields), "http://h/p?t=1&args=1001%261&a%20b=%E6%AD%A6%2B%25%3D");
  EXPECT_EQ(decodeForm(encodeForm(fields)), fields);
  EXPECT_EQ(percentDecode("100%zz%4%"), "100%zz%4%");
}

TEST(Digest, MatchesThePublishedVectors) {
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(Pattern, CountsPositionsInBytes) {
  const Pattern placeholder(R"(\{(\d)(!)?\})");
  EXPECT_EQ(placeholder.replaceAll("武😀{1}é{2}.", [](const Pattern::Match& m) { return m[1] + m[2]; }), "武😀1é2.");
  // The replacement text is taken literally, not as a reference to a group.
  EXPECT_EQ(placeholder.replaceAll("\xFF{1}", "\\1"), "\uFFFD\\1");
  EXPECT_THROW(Pattern("("), std::invalid_argument);
}

TEST(Date, FollowsTheZoneAndCarriesOver) {
  setenv("TZ", "ICT-7", 1);
  tzset();
  constexpr std::int64_t kTime = 1'700'000'000'123;
  // In POSIX notation ICT-7 lies seven hours east of UTC, so 22:13:20 on the 14th is 05:13:20 on
  // the 15th, a Wednesday.
  EXPECT_EQ(Date::local(kTime), (Date{2023, 11, 15, 5, 13, 20, 123, 3}));
  EXPECT_EQ(Date::local(kTime).toLocalTime(), kTime);
  // Month 14 of 2023 is February 2024, whose 30th day carries over to Friday, 1 March.
  EXPECT_EQ(Date::utc(Date{2023, 14, 30}.toUtcTime()), (Date{.year = 2024, .month = 3, .day = 1, .weekday = 5}));
}
