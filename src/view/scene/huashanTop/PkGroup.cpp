#include "view/scene/huashanTop/PkGroup.h"

#include "core/rtools/Format.h"
#include "platform/tween/Tween.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/huashanTop/HuashanTop.h"
#include "view/scene/huashanTop/ItemPkPlayer.h"

namespace {

// Slot 0 in front; each further slot higher and nearer the middle, by no more than keeps the back slot's plate clear of
// the emblem in the middle of the window.
constexpr Point kSlots[] = {{0, 220}, {40, 140}, {80, 60}};
constexpr double kHalf = 480, kBustWidth = 288;
constexpr double kOut = 100;
constexpr auto kSlotGap = 300ms, kEnter = 400ms, kPowerEnter = 500ms, kPowerDelay = 300ms, kLeave = 400ms;
// At the outer edge under the front bust, clear of the front fighter's level that runs towards the middle.
constexpr Point kPowerAt{0, 520};

}  // namespace

std::string PkGroup::powerText(int power) { return RTools::numToWanYi(power); }

std::array<const PkPlayerData*, 3> PkGroup::bySlot(const std::vector<PkPlayerData>& list) {
  std::array<const PkPlayerData*, 3> slots{};
  for (const PkPlayerData& fighter : list) {
    if (fighter.position >= 1 && fighter.position <= 3) slots[fighter.position - 1] = &fighter;
  }
  return slots;
}

PkGroup::PkGroup(int dir) : dir_(dir) {
  // Back slots first, so that the front one is drawn over them.
  for (int i = 2; i >= 0; --i) {
    slots_[i] = add<ItemPkPlayer>(dir, i);
    const double x = dir == LF ? kSlots[i].x : kHalf - kSlots[i].x - kBustWidth;
    slots_[i]->posX = x;
    slots_[i]->setPosition(x, kSlots[i].y);
  }
  powerBox_ = add<RSprite>();
  const auto& sheet = HuashanTop::getInstance().bigImages;
  powerBox_->addPicture({}, sheet, "battle/bg_power");
  power_ = powerBox_->addAt<CBmpNumEasy>({80, 12}, 0, 8);
  powerX_ = dir == LF ? kPowerAt.x : kHalf - kPowerAt.x - powerBox_->width();
  powerBox_->setPosition(powerX_, kPowerAt.y);
}

void PkGroup::enter(DisplayObject& item, double homeX, Duration delay, Duration time) {
  Tween::kill(item);
  item.setAlpha(0);
  item.setX(homeX - dir_ * kOut);
  tween(item, time, {.x = homeX, .alpha = 1}, {.delay = delay, .ease = Ease::BackOut});
}

void PkGroup::update(std::vector<PkPlayerData> list, int power, bool isFirst) {
  for (PkPlayerData& fighter : list) fighter.isRight = dir_ == RT;
  list_ = std::move(list);
  const auto fighters = bySlot(list_);
  for (int i = 0; i < 3; ++i) {
    const auto& slot = slots_[i];
    if (isFirst) {
      slot->update(fighters[i]);
      enter(*slot, slot->posX, kSlotGap * (i + 1), kEnter);
      continue;
    }
    const PkPlayerData* fighter = fighters[i];
    tween(slot, kLeave, {.x = slot->posX - dir_ * kOut, .alpha = 0},
          {.ease = Ease::ExpoOut, .onComplete = [this, slot, fighter, i] {
             slot->update(fighter);
             enter(*slot, slot->posX, kLeave * i, kEnter);
           }});
  }
  const std::string text = powerText(power);
  if (isFirst) {
    power_->updateTxt(text);
    return enter(*powerBox_, powerX_, kPowerDelay, kPowerEnter);
  }
  tween(powerBox_, kLeave, {.x = powerX_ - dir_ * kOut, .alpha = 0},
        {.ease = Ease::ExpoOut, .onComplete = [this, text] {
           power_->updateTxt(text);
           enter(*powerBox_, powerX_, {}, kPowerEnter);
         }});
}
