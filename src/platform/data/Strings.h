// Everyday work on UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/data/Numbers.h"

// Text, numbers (in their shortest form), Booleans and anything with toString(), one after another.
template <class... Parts>
std::string concat(const Parts&... parts) {
  std::string text;
  [[maybe_unused]] const auto append = [&text]<class Part>(const Part& part) {
    if constexpr (std::is_same_v<Part, bool>) {
      text += part ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<Part>) {
      text += formatNumber(part);
    } else if constexpr (std::is_enum_v<Part> || (std::is_integral_v<Part> && !std::is_same_v<Part, char>)) {
      text += std::to_string(static_cast<long long>(part));
    } else if constexpr (requires { part.toString(); }) {
      text += part.toString();
    } else {
      text += part;
    }
  };
  (append(parts), ...);
  return text;
}

template <class Items>
std::string join(const Items& items, std::string_view separator) {
  std::string text;
  std::string_view before;
  for (const auto& item : items) {
    text += concat(before, item);
    before = separator;
  }
  return text;
}

// Keeps empty pieces: "" gives one. An empty separator gives the characters.
std::vector<std::string> split(std::string_view text, std::string_view separator);
// Each piece through toInt; "" gives none.
std::vector<int> splitInts(std::string_view text, std::string_view separator);

bool contains(std::string_view text, std::string_view part);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
std::string trim(std::string_view text);
std::string toLower(std::string_view text);  // ASCII letters only.
std::string toUpper(std::string_view text);  // ASCII letters only.
std::string padLeft(std::string_view text, int length, char fill = '0');

// Bytes that are not UTF-8 read as U+FFFD.
std::u32string toCodePoints(std::string_view text);
std::string fromCodePoints(std::u32string_view codePoints);
std::string fromCodePoint(char32_t codePoint);

// Lengths and positions in 16-bit units, as the servers count them. A cut never splits a character.
int utf16Length(std::string_view text);
std::string utf16Substring(std::string_view text, int start, int length = -1);

// Width in columns: 1 for a character up to U+00FF, 2 for any other.
int displayWidth(std::string_view text);
std::string cutToWidth(std::string_view text, int width);
std::string cutToBytes(std::string_view text, std::size_t byteCount);

// Makes outside text safe inside html text or a quoted attribute.
std::string escapeHtml(std::string_view text);
// Resolves the five named entities, &nbsp; and numeric ones; leaves anything else as it is.
std::string unescapeHtml(std::string_view html);
