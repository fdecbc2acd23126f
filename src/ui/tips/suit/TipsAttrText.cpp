/*
 * Deals the entries of a gain list out to two labels in turn, and gives each label its lines as
 * one text. The constructor and later changes both go through setAttrMsg(), which replaces both
 * columns.
 */
#include "ui/tips/suit/TipsAttrText.h"

#include "model/rtools/Lookups.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"

namespace {

constexpr int kLastAbsoluteAttribute = 100;  // The attributes above it are shares.

// "1:120" gives the name of attribute 1 and "+120"; "101:0.05" lies above the limit and gives
// "+5.00%".
std::string gainText(const std::string& entry) {
  std::vector<std::string> parts = split(entry, ":");
  // Gives an entry without a colon an empty amount, so that parts[1] exists.
  parts.resize(2);
  const int index = toInt(parts[0]);
  const std::string amount = index > kLastAbsoluteAttribute ? formatFixed(toNumber(parts[1]) * 100, 2) + "%" : parts[1];
  return concat(RTools::getAttrNameByIndex(index), "+", amount);
}

}  // namespace

TipsAttrText::TipsAttrText(double x, double y, const std::string& attrMsg, double textWidth, uint32_t textColor) {
  setPosition(x, y);
  const double half = toInt(textWidth / 2);
  for (const int i : {0, 1})
    columns_[i] = addLabel({i * half, 0}, "", {.color = textColor, .width = half, .wrap = true});
  setAttrMsg(attrMsg);
}

void TipsAttrText::setAttrMsg(const std::string& attrMsg) {
  std::vector<std::string> lines[2];
  if (!attrMsg.empty()) {
    int count = 0;
    // Entries 0, 2 and 4 go to the left column, 1 and 3 to the right.
    for (const std::string& entry : split(attrMsg, "|")) lines[count++ % 2].push_back(gainText(entry));
  }
  for (const int i : {0, 1}) columns_[i]->setText(join(lines[i], "\n"));
}

void TipsAttrText::setTextColor(uint32_t color) {
  for (const auto& column : columns_) column->setColor(color);
}
