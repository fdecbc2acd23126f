#include "model/rtools/DropTexts.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "platform/data/Strings.h"
#include "platform/data/Value.h"

namespace RTools {

std::string dropToText(const Value& drop, bool autoColor, bool colorWhite) {
  const auto label = describeDrop(drop);
  if (!label) return "";
  return autoColor ? textAddColor(label->text, getHTMLColor(label->grade, !colorWhite)) : label->text;
}

std::string dropListToText(const Value& drops, bool autoColor, bool colorWhite) {
  std::vector<std::string> texts;
  for (const Value& drop : drops) texts.push_back(dropToText(drop, autoColor, colorWhite));
  std::erase(texts, "");
  return join(texts, "，");
}

std::string dropToName(const Value& drop, bool autoColor, bool isTips) {
  const auto label = describeDrop(drop);
  if (!label) return "";
  if (!autoColor) return label->name;
  return textAddColor(label->name, isTips ? getTipsTFColorHtml(label->grade) : getTFColorHtml(label->grade));
}

}  // namespace RTools
