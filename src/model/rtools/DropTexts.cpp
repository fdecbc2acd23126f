/*
 * Turns drop records into display text through RGetDropItem, which may yield nothing; the empty
 * text then stands for that drop. The functions differ in the wording, text or name, and in the
 * palette where the grade's colour is looked up.
 */
#include "model/rtools/DropTexts.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/drop/RGetDropItem.h"
#include "platform/data/Strings.h"

namespace RTools {

std::string dropToText(const DropRecord& drop, bool autoColor, bool colorWhite) {
  const auto reward = RGetDropItem::getDropItem(drop);
  if (!reward) return "";
  return autoColor ? textAddColor(reward->text, getHTMLColor(reward->colors, !colorWhite)) : reward->text;
}

std::string dropListToText(const DropList& drops, bool autoColor, bool colorWhite) {
  std::vector<std::string> texts;
  for (const DropRecord& drop : drops) texts.push_back(dropToText(drop, autoColor, colorWhite));
  // Removed before the join, so that a drop without a text leaves no stray comma.
  std::erase(texts, "");
  return join(texts, "，");
}

std::string dropToName(const DropRecord& drop, bool autoColor, bool isTips) {
  const auto reward = RGetDropItem::getDropItem(drop);
  if (!reward) return "";
  if (!autoColor) return reward->name;
  return textAddColor(reward->name, isTips ? getTipsTFColorHtml(reward->colors) : getTFColorHtml(reward->colors));
}

}  // namespace RTools
