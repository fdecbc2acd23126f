/*
 * Turns a description into a laid-out panel and, when it opens at the pointer, closes it by taps.
 * `show` calls `update`, which refreshes the description and hands its entries in order to the
 * `build` for their type. An entry without a `y` is placed by the height reached so far, so the
 * order of entries is the order down the panel. `hide` drops content and description, and the next
 * `show` builds anew.
 */
#include "ui/tips/RTips.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "platform/data/Numbers.h"
#include "platform/display/Graphics.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/loaders/CImageCache.h"
#include "ui/tips/CTipBGBox.h"
#include "ui/tips/TipsLine.h"

namespace {

constexpr int kIconSizeClass = 3;
constexpr int kSmallGap = 10;
constexpr int kWideGap = 20;
constexpr int kCloseFromRight = 64;
constexpr int kCloseSize = 60;

void checkGuide() { UserDataManager::getInstance().ports.guideCheck(); }

}  // namespace

void RTips::dispose() {
  description_.reset();
  CTipsBox::dispose();
}

void RTips::update(Ref<RTipsData> description, int width) {
  stopWatchingTaps();
  disposeChildren();
  // Reset before the entries are built, because the button builders turn it off.
  clickClose_ = true;
  width_ = width;
  description_ = std::move(description);
  description_->update();
  for (const auto& entry : description_->list()) std::visit([this](const auto& part) { build(part); }, entry);

  // Measured before the close button is added, so that button does not lengthen the panel.
  const Rect box{0, 0, width, toInt(height()) + kWideGap};
  graphics().fillRect(box, 0, 0);
  addChildAt(CTipBGBox::makeBackground(box.width, box.height), 0);
  if (description_->isShowCloseBtn) {
    addAt<PSwfLoaderButton>({width - kCloseFromRight, 0}, CommonButtons::alertClose(), [this] { hide(); });
  }
}

void RTips::show(Ref<RTipsData> description, int width) {
  setVisible(true);
  update(std::move(description), width);
  if (atPointer_) {
    // Needs the height that `update` has just built. With 720 shown, a panel 300 high and the
    // pointer at 600, 598 + 300 passes the bottom, so 720 - 300 - 20 = 400 goes to `placeAt`.
    Point at = GameManager::gameBox->mouse() - Point(2, 2);
    const double bottom = StageArea::shown().height;
    if (at.y + height() > bottom) at.y = bottom - height() - kWideGap;
    placeAt(at, {width, height()});
    GameManager::gameBox->addChild(this);
    // One tap can arrive as both a press and a click; the parent test ignores it once the panel is
    // off the layer.
    watchTaps([this] {
      if (parent() && (clickClose_ || !Rect(0, 0, width_, height()).contains(mouse()))) hide();
    });
  }
  checkGuide();
}

// It leaves the game layer: as its topmost child it would keep dialogs from rising above what covers them.
void RTips::hide() {
  stopWatchingTaps();
  disposeChildren();
  description_.reset();
  setVisible(false);
  if (atPointer_) removeFromParent();
  checkGuide();
}

void RTips::build(const RTipsData::Text& text) {
  const double y = yOrBelow(text.at.y, kSmallGap);
  // A text that begins beside the close button keeps left of it: wrapped, it ran on under the button.
  const bool besideClose = description_->isShowCloseBtn && y < kCloseSize;
  // At width 400 the right limit is 336 beside the close button and 390 below it, so a wrapped
  // text at x 10 gets 326 or 380.
  const double right = besideClose ? width_ - kCloseFromRight : width_ - kSmallGap;
  const double wrapWidth = text.multiline ? right - text.at.x : 0;
  // The plate is dark: a text in dark ink, as a red name, reads there by the pale glow.
  LabelStyle style{.color = text.color, .size = text.size, .width = wrapWidth, .wrap = text.multiline};
  if (RTools::isDarkInk(text.color)) style.outline = RFilter::GLOW_PALE;
  const auto field = addLabel({text.at.x, y}, text.html, style);
  // Centred on the whole panel, then pulled left of the close button if need be, but not past its
  // own x. At width 400, a text 300 wide would start at 50; beside the button it starts at 336 -
  // 10 - 300 = 26.
  if (text.centered) {
    const double x = toInt((width_ - field->textWidth()) / 2);
    field->setX(besideClose ? std::max(text.at.x, std::min(x, right - kSmallGap - field->textWidth())) : x);
  }
}

void RTips::build(const RTipsData::Button& button) {
  clickClose_ = false;
  build(RTipsData::Display{make<PSwfLoaderButton>(button.paths, button.onClick), button.at});
}

void RTips::build(const RTipsData::ButtonRow& row) {
  clickClose_ = false;
  // Taken once, before the loop: each added button raises the height, and the second would
  // otherwise land below the first.
  const double rowY = height() + kWideGap;
  const double column = row.size() == 1 ? width_ : width_ / 2.0;
  for (size_t i = 0; i < row.size(); ++i) {
    const Point at = row[i].at;
    const auto button = add<PSwfLoaderButton>(row[i].paths, row[i].onClick);
    const bool centered = at.x == 0 || row.size() == 1;
    // At width 400 two buttons 120 wide stand at 40 and 240. A single button is centred even if it
    // has an x.
    button->setPosition(centered ? toInt((column - button->width()) / 2) + i * column : at.x, at.y != 0 ? at.y : rowY);
  }
}

void RTips::build(const RTipsData::Line& line) {
  // A given y goes to the line itself and its holder stays at 0; without one, the holder is moved
  // below the content instead.
  addAt<TipsLine>({0, line.at.y != 0 ? 0 : height() + kSmallGap}, line.at.x, line.at.y, width_);
}

void RTips::build(const RTipsData::Picture& picture) { addPlaced(make<CImageCache>(picture.path), picture.at); }

void RTips::build(const RTipsData::ItemIcon& icon) {
  addPlaced(make<ItemMatterBox>(icon.path, 0, 0, kIconSizeClass, true, ItemMatterTbBox::fragmentColor(icon.item)),
            icon.at);
}

void RTips::build(const RTipsData::Display& display) {
  const double x = display.at.x != 0 ? display.at.x : toInt((width_ - display.object->width()) / 2);
  addChild(display.object, {x, yOrBelow(display.at.y, kWideGap)});
}

// A picture counts itself in the height below which it goes.
void RTips::addPlaced(const Ref<DisplayObject>& object, Point at) {
  // Added first, so its own size is in the height: in an empty panel, a picture that reports 50
  // goes to 60.
  addChild(object, at);
  object->setY(yOrBelow(at.y, kSmallGap));
}
