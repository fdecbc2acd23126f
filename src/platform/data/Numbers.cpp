#include "platform/data/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "platform/data/Strings.h"

namespace {

template <class... Arguments>
std::string toChars(Arguments... arguments) {
  char buffer[400];  // Holds the largest double written out in full.
  return {buffer, std::to_chars(buffer, std::end(buffer), arguments...).ptr};
}

// Takes a leading sign off the text and gives 1 or -1.
int takeSign(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative ? -1 : 1;
}

bool takeHexPrefix(std::string_view& text) {
  const bool hex = text.starts_with("0x") || text.starts_with("0X");
  if (hex) text.remove_prefix(2);
  return hex;
}

}  // namespace

std::string formatNumber(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  if (number == 0) return "0";
  const double size = std::abs(number);
  if (size >= 1e-6 && size < 1e21) return toChars(number, std::chars_format::fixed);
  return replaceFirst(toChars(number, std::chars_format::scientific), "e-0", "e-");
}

std::string formatFixed(double number, int decimals) {
  if (!std::isfinite(number)) return formatNumber(number);
  // The nudge makes an exact half round away from zero instead of to the even digit.
  const double nudged = std::abs(number) < 1e9 ? std::nextafter(number, number * 2) : number;
  return toChars(number == 0 ? 0.0 : nudged, std::chars_format::fixed, std::clamp(decimals, 0, 20));
}

std::string formatRadix(std::int64_t number, int radix) { return toChars(number, std::clamp(radix, 2, 36)); }

std::optional<double> parseNumber(std::string_view text) {
  const std::string trimmed = trim(text);
  std::string_view digits = trimmed;
  const int sign = takeSign(digits);
  const bool hex = takeHexPrefix(digits);
  const char* allowed = hex ? "0123456789abcdefABCDEF" : "0123456789.eE+-";
  if (digits.starts_with('-') || digits.find_first_not_of(allowed) != std::string_view::npos) return std::nullopt;

  double number = 0;
  const char* end = digits.data() + digits.size();
  const auto read =
      std::from_chars(digits.data(), end, number, hex ? std::chars_format::hex : std::chars_format::general);
  if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
  return sign * number;
}

std::optional<std::int64_t> parseLeadingInt(std::string_view text, int radix) {
  const std::string trimmed = trim(text);
  std::string_view digits = trimmed;
  const int sign = takeSign(digits);
  if (radix == 16) takeHexPrefix(digits);
  std::int64_t number = 0;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), number, std::clamp(radix, 2, 36));
  if (read.ec != std::errc() || digits.starts_with('-')) return std::nullopt;
  return sign * number;
}

double toNumber(std::string_view text) { return parseNumber(text).value_or(0); }
int toInt(std::string_view text) { return toInt(toNumber(text)); }

int toInt(double number) {
  if (!std::isfinite(number)) return 0;
  return static_cast<int>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

std::int64_t toInt64(double number) {
  if (std::isnan(number)) return 0;
  if (std::abs(number) >= 0x1p63) return number > 0 ? INT64_MAX : INT64_MIN;
  return static_cast<std::int64_t>(number);
}

double safeRatio(double dividend, double divisor) { return divisor == 0 ? 0 : dividend / divisor; }

int safeDivide(std::int64_t dividend, std::int64_t divisor) {
  if (divisor == 0 || (divisor == -1 && dividend == INT64_MIN)) return 0;
  return static_cast<int>(dividend / divisor);
}

int safeModulo(std::int64_t dividend, std::int64_t divisor) {
  return divisor == 0 || divisor == -1 ? 0 : static_cast<int>(dividend % divisor);
}
