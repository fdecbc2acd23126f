// Numbers to and from text, and arithmetic on numbers that a server sent, which must never trap.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The shortest text that reads back the same: "3", "0.1", "1e+21", "NaN", "Infinity".
std::string formatNumber(double number);
std::string formatFixed(double number, int decimals);
std::string formatRadix(std::int64_t number, int radix);  // Radix 2 to 36, lower case.

// The whole text, blanks aside, as a decimal or "0x" number.
std::optional<double> parseNumber(std::string_view text);
// The digits that the text starts with: "12px" gives 12.
std::optional<std::int64_t> parseLeadingInt(std::string_view text, int radix = 10);

// Lenient conversions: what is no number gives 0. toInt cuts toward zero and wraps to 32 bits.
double toNumber(std::string_view text);
int toInt(std::string_view text);
int toInt(double number);
std::int64_t toInt64(double number);

// These give 0 for a divisor of 0.
double safeRatio(double dividend, double divisor);
int safeDivide(std::int64_t dividend, std::int64_t divisor);
int safeModulo(std::int64_t dividend, std::int64_t divisor);
