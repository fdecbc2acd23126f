#include "view/ui/chuangdang/ItemFlip.h"

#include "core/ColorManager.h"
#include "model/drop/DropItem.h"
#include "platform/data/Strings.h"
#include "platform/display/InputEvents.h"
#include "platform/tween/Tween.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr double kFieldOfView = 50;
constexpr Duration kFlipTime = 500ms;
constexpr int kIconSizeClass = 4;
constexpr Point kIconAt{-53, -74};
constexpr Point kCountEnd{44, -4};
constexpr double kDigitWidth = 20;
constexpr double kNameWidth = 200;
constexpr double kNameY = 40;

}  // namespace

ItemFlip::ItemFlip(CBigImages& sheet) : RSprite(true), front_(addSide(true)), back_(addSide(false)) {
  const auto cover = front_->addPicture({}, sheet, "bg_lock");
  cover->centerOn({});
  const auto showCover = [cover](Ref<BitmapData> picture) {
    return [cover, picture] { cover->setBitmapData(picture); };
  };
  listen(front_, Mouse::kDown, showCover(sheet.getBitmapData("bg_lock2")));
  listen(front_, Mouse::kUp, showCover(cover->bitmapData()));
  listen(front_, Mouse::kReleaseOutside, showCover(cover->bitmapData()));
  listen(front_, Mouse::kClick, [this] {
    if (data_) emit(EVENT_GETAWARD);
  });

  const auto face = back_->addPicture({}, sheet, "bg_normal");
  face->centerOn({});
  award_ = back_->add<RSprite>();
  wonMarker_ = back_->addImage(face->position(), "assets/images/img/tips_jl.png");
  resetFlip(true);
}

Ref<RSprite> ItemFlip::addSide(bool takesTouches) {
  const auto side = add<RSprite>(takesTouches);
  side->setPerspective(Perspective{{}, kFieldOfView});
  return side;
}

void ItemFlip::setData(std::optional<DropRecord> data) {
  data_ = std::move(data);
  award_->disposeChildren();
  if (!data_) return;
  const auto icon = award_->add<ItemDropDataBox>(data_, kIconAt.x, kIconAt.y, kIconSizeClass);
  const auto& reward = icon->itemData();
  if (!reward) return;
  award_->addAt<CBmpNumEasy>(kCountEnd - Point(kDigitWidth * concat(reward->num).size(), 0), reward->num);
  award_->addLabel(
      {-kNameWidth / 2, kNameY}, reward->name,
      {.color = ColorManager::TXT_COLOR_BLACK, .bold = true, .width = kNameWidth, .align = TextAlign::Center});
}

void ItemFlip::setIsFront(bool isFront) {
  if (isFront == isFront_) return;
  isFront_ = isFront;
  setMouseEvent(false);
  flip_ = tweenValue(180, 0, kFlipTime, [this](double degrees) { turnTo(degrees); },
                     {.ease = Ease::CubicOut, .onComplete = [this] { setMouseEvent(true); }});
}

void ItemFlip::resetFlip(bool isFront) {
  flip_.cancel();
  isFront_ = isFront;
  setMouseEvent(true);
  setIsAward(false);
  turnTo(0);
}

void ItemFlip::setIsAward(bool won) { wonMarker_->setVisible(won); }

void ItemFlip::turnTo(double degrees) {
  const auto turn = [](RSprite& side, double angle) {
    side.setRotationY(angle);
    side.setVisible(angle < 90);
  };
  turn(isFront_ ? *front_ : *back_, degrees);
  turn(isFront_ ? *back_ : *front_, 180 - degrees);
}
