/*
 * Turns amounts, durations and texts into the strings that screens show, with the words taken from
 * the language table. Large amounts flow from numToWanYi to numToWan, which pick the unit by
 * threshold, and on to inUnits, which either appends the unit word to numCut's figure or restates
 * the amount in thousand words. The clock functions build on one another from getSecToMin up.
 */
#include "core/rtools/Format.h"

#include <algorithm>
#include <cmath>

#include "core/Lan.h"
#include "platform/base/Random.h"

namespace {

constexpr int kTextWan = 1164;
constexpr int kTextYi = 1242;
constexpr int kTextThousandWords = 1161;
constexpr int kTextOne = 1136;
constexpr int kTextEleven = 1200;
constexpr int kTextWithinTheHour = 34069;
constexpr int kTextHoursAgo = 1033;
constexpr int kTextDaysAndHours = 28002;
constexpr int kTextAgo = 37067;

constexpr double kWan = 1e4;
constexpr double kYi = 1e8;
constexpr double kDefaultWanThreshold = 1e6;
constexpr double kDefaultYiThreshold = 1e9;
constexpr double kThousand = 1e3;
constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kHoursPerDay = 24;

std::string clockField(int value) { return padLeft(concat(value), 2); }

}  // namespace

namespace RTools {

std::string wanWord() { return Lan::t(kTextWan); }
std::string yiWord() { return Lan::t(kTextYi); }

std::vector<std::string> thousandWords() {
  if (!Lan::has(kTextThousandWords)) return {};
  std::vector<std::string> words;
  for (std::string& word : split(Lan::t(kTextThousandWords), " ")) {
    if (!word.empty()) words.push_back(std::move(word));
  }
  // A table that names fewer than all three keeps the ten thousands.
  if (words.size() != 3) words.clear();
  return words;
}

std::vector<std::string> unitWords() {
  std::vector<std::string> words = thousandWords();
  return words.empty() ? std::vector<std::string>{wanWord(), yiWord()} : words;
}

// With thousand words the amount is first brought to the precision of the units, and the word is
// chosen from that result. 1,400,000 in ten thousands is 140 units, which reaches the million step
// and shows as 1.4 of it. With two decimals, 999,999 rounds to 1,000,000 before the choice and so
// shows as 1 million, not as 1,000 thousands.
std::string inUnits(double num, double unitNum, int decimal, const std::string& unitWord,
                    const std::vector<std::string>& thousands) {
  if (thousands.size() != 3) return numCut(num, unitNum, decimal) + unitWord;
  // The amount that the units name, no more precise than they are: whole hundredths of a unit with two decimals.
  const double scale = decimal > 0 ? std::pow(10, decimal) : 1;
  const double parts = num < unitNum ? 0
                       : decimal > 0 ? std::floor(safeRatio(num * scale, unitNum) + 0.5)
                                     : std::floor(safeRatio(num, unitNum));
  const double amount = parts * unitNum / scale;
  const double precision = unitNum / scale;
  double step = kThousand * kThousand * kThousand;
  for (int word = 2; word >= 0; --word, step /= kThousand) {
    if (amount < step) continue;
    // A word coarser than the units never ends in digits that stand for nothing: 123,456 is "123K", where the whole
    // ten thousands would write "120K", a figure that reads as exact and is not the amount.
    const double shown = precision > step ? std::floor(safeRatio(num, step)) * step : amount;
    return formatNumber(shown / step) + thousands[word];
  }
  // Reached by amounts under one thousand, and by a number below one unit, which is 0 here just as
  // in numCut.
  return formatNumber(amount);
}

std::string numToWan(double num, double changeNum, int decimal) {
  return num >= changeNum ? inUnits(num, kWan, decimal, wanWord(), thousandWords()) : formatNumber(num);
}

std::string numToWanYi(double num, double changeWanNum, double changeYiNum, int decimal) {
  if (changeWanNum == 0) changeWanNum = kDefaultWanThreshold;
  if (changeYiNum == 0) changeYiNum = kDefaultYiThreshold;
  // The hundred millions need both thresholds, so a changeYiNum below changeWanNum takes effect
  // only from changeWanNum on.
  if (num >= changeWanNum && num >= changeYiNum) return inUnits(num, kYi, decimal, yiWord(), thousandWords());
  return numToWan(num, changeWanNum, decimal);
}

std::string numCut(double num, double unitNum, int decimal) {
  if (num < unitNum) return "0";
  if (decimal <= 0) return formatNumber(std::floor(safeRatio(num, unitNum)));
  // Scaling before the division keeps an exact half exact.
  const double scale = std::pow(10, decimal);
  const double rounded = std::floor(safeRatio(num * scale, unitNum) + 0.5) / scale;
  // A whole result drops its decimals: 20,000 in ten thousands with two decimals gives "2", while
  // 12,345 gives "1.23".
  return formatFixed(rounded, rounded == std::floor(rounded) ? 0 : decimal);
}

bool standsInColumns(std::string_view text) {
  // Latin with Vietnamese, Greek and Cyrillic; the signs between Latin-1's letters are none.
  const auto isLetter = [](char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x52F) ||
           (c >= 0x1E00 && c <= 0x1EFF);
  };
  return std::ranges::none_of(toCodePoints(text), isLetter);
}

std::string numToFrontZero(double num, int length) { return padLeft(formatNumber(num), length); }

// Relies on two runs of consecutive text ids: 10 reads 1136 + 9 = 1145, and 11 starts the second
// run at 1200.
std::string numToCN(int num) {
  if (num < 1 || num > 20) return "";
  return Lan::t(num <= 10 ? kTextOne + num - 1 : kTextEleven + num - 11);
}

// The added 1 gives max a slot of its own. Being a double and coming first, it also keeps the
// width out of int arithmetic, where a wide range could overflow.
int random(int min, int max) { return toInt(std::floor(Random::real() * (1.0 + max - min)) + min); }

bool contrastToInt(double n, std::initializer_list<int> list) {
  return std::find(list.begin(), list.end(), n) != list.end();
}

std::string getSecToMin(int seconds) {
  return seconds > 0 ? clockField(seconds / kMinute) + ":" + clockField(seconds % kMinute) : "";
}

// Passes on only the remainder below one hour, so secToClockStr2 cannot call back here without
// end. 3,725 gives "01" and then 125 seconds, "02:05".
std::string secToClockStr(int seconds) {
  seconds = std::max(seconds, 0);
  return clockField(seconds / kHour) + ":" + secToClockStr2(seconds % kHour);
}

std::string secToClockStr2(int seconds) {
  // Needed because getSecToMin gives an empty text for 0, which would leave a full hour as "01:"
  // with nothing after it.
  if (seconds <= 0) return "00:00";
  return seconds < kHour ? getSecToMin(seconds) : secToClockStr(seconds);
}

// Hours are cut, not rounded: 3,599 seconds is still within the hour, and 90,000 seconds is 25
// hours, shown as 1 day and 1 hour. A negative age also counts as within the hour.
std::string getTimeTxtStatic_1(int secondsAgo) {
  const int hours = secondsAgo / kHour;
  if (hours < 1) return Lan::t(kTextWithinTheHour);
  if (hours < kHoursPerDay) return Lan::t(kTextHoursAgo, hours);
  return Lan::t(kTextDaysAndHours, hours / kHoursPerDay, hours % kHoursPerDay) + Lan::t(kTextAgo, "");
}

int getStringLength(std::string_view text) {
  int length = 0;
  for (char32_t character : toCodePoints(text)) length += character < 0x80 ? 1 : 2;
  return length;
}

// Length is counted in UTF-16 units, and the dots come on top: eight letters with num 5 become
// four letters and "...".
std::string getTxtLenToShrinkage(std::string_view text, int num) {
  if (utf16Length(text) <= num) return std::string(text);
  return utf16Substring(text, 0, std::max(num - 1, 0)) + "...";
}

std::string trim(std::string_view text) { return replaceAll(text, " ", ""); }
std::string trim2(std::string_view text) { return ::trim(text); }

}  // namespace RTools
