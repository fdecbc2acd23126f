/*
 * Builds one head, decides once whether it is open, and reports taps on an open head through
 * SELECT. A tap does not mark the head by itself: its owner calls setSelect(), which shows the
 * glow and the ring and runs the frame callback. Whatever level the user reaches later, this box
 * keeps the lock state found at construction.
 */
#include "view/ui/pet/lineupHead/LineupHeadBox.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"

namespace {

enum Text { kOpensAt = 35045 };

constexpr const char* kLabels[] = {"lineupHead/坤", "lineupHead/坎", "lineupHead/震", "lineupHead/未上阵"};
constexpr Point kRingCentre{101, 40};
constexpr Rect kRingBand{0, 10, 203, 60};
constexpr int kFramesPerTurn = 120;
constexpr Point kLockAt{150, 8};
constexpr double kLockTextRight = 190;
constexpr double kLockTextFoot = 70;

}  // namespace

LineupHeadBox::LineupHeadBox(int type, int position) : RSprite(true), type_(type), position_(position) {
  const PetUI& window = PetUI::getInstance();
  const BigImagesManager& sheets = *window.bigImagesManager;
  addChild(sheets.getBitmap("lineupHead/阵位按钮01"));
  glow_ = addChild(sheets.getBitmap("lineupHead/阵位按钮02"));
  ringBand_ = add<Sprite>();
  // The clip sits on the still parent; on the ring itself it would turn along with it. It shows
  // only the band from y 10 to 70.
  ringBand_->setClipRect(kRingBand);
  ring_ = ringBand_->addChild(sheets.getBitmap("lineupHead/阵位按钮03"));
  ring_->centerPivot();
  ring_->setPosition(kRingCentre);
  // The clamp keeps the index within the four labels: type 1 takes the first, and anything above 4
  // the last.
  const auto label = addChild(sheets.getBitmap(kLabels[std::clamp(type, 1, 4) - 1]));
  label->setPosition((kSize.width - label->width()) / 2, (kSize.height - label->height()) / 2);

  // Type 4 has no opening level, and without the panel data none is known; in both cases the head
  // stays open.
  if (type_ >= 1 && type_ <= 3 && window.infoManager->infoPanel) {
    const auto& opens = window.infoManager->infoPanel->pet_position_open;
    const auto needed = opens.find(type_);
    // A position with no entry needs level 0. With an entry of 30, level 29 is locked and level 30
    // is open.
    const int level = needed == opens.end() ? 0 : needed->second;
    open_ = UserDataManager::getInstance().level >= level;
    if (!open_) {
      addChild(sheets.getBitmap("lineupHead/阵位按钮锁定"), kLockAt);
      const auto text = addLabel({}, Lan::t(kOpensAt, level), {.color = 0x594234, .size = 20});
      // Placed only after the text is set, since its measured size is needed to end it at x 190
      // and y 70.
      text->setPosition(kLockTextRight - text->width(), kLockTextFoot - text->height());
    }
  }
  // The pictures and the lock text take no input of their own, so a tap anywhere on them counts as
  // one on the head.
  setMouseChildren(false, InputOff::kShowOnly);
  on(Mouse::kClick, [this] {
    if (open_) emit(SELECT);
  });
  setSelect(false);
}

void LineupHeadBox::setSelect(bool selected) {
  selected_ = selected;
  glow_->setVisible(selected);
  ringBand_->setVisible(selected);
  if (!selected) {
    turning_.cancel();
    return;
  }
  // Selecting a head again restarts its ring from the beginning.
  frame_ = 0;
  turning_ = onFrame([this] { turn(); });
}

void LineupHeadBox::turn() {
  // Counts 1 to 120 and wraps to 1, three degrees a frame, so the step from 360 to 3 degrees is as
  // even as the others.
  frame_ = frame_ % kFramesPerTurn + 1;
  ring_->setRotation(360.0 * frame_ / kFramesPerTurn);
}
