/*
 * Draws one award cell anew from the record that the page panel gives it.
 */
#include "view/ui/newGift/NewGiftItem.h"

#include "model/rtools/DropTexts.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"

namespace {

constexpr int kIconStyle = 5;
constexpr uint32_t kNameColor = 0x752727;
constexpr Point kName{94, 12};
constexpr Point kCount{94, 48};
constexpr double kCountScale = 0.85;

}  // namespace

void NewGiftItem::render() {
  // Clearing comes before the null test, so a cell that is given no record is left blank instead
  // of keeping its former award.
  disposeChildren();
  if (isNull()) return;
  add<ItemDropDataBox>(data(), 0, 0, kIconStyle);
  addLabel(kName, RTools::dropToName(data()), {.color = kNameColor, .size = 22, .width = 180});
  const auto count = addAt<CBmpNumEasy>(kCount, static_cast<double>(data().num));
  count->setScale(kCountScale);
}
