/*
 * Wraps either a button or a check box behind one interface, and lays a highlight and a count over
 * it. Exactly one of button_ and checkBox_ is set, by the kind given to the constructor, and the
 * methods choose their path by which one it is.
 */
#include "view/game/bars/top/SmallIconBtn.h"

#include "ui/button/PBmpButton.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr Point kCountAt{60, 20};
constexpr int kCountDigitStyle = 1;

}  // namespace

SmallIconBtn::SmallIconBtn(Kind kind, Arg<CBigImages> sheet, const std::string& prefix, Action onTap) : RSprite(true) {
  if (kind == Kind::Button) {
    button_ = add<PBmpButton>(sheet, prefix);
  } else {
    checkBox_ = add<RBmpCheckBox>(sheet->getBitmapData(prefix + "1"), sheet->getBitmapData(prefix + "2"),
                                  sheet->getBitmapData(prefix + "3"));
  }
  // Drawn before the highlight and the count are added, so that the bounds, and with them the tap
  // area, are those of the picture alone.
  graphics().fillRect(localBounds(), 0, 0);  // A disabled button lets taps through.
  highlight_ = add<CMovieBigImagesTexiao>("libao", 0, -5);
  count_ = addAt<CBmpNumEasy>(kCountAt, 0, kCountDigitStyle);
  count_->setVisible(false);
  on(Mouse::kClick, std::move(onTap));
}

void SmallIconBtn::updateTexiao(bool on) { highlight_->update(on); }

void SmallIconBtn::updateNum(int count) {
  count_->update(count);
  count_->setVisible(count > 0);
}

bool SmallIconBtn::getStatus() const { return button_ ? button_->enabled() : checkBox_->enabled(); }

void SmallIconBtn::setStatus(bool enabled) { button_ ? button_->setEnabled(enabled) : checkBox_->setEnabled(enabled); }

bool SmallIconBtn::select() const { return checkBox_ && checkBox_->selected(); }

void SmallIconBtn::setSelect(bool on) {
  if (checkBox_) checkBox_->setSelected(on);
}

void SmallIconBtn::updateBigImages(Arg<CBigImages> sheet, const std::string& prefix) {
  if (!button_) return;
  button_->updateBigImages(sheet, prefix);
  // Puts a disabled button back on its disabled picture after the change of images.
  if (!button_->enabled()) button_->gotoAndStop(StateImages::GOTO_DISABLE + 1);
}
