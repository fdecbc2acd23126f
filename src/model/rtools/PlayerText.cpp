#include "model/rtools/PlayerText.h"

#include "platform/data/Pattern.h"
#include "platform/data/Strings.h"

std::string RTools::escapePlayerName(std::string_view text) {
  return replaceAll(replaceAll(escapeHtml(text), "{", "&#123;"), "}", "&#125;");
}

namespace {

// A group's colour field may name a colour in letters ("&red"), which the markup turns into a colour of its own and
// never passes on: the escape leaves that "&" as it was, for the name to be known.
std::string withNamedColour(std::string group) {
  static const Pattern namedColour(R"(^(\{[^|}]*\|)&amp;(?=[A-Za-z]+[|}]))");
  return namedColour.replaceAll(group, [](const Pattern::Match& match) { return match[1] + "&"; });
}

}  // namespace

std::string RTools::escapePlayerMessage(std::string_view text) {
  static const Pattern groupOrBrace(R"(\{[^{}]*\}|[{}])");
  return groupOrBrace.replaceAll(escapeHtml(text), [](const Pattern::Match& match) {
    return match[0].size() == 1 ? escapePlayerName(match[0]) : withNamedColour(replaceAll(match[0], ":", "&#58;"));
  });
}
