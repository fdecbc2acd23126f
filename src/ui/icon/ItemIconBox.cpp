/*
 * Combines the picture, two sets of corner digits and a looping highlight on top of the square
 * box. A picture is fitted to the icon area whenever it arrives, and the digits are measured and
 * placed anew with each number. Digits exist only after they have been switched on, so the switch
 * must come before the number.
 */
#include "ui/icon/ItemIconBox.h"

#include <algorithm>

#include "platform/data/Numbers.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/movie/CMovieBigImagesTexiao.h"

// The picture starts empty and gets its path in the body, once `item_` is set and can be fitted.
ItemIconBox::ItemIconBox(const IconSize& size, std::string url, double x, double y, bool showBg, int colors)
    : IconBox(size, x, y, showBg), item_(add<ItemBitmap>("", iconArea().x, iconArea().y, [this] { iconArrived(); })) {
  updateURL(std::move(url), colors);
}

void ItemIconBox::updateURL(std::string url, int colors) {
  item_->update(std::move(url), colors);
  fitToIconArea(*item_);  // A cached picture is there at once.
}

void ItemIconBox::updateBitmapData(Ref<BitmapData> pixels, int colors) {
  item_->updateBitmapData(std::move(pixels), colors);
  // Given pixels do not run the load callback, so the arrival is reported here.
  iconArrived();
}

void ItemIconBox::playMC() {
  if (highlight_) return;
  // Centred, and negative where the highlight is larger than the box: class 1 with a frame has (80
  // - 93) / 2 = -6.5 before `toInt`.
  const int offset = toInt((width() - sizeClass().movieSide) / 2);
  highlight_ = add<CMovieBigImagesTexiao>(sizeClass().movie, offset, offset);
  highlight_->update(true);
}

void ItemIconBox::stopMC() {
  if (highlight_) highlight_->discard();
  highlight_.reset();
}

// The cap comes first, so 1500 is shown as 999 and `showNum` is compared with 999.
void ItemIconBox::setOwnNum(int64_t num, int showNum) {
  showNumber(count_, std::min<int64_t>(num, kMaxCount), showNum);
}

void ItemIconBox::setDuan(int num, int showNum) { showNumber(grade_, num, showNum); }

void ItemIconBox::showOwnNum(int64_t num, int showNum) {
  setOwnNumVisible(true);
  // Virtual, so a derived box can show large counts in its own way.
  setOwnNum(num, showNum);
}

void ItemIconBox::showAmount(int64_t num, int showNum) {
  setOwnNumVisible(true);
  // Goes past `setOwnNum` and with it the cap.
  showNumber(count_, static_cast<double>(num), showNum);
  // Set smaller where its digits are wider than the icon, so that they stay within its corner.
  const double scale = std::min(1.0, iconArea().width / count_->width());
  // Digits 80 wide on an icon of 64 get the scale 0.8. The position then uses the scaled size,
  // which `placeInCorner` does not.
  count_->setScale(scale);
  count_->setPosition(iconArea().right() - count_->width() * scale, iconArea().bottom() - count_->height() * scale);
}

void ItemIconBox::placeInCorner(CBmpNumEasy& digits) const {
  digits.setPosition(iconArea().right() - digits.width(), iconArea().bottom() - digits.height());
}

void ItemIconBox::iconArrived() {
  // Fitted before the event, so that listeners find the picture at its final size.
  fitToIconArea(*item_);
  emit(Events::kComplete);
}

// Switching off hides the digits but keeps them, so they are made once. Switching on does not show
// hidden ones; the next number does.
void ItemIconBox::switchDigits(Ref<CBmpNumEasy>& digits, bool visible, int style, bool isSign) {
  if (visible) {
    if (!digits) digits = make<CBmpNumEasy>(0, style, false, isSign);
    placeInCorner(*addChild(digits));
  } else if (digits) {
    digits->setVisible(false);
  }
}

void ItemIconBox::showNumber(const Ref<CBmpNumEasy>& digits, double num, int showNum) const {
  if (!digits) return;
  digits->update(num);
  // Placed after the update, since the width depends on the number.
  placeInCorner(*digits);
  digits->setVisible(num >= showNum);
}
