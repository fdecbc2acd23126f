/*
 * Takes a step apart from the front: each read removes its piece from rest_, even when it then
 * throws StepFailure, so calls must follow the order of the words.
 */
#include "drive/Line.h"

#include "platform/data/Json.h"
#include "platform/data/Strings.h"

namespace drive {
namespace {

// Gives the text's size when nothing matches, so that substr then takes it all.
size_t findOutsideQuotes(std::string_view text, char wanted) {
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      // Passes over the escaped character, so that \" does not close the quotation.
      ++i;
    } else if (text[i] == '"') {
      quoted = !quoted;
    } else if (text[i] == wanted && !quoted) {
      return i;
    }
  }
  return text.size();
}

}  // namespace

Line::Line(std::string_view text) : rest_(trim(text.substr(0, findOutsideQuotes(text, '#')))) {}

std::string Line::word() {
  if (atEnd()) throw StepFailure("the step is incomplete");
  const std::string taken = rest_.substr(0, findOutsideQuotes(rest_, ' '));
  rest_ = trim(rest_.substr(taken.size()));
  return taken;
}

std::string Line::quoted() {
  const Value text = Json::parse(word()).valueOr();
  if (!text.isString()) throw StepFailure("expected a text in double quotes");
  return text.toString();
}

Duration Line::duration() {
  const std::string text = word();
  char* unit = nullptr;
  // unit points into text at the first character after the number: "1.5s" leaves "s", while a bare
  // "300" leaves nothing and throws.
  const double amount = std::strtod(text.c_str(), &unit);
  if (std::string_view(unit) == "ms") return Duration(amount);
  if (std::string_view(unit) == "s") return Seconds(amount);
  throw StepFailure("expected a time such as 300ms or 2s, not " + text);
}

Value Line::json() {
  const Result<Value> value = Json::parse(std::exchange(rest_, {}));
  if (!value) throw StepFailure("bad JSON: " + value.error());
  return *value;
}

}  // namespace drive
