/*
 * Shows one bracket seat by layering a plate, a selection frame, a name and a guess mark, and
 * refills it from a record's fighter list. A usable entry fills the player fields and lights the
 * plate; otherwise they are reset, so nothing of the former group stays. The guess mark compares
 * against uid, so setOPID has to run after update.
 */
#include "view/scene/huashanlj/PlayerItem.h"

#include "view/scene/huashanlj/HuaShanLJScene.h"

namespace huashanlj {
namespace {

constexpr uint32_t kInPlay = 0xFFFFFF, kOut = 0x999999;

}  // namespace

PlayerItem::PlayerItem(int index) : RSprite(true), i(index) {
  HuaShanLJScene& scene = HuaShanLJScene::getInstance();
  plate_ = addChild(scene.getD("玩家名04"));
  selection_ = addChild(scene.getD("玩家名选中"));
  selection_->setVisible(false);
  name_ = addLabel({0, 8}, "", {.color = kOut, .size = 20, .width = plate_->width(), .align = TextAlign::Center});
  guessMark_ = addChild(scene.getD("竞猜标签"));
  // The mark rides the plate's inner corner, toward the bracket's middle: a right-half plate ends at the screen's
  // edge, and a mark on its outer corner would stand half off the screen.
  const bool rightHalf = i >= 16;
  // With a plate 200 wide and a mark 60 wide, x is 170 on the left half and -30 on the right.
  const double markX = rightHalf ? -guessMark_->width() / 2 : plate_->width() - guessMark_->width() / 2;
  guessMark_->setPosition(markX, -guessMark_->height() / 3);
  guessMark_->setVisible(false);
}

double PlayerItem::plateWidth() const { return plate_->width(); }

void PlayerItem::update(const Value& fighters) {
  // A short list, or an entry with a uid of 0 or less, falls through to the reset below.
  if (fighters.isContainer() && static_cast<int>(fighters.size()) > i) {
    const Value& entry = fighters[i];
    if (entry["uid"].toInt() > 0) {
      uid = entry["uid"].toInt();
      uname = entry["name"].toString();
      level = entry["level"].toInt();
      iconId = entry["icon"].toInt();
      name_->setText(uname);
      return setShow(true);
    }
  }
  uid = -1;
  uname.clear();
  level = 0;
  iconId = 0;
  name_->setText("");
  setShow(false);
}

void PlayerItem::setShow(bool inPlay) {
  inPlay_ = inPlay;
  const char* picture = !inPlay ? "玩家名04" : i % 2 == 0 ? "玩家名01" : "玩家名02";
  plate_->setBitmapData(HuaShanLJScene::getInstance().getB(picture));
  name_->setColor(inPlay ? kInPlay : kOut);
}

void PlayerItem::setOPID(int guessUid) {
  // An empty seat has uid -1, so the second test keeps a guess of -1 from marking it.
  isGuess = guessUid == uid && uid > 0;
  guessMark_->setVisible(isGuess);
}

bool PlayerItem::select() const { return selection_->visible(); }

void PlayerItem::setSelect(bool selected) { selection_->setVisible(selected); }

}  // namespace huashanlj
