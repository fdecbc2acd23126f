/*
 * Checks the helpers that turn numbers, durations, texts and colours into display strings, and
 * those that read versions, loose JSON and counts from input of doubtful form. Most cases are
 * pairs of a call's result and the text expected of it, compared by one helper. The unit words
 * come from the fixture's sample data.
 */
#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Device.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "core/rtools/Values.h"
#include "platform/data/Pattern.h"
#include "platform/device/Device.h"
#include "support/SampleWorldTest.h"

namespace {

using namespace RTools;
using RToolsTest = SampleWorldTest;

// Every call in the list runs before the first comparison, and a mismatch does not stop the pairs
// after it.
void expectTexts(std::initializer_list<std::pair<std::string, std::string>> cases) {
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(RToolsTest, LargeNumbersInTenThousandsAreCutWithoutDecimalsAndRoundedWithThem) {
  // 1,999,999 is 199.9999 ten thousands and is cut to 199, while 123.45 with one decimal rounds up
  // to 123.5. Decimals that are all zero are dropped, as in 120, but 120.50 keeps both places.
  expectTexts({{inUnits(1'999'999, 1e4, 0, "W"), "199W"},
               {inUnits(1'234'500, 1e4, 1, "W"), "123.5W"},
               {inUnits(1'200'000, 1e4, 2, "W"), "120W"},
               {inUnits(1'205'000, 1e4, 2, "W"), "120.50W"},
               {inUnits(5e8, 1e4, 0, "万"), "50000万"},
               {inUnits(1.55e9, 1e8, 1, "Y"), "15.5Y"},
               {numCut(5, 10), "0"},
               {numCut(19'999, 1e4, 1), "2"}});
}

// The sample's table counts in thousands: the same amounts as the ten thousands name, no more precise, but for a
// thousand's word, which counts its own whole thousands and writes no zero in place of a digit (a mail's 123,456
// silver read "120K").
TEST_F(RToolsTest, LargeNumbersInThousandsNameTheAmountThatTheTenThousandsWouldToTheWordsOwnUnit) {
  // 1,999,999 is 199 whole ten thousands, or 1,990,000, hence 1.99M. With one decimal 1,234,500 is
  // 123.5 ten thousands, hence 1.235M. The second argument lowers the amount at which shortening
  // starts: 999,999 is written out by default but becomes 999K with 1e5. Negative amounts stay
  // written out, and past the last word the number just grows, as in 2500B.
  expectTexts({{numToWan(999'999), "999999"},
               {numToWan(-5e6), "-5000000"},
               {numToWan(1'999'999), "1.99M"},
               {numToWan(1'400'000), "1.4M"},
               {numToWan(250'000, 1e5), "250K"},
               {numToWan(15'000, 1e4), "15K"},
               {numToWan(123'456, 1e5), "123K"},
               {numToWan(999'999, 1e5), "999K"},
               {numToWanYi(123'456, 1e4), "123K"},
               {numToWan(1'234'500, 1e6, 1), "1.235M"},
               {numToWan(1'200'000, 1e6, 2), "1.2M"},
               {numToWanYi(5e8), "500M"},
               {numToWanYi(1.55e9, 0, 0, 1), "1.55B"},
               {numToWanYi(2.5e12), "2500B"}});
  EXPECT_EQ(unitWords(), (std::vector<std::string>{"K", "M", "B"}));
}

TEST_F(RToolsTest, OnlyATextWithoutLettersOfAnAlphabetStandsInColumns) {
  // Hangul counts with the Chinese and Japanese characters here, and a text with no letters at all
  // passes too.
  for (const std::string text : {"李逍遥", "김철수", "花の道", "12", ""}) EXPECT_TRUE(standsInColumns(text)) << text;
  // One Latin letter among Chinese characters is enough to fail, and accented and Cyrillic letters
  // count as well.
  for (const std::string text : {"Li Fu", "Võ công", "Иван", "李 Li", "Élan"})
    EXPECT_FALSE(standsInColumns(text)) << text;
}

TEST_F(RToolsTest, Durations) {
  // The largest unit does not roll over: 6000 s are 100 minutes and 360,059 s are 100 hours and 59
  // s. secToClockStr2() leaves the hours out below 3600 s. Elapsed times are cut, so 86,399 s, one
  // second short of a day, give 23 h.
  expectTexts({{getSecToMin(0), ""},
               {getSecToMin(6000), "100:00"},
               {secToClockStr(-3), "00:00:00"},
               {secToClockStr(360'059), "100:00:59"},
               {secToClockStr2(3599), "59:59"},
               {secToClockStr2(3600), "01:00:00"},
               {getTimeTxtStatic_1(3599), "Within the hour"},
               {getTimeTxtStatic_1(86'399), "23 h ago"},
               {getTimeTxtStatic_1(90'000), "1 d 1 h ago"}});
}

TEST_F(RToolsTest, TextsAndColors) {
  // trim() leaves the tab that trim2() would also have to handle as a line break. Seven characters
  // against a limit of 5 become four and dots, while exactly five stay whole. In replaceString()
  // the $2$ brought in by the first argument is filled by the second, and $3$, which has no
  // argument, stays. numToCN(21) and getColorText(99) add nothing to their sums, so numbers out of
  // range give an empty text.
  expectTexts({{RTools::trim(" a b\t"), "ab\t"},
               {trim2("\n a b "), "a b"},
               {getTxtLenToShrinkage("一二三四五六七", 5), "一二三四..."},
               {getTxtLenToShrinkage("一二三四五", 5), "一二三四五"},
               {replaceString("$1$ $2$ $1$ $3$", "x$2$", 0.5), "x0.5 0.5 x0.5 $3$"},
               {numToCN(10) + numToCN(11) + numToCN(21), "TenEleven"},
               {getAwardFloatMsg("Attack", 12.5, true), "Attack <font color = '#5db10a'>+12.5%</font>"},
               {getAwardFloatMsg("Attack", 0), "Attack <font color = '#E60000'>0</font>"},
               {getLevelColor(19) + getLevelColor(20) + getLevelColor(500), "#5db10a#005a8d#E60000"},
               {getTipsTFColorHtml(0) + getHTMLColor(8), "#ff460b#ff6204"},
               {getColorText(2) + getColorText(99), "Green"}});
  // Five is neither the three characters nor their six UTF-8 bytes: wider characters weigh more
  // than one.
  EXPECT_EQ(getStringLength("aé侠"), 5);
}

TEST_F(RToolsTest, VersionsAndLooseValues) {
  EXPECT_TRUE(updateApp("3.1.0", "3.1.1"));
  EXPECT_FALSE(updateApp("3.2", "3.1.9"));
  EXPECT_FALSE(updateApp("3.0.100", "3.1.0"));

  ConfigManager::deviceType = kDeviceIos;
  // Each part of the version takes three digits, so 5.1.1 becomes 5,001,001 and missing parts
  // count as 0. Four parts or another system give 0.
  for (const auto& [system, version] :
       {std::pair{"iPhone OS 5.1.1 iPad2", 5'001'001}, {"OS 6", 6'000'000}, {"OS 7.0.0.1", 0}, {"Linux 6.1", 0}}) {
    Device::setSystemDescription(system);
    EXPECT_EQ(getIOSVersion(), version);
    EXPECT_EQ(isOpenIOSYuliao(), version == 6'000'000);
  }

  // The parser accepts a trailing comma and hexadecimal numbers and ignores what follows the first
  // value. Empty text gives null, but an unclosed object throws.
  EXPECT_EQ(josn("[1,0x10,] rest"), Value::list({1, 16}));
  EXPECT_TRUE(josn("").isNull());
  EXPECT_ANY_THROW(josn("{"));
  // An empty list counts as null, an empty object does not.
  EXPECT_FALSE(IsNotNull(Value::list()));
  EXPECT_TRUE(IsNotNull(Value::object()));
  EXPECT_TRUE(Pattern("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$").test(createGUID()));
}

TEST_F(RToolsTest, CountsToBuildFromAreBoundedBeforeAnythingIsBuilt) {
  // Null, negative, NaN and unreadable counts become 0, fractions are cut, and the limit itself is
  // still allowed.
  const std::pair<Value, int> counts[] = {
      {Value(), 0}, {-7, 0}, {0.5, 0}, {NAN, 0}, {"oops", 0}, {1, 1}, {"12", 12}, {12.9, 12}, {kMostBuilt, kMostBuilt}};
  for (const auto& [count, expected] : counts) EXPECT_EQ(countToBuild(count), expected) << count.toString();
  EXPECT_EQ(countToBuild(40, 40), 40);
  // A count above the limit throws rather than being lowered to it, so a caller must expect the
  // exception.
  EXPECT_THROW(countToBuild(41, 40), std::length_error);
  // The huge counts of a broken answer, one of them past what 32 bits would hold.
  for (const Value& count : {Value(kMostBuilt + 1), Value(2e9), Value(1e12), Value("5000000000"), Value(INFINITY)}) {
    EXPECT_THROW(countToBuild(count), std::length_error) << count.toString();
  }
}

}  // namespace
