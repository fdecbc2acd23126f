/*
 * Shows an amount as digit pictures or as plain text, with an icon on one side. The constructor
 * picks one of the two forms for good, so exactly one of digits_ and text_ is set and the other
 * methods test which. Both parts start hidden; the icon's callback places and reveals them.
 */
#include "ui/amounts/PAssetsTF.h"

#include "core/ColorManager.h"
#include "model/UserDataManager.h"
#include "platform/data/Numbers.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/CSpriteImageCache.h"

namespace {

constexpr Point kIconPosition{0, -2};

}  // namespace

PAssetsTF::PAssetsTF(const std::string& type, double amount, double x, double y, NumberKind kind, IconSide side,
                     int digitStyle)
    : amount_(amount), side_(side) {
  setPosition(x, y);
  icon_ = addAt<CSpriteImageCache>(kIconPosition, "", [this] { layOut(); });
  if (kind == NUM_BMP) {
    digits_ = add<CBmpNumEasy>(amount, digitStyle);
  } else {
    text_ = addLabel({}, formatNumber(amount), {.color = ColorManager::TXT_COLOR_BLACK});
  }
  icon_->setVisible(false);
  amountView().setVisible(false);
  // Last, because the icon's callback measures the amount and reveals both parts: it needs the
  // amount view to exist, and hiding afterwards would undo it.
  setAssetsType(type);
}

void PAssetsTF::update(double amount) {
  amount_ = amount;
  if (digits_) {
    digits_->update(amount);
  } else {
    text_->setText(formatNumber(amount));
  }
}

void PAssetsTF::setAssetsType(const std::string& type) {
  // Asking again for the current type starts no new load.
  if (type == type_) return;
  type_ = type;
  icon_->update(UserDataManager::getSingleIcon(type));
}

void PAssetsTF::setTextColor(uint32_t color) {
  if (text_) text_->setColor(color);
}

void PAssetsTF::setTextOutline(const GlowFilter& outline) {
  if (text_) text_->setFilter(outline);
}

DisplayObject& PAssetsTF::amountView() const {
  if (digits_) return *digits_;
  return *text_;
}

void PAssetsTF::layOut() {
  if (side_ == IMG_LEFT) {
    amountView().setX(icon_->width());
  } else {
    icon_->setX(amountView().width());
  }
  icon_->setVisible(true);
  amountView().setVisible(true);
}
