#include "view/scene/feeder/MoveBoxItem.h"

#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "ui/loaders/PSwfBitmap.h"

namespace feeder {
namespace {

constexpr double kSmall = 200.0 / 266.0;
constexpr Point kSmallAt{33, 13};
constexpr Duration kShrink = 0.3s;
constexpr Duration kGrow = 0.5s;
constexpr int kStars = 3;
constexpr double kStarX = 58;
constexpr double kStarPitch = 50;
constexpr double kStarY = 50;

}  // namespace

MoveBoxItem::MoveBoxItem() {
  setMouseClick(true);
  face_ = addAt<RSprite>(kSmallAt);
  face_->setScale(kSmall);
}

void MoveBoxItem::showData() {
  face_->disposeChildren();
  if (isNull()) return;
  const BranchQuest& quest = *data();
  const std::string path = concat("assets/images/ui/feeder/list/", quest.icon, quest.isOpen() ? "" : "n", ".png");
  face_->add<PSwfBitmap>(path);
  if (!quest.isOpen()) return;
  for (int i = 0; i < kStars; ++i) {
    const Point at{kStarX + i * kStarPitch, kStarY};
    face_->addImage(at, "assets/images/img/star2.png");
    if (i < quest.zhixian_star) face_->addImage(at, "assets/images/img/star1.png");
  }
}

void MoveBoxItem::showSelect() {
  // A tap on the chosen card chooses nothing new, so it takes none, as a chosen tab does: a press on it drags the
  // strip.
  setMouseEvent(!select(), InputOff::kChosen);
  if (select()) {
    tween(face_, kGrow, {.x = 0, .y = 0, .scale = 1});
  } else {
    tween(face_, kShrink, {.x = kSmallAt.x, .y = kSmallAt.y, .scale = kSmall});
  }
}

}  // namespace feeder
