/*
 * The covered front swaps its picture while pressed and, when clicked with data set, emits
 * EVENT_GETAWARD. It does not turn itself over: that is left to whoever listens. The back holds
 * the award, which setData() rebuilds from scratch, and above it the marker of a win.
 */
#include "view/ui/chuangdang/ItemFlip.h"

#include "core/ColorManager.h"
#include "model/drop/DropItem.h"
#include "platform/data/Strings.h"
#include "platform/display/InputEvents.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr int kIconSizeClass = 4;
constexpr Point kIconAt{-53, -74};
constexpr Point kCountEnd{44, -4};
constexpr double kDigitWidth = 20;
constexpr double kNameWidth = 200;
constexpr double kNameY = 40;

}  // namespace

ItemFlip::ItemFlip(CBigImages& sheet) : RFlipCard(true) {
  RSprite& front = this->front();
  RSprite& back = this->back();
  front.setMouseEvent(true);
  const auto cover = front.addPicture({}, sheet, "bg_lock");
  cover->centerOn({});
  // Makes a handler that holds its picture from the start. The release handlers thus keep the
  // cover as it was at construction, not the one on show when they run.
  const auto showCover = [cover](Ref<BitmapData> picture) {
    return [cover, picture] { cover->setBitmapData(picture); };
  };
  listen(front, Mouse::kDown, showCover(sheet.getBitmapData("bg_lock2")));
  listen(front, Mouse::kUp, showCover(cover->bitmapData()));
  // A press that ends off the card must restore the cover too, or it would stay in its pressed
  // look.
  listen(front, Mouse::kReleaseOutside, showCover(cover->bitmapData()));
  listen(front, Mouse::kClick, [this] {
    if (data_) emit(EVENT_GETAWARD);
  });

  // The face and its award take input, or the award's icon could not open its tip.
  back.setMouseEvent(true);
  const auto face = back.addPicture({}, sheet, "bg_normal");
  face->centerOn({});
  award_ = back.add<RSprite>(true);
  wonMarker_ = back.addImage(face->position(), "assets/images/img/tips_jl.png");
  // This comes last, as it hides the marker that was only just made.
  resetFlip(true);
}

void ItemFlip::setData(std::optional<DropRecord> data) {
  data_ = std::move(data);
  // The old award goes first, so a card given no data has a blank back.
  award_->disposeChildren();
  if (!data_) return;
  const auto icon = award_->add<ItemDropDataBox>(data_, kIconAt.x, kIconAt.y, kIconSizeClass);
  const auto& reward = icon->itemData();
  if (!reward) return;
  // The count ends at x 44 whatever its length: 125 has three digits of 20, so it starts at 44 -
  // 60 = -16.
  award_->addAt<CBmpNumEasy>(kCountEnd - Point(kDigitWidth * concat(reward->num).size(), 0), reward->num);
  award_->addLabel(
      {-kNameWidth / 2, kNameY}, reward->name,
      {.color = ColorManager::TXT_COLOR_BLACK, .bold = true, .width = kNameWidth, .align = TextAlign::Center});
}

void ItemFlip::resetFlip(bool isFront) {
  showFace(isFront);
  setIsAward(false);
}

void ItemFlip::setIsAward(bool won) { wonMarker_->setVisible(won); }
