/*
 * Keeps one menu ready in the valley's holder, shrunken and hidden, and grows it over whichever
 * hill calls showMenu. A tap on either button goes through choose, which starts the closing tween
 * and passes the hill's record to the matching handler. setUpMenu has to come first, because
 * showMenu does nothing until the menu has a parent.
 */
#include "view/scene/animalvalley/HillMenu.h"

#include <cmath>
#include <numbers>

#include "platform/tween/Tween.h"
#include "ui/button/PBmpButton.h"
#include "view/scene/animalvalley/AnimalBtnData.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"

namespace {

constexpr double kRadius = 80, kAngle = 30 * std::numbers::pi / 180;
constexpr double kShrunk = 0.2;
constexpr Duration kTime = 300ms;

}  // namespace

Point HillMenu::buttonCentre(int side, bool manual) {
  // On the right the manual button stands at about (69.3, -40) and the automatic one at (69.3,
  // 40); the left side only flips the sign of x.
  return {side * kRadius * std::cos(kAngle), (manual ? -1 : 1) * kRadius * std::sin(kAngle)};
}

void HillMenu::setUpMenu(Sprite& holder, Choice manual, Choice automatic) {
  if (parent()) return;
  holder.addChild(*this);
  onManual_ = std::move(manual);
  onAuto_ = std::move(automatic);
  const auto& sheet = AnimalValleyScene::getInstance().bigImages();
  addPicture({}, sheet, "circle")->centerOn({0, 0});
  manual_ = add<PBmpButton>(sheet, "btn_manual", [this] { choose(true); });
  auto_ = add<PBmpButton>(sheet, "btn_auto", [this] { choose(false); });
  reset(kRight);
  // Shrunken and clear until a hill opens it, and out of reach of taps meanwhile.
  setVisible(false);
}

void HillMenu::reset(int side) {
  // A closing tween left running would hide the menu at its end, even though it had just been
  // opened for another hill.
  Tween::kill(*this);
  setAlpha(0);
  setScale(kShrunk);
  for (const auto& [button, manual] : {std::pair{manual_, true}, std::pair{auto_, false}}) {
    if (button) button->centerOn(buttonCentre(side, manual));
  }
}

void HillMenu::showMenu(double x, double y, Ref<AnimalBtnData> hill, int side) {
  if (!parent()) return;
  hill_ = std::move(hill);
  reset(side);
  // The automatic search is offered only for a hill whose is_finish is above 0; without a record
  // the button stays disabled.
  auto_->setEnabled(hill_ && hill_->is_finish > 0);
  setPosition(x, y);
  setVisible(true);
  parent()->addChild(*this);  // Over the hills.
  tween(*this, kTime, {.scale = 1, .alpha = 1}, {.ease = Ease::CubicOut});
}

void HillMenu::hideMenu() {
  if (!parent() || !visible()) return;
  tween(*this, kTime, {.scale = kShrunk, .alpha = 0},
        {.ease = Ease::CubicOut, .onComplete = [this] { setVisible(false); }});
}

void HillMenu::choose(bool manual) {
  // Holds the record by itself, so that a handler that reopens or disposes of the menu cannot take
  // it away meanwhile.
  const Ref<AnimalBtnData> hill = hill_;
  hideMenu();
  if (const Choice& handler = manual ? onManual_ : onAuto_) handler(hill);
}

void HillMenu::dispose() {
  Tween::kill(*this);
  RSprite::dispose();
  onManual_ = onAuto_ = nullptr;
  hill_ = nullptr;
  manual_ = auto_ = nullptr;
}
