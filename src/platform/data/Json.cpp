/*
 * Parses JSON text into a Value and writes a Value as JSON. The Parser descends recursively,
 * cutting what it has read off the front of rest_; its errors are thrown as DecodeError and become
 * a Failure in the two parse functions. One lenient flag selects between strict JSON and a looser
 * form with comments, single quotes, bare keys and trailing commas. Writing is a mutual recursion
 * of writeValue() and writeContainer() that appends to one string.
 */
#include "platform/data/Json.h"

#include <algorithm>
#include <cmath>

#include "platform/data/DecodeBudget.h"
#include "platform/data/Encoding.h"
#include "platform/data/Strings.h"

namespace {

constexpr std::string_view kDigits = "0123456789";
// Covers bare keys and literals, with the signs and the point, so that "-1.5e+3" is read as one
// word.
constexpr std::string_view kWordCharacters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_$+-.";
// Paired by position with kEscapeLetters, for reading and writing alike: a change to one needs the
// same change in the other.
constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
constexpr std::string_view kEscapeLetters = "\"\\bfnrt";
constexpr auto kNotFound = std::string_view::npos;

// Of the texts that parseNumber takes, those that JSON allows.
bool isStrictNumber(std::string_view word) {
  if (word.starts_with('-')) word.remove_prefix(1);
  // With digits only, the search finds nothing and the length is used instead.
  const std::size_t whole = std::min(word.find_first_not_of(kDigits), word.size());
  // Refuses ".5" and "+1", which have no leading digit, and "01", but lets "0" and "0.5" through.
  if (whole == 0 || (whole > 1 && word[0] == '0')) return false;
  const std::string_view rest = word.substr(whole);
  if (rest.starts_with('.')) return rest.size() > 1 && kDigits.find(rest[1]) != kNotFound;
  return rest.empty() || rest[0] == 'e' || rest[0] == 'E';
}

class Parser {
 public:
  // The text is only viewed and must outlive the parser. budget_ is built from size_, so size_
  // must stay declared before it.
  Parser(std::string_view text, bool lenient) : rest_(text), size_(text.size()), lenient_(lenient), budget_(size_) {}

  Value readDocument() {
    Value value = readValue();
    // Lenient parsing stops after the first value and ignores whatever follows.
    if (lenient_) return value;
    skipBlanks();
    if (!rest_.empty()) fail("text after the value");
    return value;
  }

 private:
  [[noreturn]] void fail(std::string_view what) const {
    // What has been consumed is the full size less what is left, which gives the byte position.
    throw DecodeError(concat("JSON: ", what, " at byte ", size_ - rest_.size()));
  }

  bool take(std::string_view token) {
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  bool takeAfterBlanks(std::string_view token) {
    skipBlanks();
    return take(token);
  }

  // A count beyond the end takes all that is left. Callers rely on this by passing the result of a
  // search directly, which is npos when nothing was found.
  std::string_view takeUpTo(std::size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  char takeCharacter() {
    if (rest_.empty()) fail("unexpected end");
    return takeUpTo(1)[0];
  }

  void skipBlanks() {
    for (;;) {
      takeUpTo(rest_.find_first_not_of(" \t\r\n"));
      if (!lenient_) return;
      if (take("//")) {
        takeUpTo(rest_.find('\n'));
      } else if (take("/*")) {
        // An unclosed comment runs to the end of the text, where the next take() simply finds
        // nothing.
        takeUpTo(rest_.find("*/"));
        take("*/");
      } else if (!take("\u00A0") && !take("\uFEFF")) {
        return;
      }
    }
  }

  bool atString() const { return rest_.starts_with('"') || (lenient_ && rest_.starts_with('\'')); }

  Value readValue() {
    skipBlanks();
    if (atString()) return readString();
    Value container;
    if (take("[")) {
      container = Value::list();
      readMembers("]", [&] { container.push(readValue()); });
    } else if (take("{")) {
      container = Value::object();
      readMembers("}", [&] {
        const std::string key = readKey();
        container.set(key, readValue());
      });
    } else {
      return readLiteral();
    }
    return container;
  }

  template <class ReadMember>
  void readMembers(std::string_view close, ReadMember readMember) {
    // Counts one level for each container, so that deep nesting ends in a DecodeError before the
    // recursion can exhaust the stack.
    budget_.nested([&] {
      if (takeAfterBlanks(close)) return;
      // After a comma, strict mode goes straight on to another member, so "[1,]" fails there;
      // lenient mode first accepts a closing bracket.
      do {
        readMember();
        if (takeAfterBlanks(close)) return;
        if (!take(",")) fail(concat("expected , or ", close));
      } while (!lenient_ || !takeAfterBlanks(close));
    });
  }

  std::string readKey() {
    skipBlanks();
    if (!atString() && !lenient_) fail("expected a key");
    std::string key = atString() ? readString() : std::string(readWord());
    if (!takeAfterBlanks(":")) fail("expected :");
    return key;
  }

  std::string_view readWord() {
    const std::string_view word = takeUpTo(rest_.find_first_not_of(kWordCharacters));
    if (word.empty()) fail(rest_.empty() ? "unexpected end" : "unexpected character");
    return word;
  }

  Value readLiteral() {
    const std::string_view word = readWord();
    if (word == "true" || word == "false") return word == "true";
    if (word == "null") return nullptr;
    if (word == "NaN" && lenient_) return NAN;
    const auto number = parseNumber(word);
    // parseNumber() takes more forms than JSON has, hence the second test in strict mode.
    if (!number || (!lenient_ && !isStrictNumber(word))) fail("not a value");
    return *number;
  }

  std::string readString() {
    const char quote = takeCharacter();
    std::string text;
    // Ends only at the quote that opened the string, so the other kind may stand inside.
    for (char c = takeCharacter(); c != quote; c = takeCharacter()) {
      // Without the cast, bytes of 0x80 and above could count as negative where char is signed,
      // and UTF-8 text would be refused.
      if (static_cast<unsigned char>(c) < ' ' && !lenient_) fail("control character in a string");
      if (c == '\\') {
        text += readEscape();
      } else {
        text += c;
      }
    }
    return text;
  }

  std::string readEscape() {
    const char letter = takeCharacter();
    if (const auto index = kEscapeLetters.find(letter); index != kNotFound) return {kEscaped[index]};
    if (letter != 'u') {
      if (letter != '/' && !lenient_) fail("unknown escape");
      return {letter};
    }
    const char32_t high = readUnit();
    const std::string_view afterHigh = rest_;
    // Comparing the bits above the low ten recognises a high surrogate, D800 to DBFF. D83D
    // followed by DE00 gives 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
    if (high >> 10 == 0xD800 >> 10 && take("\\u")) {
      const char32_t low = readUnit();
      if (low >> 10 == 0xDC00 >> 10) return fromCodePoint(0x10000 + ((high & 0x3FF) << 10 | (low & 0x3FF)));
      // The second escape was no low surrogate, so it is given back to be read on its own.
      rest_ = afterHigh;
    }
    return fromCodePoint(high);
  }

  char32_t readUnit() {
    const auto bytes = decodeHex(takeUpTo(4));
    // The size test catches text that ends early: "12" decodes, but to one byte.
    if (!bytes || bytes->size() != 2) fail("expected four hexadecimal digits");
    return ByteReader(*bytes).u16();
  }

  std::string_view rest_;
  std::size_t size_;
  bool lenient_;
  DecodeBudget budget_;
};

void writeString(std::string& json, std::string_view text) {
  json += '"';
  for (const char c : text) {
    if (const auto index = kEscaped.find(c); index != kNotFound) {
      json += {'\\', kEscapeLetters[index]};
    } else if (static_cast<unsigned char>(c) < ' ') {
      json += "\\u" + padLeft(formatRadix(c, 16), 4);
    } else {
      json += c;
    }
  }
  json += '"';
}

void writeValue(std::string& json, const Value& value, int indent, int depth);

void writeContainer(std::string& json, const Value& container, int indent, int depth) {
  const auto breakLine = [&](int level) {
    if (indent > 0) json.append("\n").append(static_cast<std::size_t>(indent * level), ' ');
  };
  bool first = true;
  json += container.isList() ? '[' : '{';
  for (const auto& [key, member] : container.entries()) {
    // Skipped before the comma is written, so an undefined member leaves no trace. Lists keep
    // theirs, since dropping one would shift the rest.
    if (container.isObject() && member.isUndefined()) continue;
    if (!std::exchange(first, false)) json += ',';
    breakLine(depth + 1);
    if (container.isObject()) {
      writeString(json, key);
      json += indent > 0 ? ": " : ":";
    }
    writeValue(json, member, indent, depth + 1);
  }
  // An empty container gets no line break and stays "[]" or "{}".
  if (!first) breakLine(depth);
  json += container.isList() ? ']' : '}';
}

void writeValue(std::string& json, const Value& value, int indent, int depth) {
  if (value.isContainer()) return writeContainer(json, value, indent, depth);
  if (value.isString()) return writeString(json, value.toString());
  if (value.isBytes()) return writeString(json, encodeBase64(value.toBytes()));
  // JSON has no form for infinity or NaN, so they are written as null.
  json += std::isfinite(value.toNumber(NAN)) ? value.toString() : "null";
}

}  // namespace

Result<Value> Json::parse(std::string_view text) {
  return decodeOrFail([&] { return Parser(text, false).readDocument(); });
}

Result<Value> Json::parseLenient(std::string_view text) {
  return decodeOrFail([&] { return Parser(text, true).readDocument(); });
}

// An indent of 0 or less puts everything on one line; otherwise each level is indented by that
// many spaces.
std::string Json::stringify(const Value& value, int indent) {
  std::string json;
  writeValue(json, value, indent, 0);
  return json;
}
