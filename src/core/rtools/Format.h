// Numbers, durations and texts in the form that the screens show.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Strings.h"

namespace RTools {

// The unit words of ten thousand and of one hundred million.
std::string wanWord();
std::string yiWord();
// The words of a thousand, a million and a thousand millions, where the language table gives them (one text, the
// three words apart by blanks): its readers count large numbers in those, and the numbers below are written so.
// Empty where they count in ten thousands.
std::vector<std::string> thousandWords();
// The words that a large number may end in: the thousand words, or those of ten thousand and a hundred million.
std::vector<std::string> unitWords();

// From `changeNum` on, the number counts in ten thousands.
std::string numToWan(double num, double changeNum = 1e6, int decimal = 0);
// As `numToWan`, and in hundred millions from `changeYiNum` on. A threshold of 0 takes its default.
std::string numToWanYi(double num, double changeWanNum = 0, double changeYiNum = 0, int decimal = 0);
// `num` cut to a number of `unitNum`s as `numCut` cuts it, followed by `unitWord`; given the thousand words, the
// same amount in the largest of them that it reaches instead: 25 ten thousands are "250K", 140 are "1.4M", and a word
// finer than the units counts its own whole units (123,456 is "123K").
std::string inUnits(double num, double unitNum, int decimal, const std::string& unitWord,
                    const std::vector<std::string>& thousands = {});
// num / unitNum: cut without decimals, rounded with them; "0" below one unit.
std::string numCut(double num, double unitNum, int decimal = 0);
std::string numToFrontZero(double num, int length);
// The words of 1 to 20; empty for any other number.
std::string numToCN(int num);

// From `min` to `max`, both included.
int random(int min, int max);
// Whether `n` is one of the listed numbers.
bool contrastToInt(double n, std::initializer_list<int> list);

// "MM:SS"; empty for 0 or less.
std::string getSecToMin(int seconds);
// "HH:MM:SS".
std::string secToClockStr(int seconds);
// "MM:SS" below one hour, else "HH:MM:SS".
std::string secToClockStr2(int seconds);
// "3 hours ago".
std::string getTimeTxtStatic_1(int secondsAgo);

// Whether a text may stand one character below another down a column, as Chinese, Japanese and Korean do: it holds no
// letter of an alphabet. A text in letters, as English or Vietnamese, is read along a line, and set so.
bool standsInColumns(std::string_view text);

// The display length: a plain letter counts 1, any other 2.
int getStringLength(std::string_view text);
// A text longer than `num` characters keeps `num` - 1 of them, followed by "...".
std::string getTxtLenToShrinkage(std::string_view text, int num);
// Removes every blank, the inner ones too.
std::string trim(std::string_view text);
// Removes white space at both ends.
std::string trim2(std::string_view text);

// Fills "$1$", "$2$"... with the values, one after another.
template <class... Values>
std::string replaceString(std::string text, const Values&... values) {
  [[maybe_unused]] int index = 0;
  ((text = replaceAll(text, concat("$", ++index, "$"), concat(values))), ...);
  return text;
}

}  // namespace RTools
