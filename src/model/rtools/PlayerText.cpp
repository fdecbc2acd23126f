#include "model/rtools/PlayerText.h"

#include "platform/data/Pattern.h"
#include "platform/data/Strings.h"

std::string RTools::escapePlayerName(std::string_view text) {
  return replaceAll(replaceAll(escapeHtml(text), "{", "&#123;"), "}", "&#125;");
}

std::string RTools::escapePlayerMessage(std::string_view text) {
  static const Pattern groupOrBrace(R"(\{[^{}]*\}|[{}])");
  return groupOrBrace.replaceAll(escapeHtml(text), [](const Pattern::Match& match) {
    return match[0].size() == 1 ? escapePlayerName(match[0]) : replaceAll(match[0], ":", "&#58;");
  });
}
