/*
 * Stacks a full and an empty picture in each slot and switches between them to show the lives.
 * updateLeftCount first sets the final state of the slots, then compares it with the scene's
 * lastLeft and lets one heart blink over that state. initPanel must have filled both lists before.
 */
#include "view/scene/pagoda/LifePanel.h"

#include <algorithm>

#include "ui/sheet/CBigImages.h"
#include "view/scene/pagoda/PagodaScene.h"

namespace {

constexpr double kHeartScale = 0.8;
constexpr Duration kBlinkPass = 300ms;
// Each pass takes the alpha from 1 to 0 or back, so an even number ends visible and an odd one
// ends faded out.
constexpr int kGainPasses = 6, kLossPasses = 7;

}  // namespace

LifePanel::LifePanel(bool isMouseEvent) : RSprite(isMouseEvent) {}

void LifePanel::initPanel(Arg<CBigImages> sheet) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const Point at{slot * kSlotPitch, 0};
    empty_.push_back(addChild(sheet->getBitmap("hpNull"), at));
    full_.push_back(addChild(sheet->getBitmap("hp"), at));
    empty_.back()->setScale(kHeartScale);
    full_.back()->setScale(kHeartScale);
  }
}

void LifePanel::updateLeftCount(int count) {
  count = std::min(count, kSlots);
  for (int slot = 0; slot < kSlots; ++slot) {
    // A blink still running from an earlier update would go on changing the alpha reset here.
    Tween::kill(full_[slot]);
    full_[slot]->setAlpha(1);
    full_[slot]->setVisible(slot < count);
    empty_[slot]->setVisible(slot >= count);
  }
  // -1 stands for no earlier count, so nothing blinks.
  const int before = PagodaScene::getInstance().lastLeft;
  if (before == -1) return;
  // One heart blinks however large the change: from 1 to 3 lives it is slot 2, the last one
  // filled.
  if (count > before && count > 0) {
    blink(count - 1, kGainPasses, true);
  } else if (count < before && before > 0) {
    // The loop above has already emptied the lost slot. Its heart is brought back for the blink,
    // whose end empties it again.
    full_[before - 1]->setVisible(true);
    empty_[before - 1]->setVisible(false);
    blink(before - 1, kLossPasses, false);
  }
}

void LifePanel::blink(int slot, int passes, bool endsFull) {
  const auto heart = full_[slot];
  heart->setAlpha(1);
  tween(heart, kBlinkPass, {.alpha = 0},
        {.ease = Ease::Linear, .repeat = passes - 1, .yoyo = true, .onComplete = [this, slot, endsFull] {
           full_[slot]->setAlpha(endsFull ? 1 : 0);
           if (endsFull) return;
           full_[slot]->setVisible(false);
           empty_[slot]->setVisible(true);
         }});
}

bool LifePanel::isFull(int slot) const { return full_.at(slot)->visible() && !empty_.at(slot)->visible(); }

bool LifePanel::isBlinking(int slot) const { return Tween::isTweening(full_.at(slot)); }
