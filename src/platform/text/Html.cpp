/*
 * Turns html into runs of text that share one format and link. The parser walks the input once,
 * taking turns between plain text and a tag, and keeps a stack of open elements, each with the
 * full style that holds inside it. Text takes the style on top of the stack. Paragraph breaks are
 * held back in a flag until more text arrives.
 */
#include "platform/text/Html.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/data/Strings.h"

namespace {

constexpr size_t kDeepestNesting = 64;
constexpr size_t kLongestAttribute = 2048;
constexpr double kLargestFont = 127;
constexpr std::string_view kBlank = " \t\r\n";

// Reads the digits at the start and ignores what follows, so "12px" gives 12. No digits, or a
// number too large for long, gives nullopt.
std::optional<long> leadingNumber(std::string_view text, int base) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return error == std::errc() ? std::optional(value) : std::nullopt;
}

class Parser {
 public:
  // The bottom element carries the base style and is never closed, so open_.back() is valid
  // throughout.
  Parser(std::string_view html, const TextFormat& base) : rest_(html), open_{{"", {"", base, ""}}} {}

  std::vector<TextRun> parse() {
    while (!rest_.empty()) {
      // Unescaped only after the split at "<", so "&lt;b&gt;" stays text and cannot open a tag.
      append(unescapeHtml(takeUntil("<")));
      if (!rest_.empty()) readTag();
    }
    return std::move(runs_);
  }

 private:
  struct Element {
    std::string tag;
    TextRun style;
  };

  std::string_view takeUntil(std::string_view stops) {
    const std::string_view taken = rest_.substr(0, rest_.find_first_of(stops));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  bool take(char c) {
    if (!rest_.starts_with(c)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  void skip(std::string_view characters) {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(characters), rest_.size()));
  }

  void append(std::string text) {
    if (text.empty()) return;
    // The break after a paragraph is written only if something follows.
    if (std::exchange(breakPending_, false) && !runs_.empty()) runs_.back().text += '\n';
    if (contains(text, "\r")) text = replaceAll(replaceAll(text, "\r\n", "\n"), "\r", "\n");
    const TextRun& style = open_.back().style;
    // A new run starts only where format or link changes; "a<b></b>b" stays one run.
    if (runs_.empty() || runs_.back().format != style.format || runs_.back().link != style.link) runs_.push_back(style);
    runs_.back().text += text;
  }

  void readTag() {
    take('<');
    const bool closing = take('/');
    // Setting bit 0x20 lowers a capital letter. At the end of the input the blank fails the test
    // below, so a last "<" is kept as text.
    const char first = rest_.empty() ? ' ' : rest_.front() | 0x20;
    if (!closing && (first < 'a' || first > 'z')) return append("<");  // As in "1 < 2".

    Element element{toLower(takeUntil(" \t\r\n/>")), open_.back().style};
    // A stray "=" yields an empty name, but readValue() takes the sign, so each round moves
    // forward. A tag that lacks its ">" runs to the end of the input.
    for (skip(" \t\r\n/"); !rest_.empty() && !take('>'); skip(" \t\r\n/")) {
      const std::string name = toLower(takeUntil(" \t\r\n=>"));
      applyAttribute(element, name, unescapeHtml(readValue().substr(0, kLongestAttribute)));
    }
    if (element.tag == "br") {
      append("\n");
    } else if (closing) {
      close(element.tag);
    } else {
      open(std::move(element));
    }
  }

  std::string_view readValue() {
    skip(kBlank);
    if (!take('=')) return {};
    skip(kBlank);
    for (const std::string_view quote : {"\"", "'"}) {
      if (!take(quote.front())) continue;
      // A quote that is never closed ends at ">", so that it does not swallow the text after the
      // tag.
      if (!contains(rest_, quote)) return takeUntil(">");
      const std::string_view value = takeUntil(quote);
      take(quote.front());
      return value;
    }
    return takeUntil(" \t\r\n>");
  }

  static void applyAttribute(Element& element, const std::string& name, std::string_view value) {
    TextFormat& format = element.style.format;
    if (element.tag == "a" && name == "href") element.style.link = value;
    if (element.tag == "p" && name == "align") {
      const std::string side = toLower(value);
      format.align = side == "center" ? TextAlign::Center : side == "right" ? TextAlign::Right : TextAlign::Left;
    }
    if (element.tag != "font") return;
    if (name == "face") format.font = value;
    if (name == "color") {
      // "#E60000" and "0xE60000" are hex; a colour written as a decimal number (15073280) is all digits.
      const bool marked = value.starts_with('#') || value.starts_with("0x");
      const bool decimal = !marked && !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos;
      value.remove_prefix(value.starts_with("0x") ? 2 : std::min(value.find_first_not_of('#'), value.size()));
      // Only the low 24 bits are kept. Unmarked "E60000" holds a letter and is read as hex, while
      // unreadable input leaves the inherited colour.
      if (const auto color = leadingNumber(value, decimal ? 10 : 16)) format.color = *color & 0xFFFFFF;
    }
    if (name == "size") {
      const bool relative = value.starts_with('+') || value.starts_with('-');
      // The plus is cut off because from_chars takes only a minus. With an inherited size of 12,
      // "+2" gives 14, "-3" gives 9 and "20" gives 20.
      if (const auto size = leadingNumber(value.substr(value.starts_with('+')), 10)) {
        format.size = std::clamp(static_cast<double>(*size) + (relative ? format.size : 0), 1.0, kLargestFont);
      }
    }
  }

  void open(Element element) {
    const std::string& tag = element.tag;
    if (tag != "font" && tag != "b" && tag != "i" && tag != "u" && tag != "p" && tag != "a") return;
    TextFormat& format = element.style.format;
    format.bold |= tag == "b";
    format.italic |= tag == "i";
    format.underline |= tag == "u";
    if (tag == "p" && !runs_.empty() && !runs_.back().text.ends_with('\n')) breakPending_ = true;
    // An element beyond the limit is not stacked; its text takes the style of the innermost one
    // that is.
    if (open_.size() < kDeepestNesting) open_.push_back(std::move(element));
  }

  void close(const std::string& tag) {
    // Closes the innermost element of this name and all that were opened inside it: in
    // "<b><i>x</b>y" the y is plain. A closing tag without a partner changes nothing.
    for (size_t depth = open_.size() - 1; depth > 0; --depth) {
      if (open_[depth].tag != tag) continue;
      open_.resize(depth);
      breakPending_ |= tag == "p";
      return;
    }
  }

  std::string_view rest_;
  std::vector<Element> open_;
  std::vector<TextRun> runs_;
  bool breakPending_ = false;
};

}  // namespace

std::vector<TextRun> parseHtml(std::string_view html, const TextFormat& base) { return Parser(html, base).parse(); }

std::string htmlToText(std::string_view html) {
  std::string text;
  for (const TextRun& run : parseHtml(html)) text += run.text;
  return text;
}
