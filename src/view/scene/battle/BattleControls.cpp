/*
 * Turns clicks on the strip into a speed setting and calls to its owner. The speed lives in
 * PKManager::isFast, outside the strip, so a new strip opens with the last choice. The step
 * buttons share one parent and one lock, while the owner reports the bout through showBtn and the
 * playback through setPlaying.
 */
#include "view/scene/battle/BattleControls.h"

#include "core/GameManager.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PStateButton.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/battle/PKManager.h"

namespace {

constexpr int kStripHeight = 66;
constexpr int kNormalSpeedX = 24;
constexpr int kFastSpeedX = 116;
// From the right edge.
constexpr int kPreviousInset = 424;
constexpr int kNextInset = 294;
constexpr int kEndInset = 154;
constexpr auto kStepLock = 2s;

}  // namespace

BattleControls::BattleControls(CBigImages& sheet, std::function<void(int)> onStep, Action onEnd)
    : RSprite(true), onStep_(std::move(onStep)) {
  const int right = GameManager::stageWidth;
  setXY(0, GameManager::stageHeight - kStripHeight);
  normalSpeed_ = addSpeedBox(sheet, "battle_x1_", kNormalSpeedX, false);
  fastSpeed_ = addSpeedBox(sheet, "battle_x2_", kFastSpeedX, true);
  steps_ = add<Sprite>();
  btnfirst_ = addStepButton(sheet, "上一轮0", right - kPreviousInset, -1);
  btnNext_ = addStepButton(sheet, "下一轮0", right - kNextInset, 1);
  btnOver_ = addAt<PStateButton>({right - kEndInset, 0}, sheet, "btn_end", std::move(onEnd));
  // Comes after both boxes are made, since chooseSpeed uses them both.
  chooseSpeed(PKManager::isFast);
}

BattleControls::~BattleControls() = default;

Ref<RCheckBox> BattleControls::addSpeedBox(CBigImages& sheet, const std::string& stem, double x, bool fast) {
  const auto box = addAt<RBmpCheckBox>({x, 0}, sheet.getBitmapData(stem + "up"), sheet.getBitmapData(stem + "down"));
  listen(box, RCheckBox::CHANGE_EVENT, [this, fast] { chooseSpeed(fast); });
  return box;
}

Ref<RButton> BattleControls::addStepButton(CBigImages& sheet, const std::string& stem, double x, int step) {
  const auto button = steps_->addAt<PBmpButton>({x, 0}, sheet, stem, [this, step] {
    if (stepLock_.active()) return;
    // Both steps wait for the bout that this one shows.
    steps_->setMouseChildren(false, InputOff::kHeld);
    stepLock_ = steps_->after(kStepLock, [this] { steps_->setMouseChildren(true); });
    // The lock is already set when the owner hears of the step.
    onStep_(step);
  });
  button->delayed = kStepLock;
  // Stays hidden until showBtn reports at least one bout.
  button->setVisible(false);
  return button;
}

void BattleControls::chooseSpeed(bool fast) {
  PKManager::isFast = fast;
  normalSpeed_->setSelected(!fast);
  fastSpeed_->setSelected(fast);
  // The chosen box takes no clicks, so it cannot be unticked and one speed stays selected.
  for (const auto& box : {normalSpeed_, fastSpeed_}) box->setMouseEvent(!box->selected(), InputOff::kChosen);
}

void BattleControls::setPlaying(bool playing) {
  normalSpeed_->setVisible(playing);
  fastSpeed_->setVisible(playing);
  btnOver_->setVisible(playing);
}

void BattleControls::setEndEnabled(bool enabled) { btnOver_->setEnabled(enabled); }

// Of three bouts, index 0 enables only the next button, 1 enables both and 2 only the previous
// one. A single bout shows both disabled, and none hides them.
void BattleControls::showBtn(int boutIndex, int boutCount) {
  btnfirst_->setEnabled(boutIndex != 0);
  btnNext_->setEnabled(boutIndex < boutCount - 1);
  for (const auto& button : {btnfirst_, btnNext_}) button->setVisible(boutCount >= 1);
}
