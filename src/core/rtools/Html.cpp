/*
 * Wraps html in font and paragraph tags. Colours and faces are escaped here, but the html passed
 * as content goes in untouched, so plain text has to be escaped first, as plainInColor does.
 */
#include "core/rtools/Html.h"

#include "core/ColorManager.h"
#include "platform/data/Strings.h"

namespace RTools {

std::string textAddColor(std::string_view html, std::string_view color) {
  return concat("<font color = '", escapeHtml(color), "'>", html, "</font>");
}

std::string plainInColor(std::string_view text, std::string_view color) {
  return textAddColor(escapeHtml(text), color);
}

// Only one character is coloured: "No. 12" gets its 1 picked out and keeps the 2 plain. A text
// without a digit comes back unchanged.
std::string withRankColored(std::string html) {
  const size_t digit = html.find_first_of("0123456789");
  if (digit == std::string::npos) return html;
  return html.replace(digit, 1, textAddColor(html.substr(digit, 1), ColorManager::HTML_COLOR_BLUE));
}

std::string _textAddColor(std::string_view html, std::string_view color) {
  return color.empty() ? std::string(html) : textAddColor(html, color);
}

std::string countAgainstLimit(int count, int limit, std::string_view countColor, std::string_view limitColor) {
  return textAddColor(concat(count), countColor) + _textAddColor(concat("/", limit), limitColor);
}

std::string formatHtmlText(std::string_view html, std::string_view color, int fontSize, bool isCenter,
                           std::string_view face) {
  std::string result = concat("<font color=\"", escapeHtml(color), "\"");
  if (fontSize > 0) result += concat(" size=\"", fontSize, "\"");
  if (!face.empty()) result += concat(" face=\"", escapeHtml(face), "\"");
  result += concat(">", html, "</font>");
  return isCenter ? concat("<p align=\"center\">", result, "</p>") : result;
}

// Only the plus is added by hand, since a negative number brings its own minus. An amount of 0 is
// no gain and takes the red, without a sign.
std::string getAwardFloatMsg(std::string_view name, double amount, bool isPercentage) {
  const bool isGain = amount > 0;
  return concat(name, " ",
                textAddColor(concat(isGain ? "+" : "", amount, isPercentage ? "%" : ""),
                             isGain ? ColorManager::HTML_COLOR_GREEN : ColorManager::HTML_COLOR_RED_LIGHT));
}

}  // namespace RTools
