/*
 * Sets out three buttons in a row and raises BOTTOM_BTN_EVENT with the button's call on a tap.
 * Below the last one it shows the number of free wins on a dark plate. The bar never enables
 * itself: its owner decides when a call may be made.
 */
#include "view/scene/recruit/guess/BottomBtnBar.h"

#include "core/Lan.h"
#include "platform/display/Shape.h"
#include "ui/button/PStateButton.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/items/HallStyle.h"

namespace {

constexpr double kPitch = 200;
constexpr int kPromptText = 9015;
constexpr int kFreeWinsText = 9016;
constexpr uint32_t kPlateInk = 0x1A1410;
constexpr double kPlateAlpha = 0.6;
constexpr Point kPlatePadding{10, 1};

}  // namespace

BottomBtnBar::BottomBtnBar(int freeWins) : RSprite(true) {
  addButton("big", DiceCall::Big);
  addButton("small", DiceCall::Small);
  addButton("win", DiceCall::SureWin);
  plate_ = add<Shape>();
  // Takes its x from the last button, so the buttons have to be added first.
  freeWins_ = addLabel({buttons_.back()->bounds().center().x, 60}, "", HallStyle::centered(HallStyle::kOnScenery));
  addChild(RTextField::initBmpTextField(0, 0, Lan::t(kPromptText), ColorManager::TXT_COLOR_RED_LIGHT, 24, false,
                                        RFilter::BORDER_WHITE))
      ->centerOn({kWidth / 2, -24});
  updateTFFree(freeWins);
  setButtonEnalbe(false);
}

void BottomBtnBar::updateTFFree(int freeWins) {
  freeWins_->setHtml(Lan::t(kFreeWinsText, freeWins));
  freeWins_->setVisible(freeWins > 0);
  // Measured after the new text is set, so the plate fits it: a text of 100 by 20 gets a plate of
  // 120 by 22. At zero both are hidden.
  const Rect text = freeWins_->bounds();
  plate_->graphics()
      .clear()
      .beginFill(kPlateInk, kPlateAlpha)
      .drawRoundRect(text.x - kPlatePadding.x, text.y - kPlatePadding.y, text.width + 2 * kPlatePadding.x,
                     text.height + 2 * kPlatePadding.y, text.height / 2)
      .endFill();
  plate_->setVisible(freeWins > 0);
}

void BottomBtnBar::setButtonEnalbe(bool enabled) {
  for (const auto& button : buttons_) button->setEnabled(enabled);
}

void BottomBtnBar::addButton(const std::string& word, DiceCall call) {
  // The size before the push gives the place: x 0, 200, 400.
  buttons_.push_back(addAt<PStateButton>({buttons_.size() * kPitch, 0}, hallSheet(), concat("guess/btn_", word),
                                         [this, call] { emit(BOTTOM_BTN_EVENT, call); }));
}
