/*
 * Builds the square that the icon classes draw in, and gives them a common selection frame, tap
 * and tooltip hook. The side is fixed at construction, and the icon area, the selection and the
 * highlight of derived boxes are centred from it.
 */
#include "ui/icon/IconBox.h"

#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "ui/loaders/CImageCache.h"
#include "ui/sheet/ToolBarSheet.h"

IconBox::IconBox(const IconSize& size, double x, double y, bool showBg)
    : size_(size), side_(showBg ? size.side : size.iconSide()) {
  setPosition(x, y);
  graphics().fillRect({0, 0, side_, side_}, 0, 0);
  if (showBg && size.frame) frame_ = addChild(ToolBarSheet::picture(size.frame));
}

void IconBox::setSelect(bool selected) {
  if (selected && !selection_) {
    // Negative where the selection is larger than the box: class 1 without a frame has side 64 and
    // selection 80, so it starts at -8.
    const double offset = (side_ - size_.selectSide) / 2;
    selection_ = addAt<CImageCache>({offset, offset},
                                    concat("assets/images/img/icon_itemSelect_img_", size_.selectImage, ".png"));
  }
  if (selection_) selection_->setVisible(selected);
}

void IconBox::setClickFunction(TapHandler onTap) {
  setMouseEvent(true);
  press_ = on(Mouse::kDown, [this, onTap](const MouseEvent& press) {
    const auto release = [onTap, from = press.design](MouseEvent& event) {
      if (Tap::within(from, event.design)) onTap(event);
    };
    // The release is awaited on the stage because it may fall outside the box. `release_` holds
    // one listener, so a new press replaces the one before.
    release_ = listen(Stage::get(), Mouse::kUp, release, {.once = true});
  });
}

// Centred in the box: class 1 gives an inset of 8 with a frame and 0 without.
Rect IconBox::iconArea() const {
  const double inset = (side_ - size_.iconSide()) / 2;
  return {inset, inset, size_.iconSide(), size_.iconSide()};
}

void IconBox::fitToIconArea(DisplayObject& icon) const {
  // A picture that has not arrived has empty bounds and no size to scale from.
  if (!icon.localBounds().isEmpty()) icon.setSize(size_.iconSide(), size_.iconSide());
}

void IconBox::bindTips(TipsFactory factory) {
  setMouseEvent(true);
  // Decided at the time of the call, so an owner's description must be set before it.
  if (tipsData()) {
    setOpenTips(true);
  } else {
    setTipsFun(std::move(factory));
  }
}
