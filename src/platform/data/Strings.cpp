#include "platform/data/Strings.h"

#include <algorithm>
#include <optional>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr auto kNotFound = std::string_view::npos;

struct Character {
  char32_t codePoint;
  std::size_t byteCount;
};

bool isScalar(char32_t codePoint) { return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF); }

Character firstCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  const std::size_t count = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC0 || lead > 0xF4 || text.size() < count) return {kReplacement, 1};
  char32_t codePoint = lead & (0x7Fu >> count);
  for (std::size_t i = 1; i < count; ++i) {
    if ((text[i] & 0xC0) != 0x80) return {kReplacement, 1};
    codePoint = codePoint << 6 | (text[i] & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (codePoint < kSmallest[count] || !isScalar(codePoint)) return {kReplacement, 1};
  return {codePoint, count};
}

using Measure = std::int64_t (*)(Character);
std::int64_t inUtf16Units(Character character) { return character.codePoint > 0xFFFF ? 2 : 1; }
std::int64_t inColumns(Character character) { return character.codePoint > 0xFF ? 2 : 1; }
std::int64_t inBytes(Character character) { return static_cast<std::int64_t>(character.byteCount); }

struct Prefix {
  std::size_t byteCount = 0;
  std::int64_t size = 0;
};

// The longest run of whole characters at the start of the text that measures at most `limit`.
Prefix prefixWithin(std::string_view text, std::int64_t limit, Measure measure) {
  Prefix prefix;
  while (prefix.byteCount < text.size()) {
    const Character character = firstCharacter(text.substr(prefix.byteCount));
    if (prefix.size + measure(character) > limit) break;
    prefix.size += measure(character);
    prefix.byteCount += character.byteCount;
  }
  return prefix;
}

std::string shiftLetters(std::string_view text, char first, char last, int shift) {
  std::string shifted(text);
  for (char& c : shifted) {
    if (c >= first && c <= last) c = static_cast<char>(c + shift);
  }
  return shifted;
}

std::optional<char32_t> entityCodePoint(std::string_view name) {
  constexpr std::pair<std::string_view, char32_t> kNamed[] = {{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                                                              {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
  for (const auto& [known, codePoint] : kNamed) {
    if (name == known) return codePoint;
  }
  if (!name.starts_with('#')) return std::nullopt;
  const bool hex = name.starts_with("#x") || name.starts_with("#X");
  const auto number = parseLeadingInt(name.substr(hex ? 2 : 1), hex ? 16 : 10);
  if (!number || *number <= 0 || *number > 0x10FFFF) return std::nullopt;
  return static_cast<char32_t>(*number);
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    for (const char32_t codePoint : toCodePoints(text)) pieces.push_back(fromCodePoint(codePoint));
    return pieces;
  }
  for (auto end = text.find(separator); end != kNotFound; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<int> splitInts(std::string_view text, std::string_view separator) {
  std::vector<int> numbers;
  if (text.empty()) return numbers;
  for (const std::string& piece : split(text, separator)) numbers.push_back(toInt(piece));
  return numbers;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != kNotFound; }

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return from.empty() ? std::string(text) : join(split(text, from), to);
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced(text);
  if (const auto position = text.find(from); position != kNotFound) replaced.replace(position, from.size(), to);
  return replaced;
}

std::string trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == kNotFound) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string toLower(std::string_view text) { return shiftLetters(text, 'A', 'Z', 'a' - 'A'); }
std::string toUpper(std::string_view text) { return shiftLetters(text, 'a', 'z', 'A' - 'a'); }

std::string padLeft(std::string_view text, int length, char fill) {
  return concat(std::string(static_cast<std::size_t>(std::max(0, length - utf16Length(text))), fill), text);
}

std::u32string toCodePoints(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) {
    const Character character = firstCharacter(text);
    codePoints += character.codePoint;
    text.remove_prefix(character.byteCount);
  }
  return codePoints;
}

std::string fromCodePoints(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) text += fromCodePoint(codePoint);
  return text;
}

std::string fromCodePoint(char32_t codePoint) {
  if (!isScalar(codePoint)) codePoint = kReplacement;
  const int trailing = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
  constexpr char32_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  std::string text(1, static_cast<char>(kLeads[trailing] | codePoint >> 6 * trailing));
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
  return text;
}

int utf16Length(std::string_view text) { return static_cast<int>(prefixWithin(text, INT32_MAX, inUtf16Units).size); }

std::string utf16Substring(std::string_view text, int start, int length) {
  const std::int64_t end = length < 0 ? INT32_MAX : std::int64_t{std::max(start, 0)} + length;
  const std::size_t first = prefixWithin(text, start, inUtf16Units).byteCount;
  return std::string(text.substr(first, prefixWithin(text, end, inUtf16Units).byteCount - first));
}

int displayWidth(std::string_view text) { return static_cast<int>(prefixWithin(text, INT32_MAX, inColumns).size); }

std::string cutToWidth(std::string_view text, int width) {
  return std::string(text.substr(0, prefixWithin(text, width, inColumns).byteCount));
}

std::string cutToBytes(std::string_view text, std::size_t byteCount) {
  const auto limit = static_cast<std::int64_t>(std::min(byteCount, text.size()));
  return std::string(text.substr(0, prefixWithin(text, limit, inBytes).byteCount));
}

std::string escapeHtml(std::string_view text) {
  std::string html;
  for (const char c : text) {
    switch (c) {
      case '&': html += "&amp;"; break;
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      case '"': html += "&quot;"; break;
      case '\'': html += "&apos;"; break;
      default: html += c;
    }
  }
  return html;
}

std::string unescapeHtml(std::string_view html) {
  constexpr std::size_t kLongestEntity = 10;
  std::string text;
  for (std::size_t i = 0; i < html.size(); ++i) {
    const auto length = html[i] == '&' ? html.substr(i + 1, kLongestEntity).find(';') : kNotFound;
    if (const auto codePoint = length == kNotFound ? std::nullopt : entityCodePoint(html.substr(i + 1, length))) {
      text += fromCodePoint(*codePoint);
      i += length + 1;
    } else {
      text += html[i];
    }
  }
  return text;
}
