/*
 * Builds one soul out of stacked layers and turns its state into what is visible and what can be
 * tapped. Two flags drive it: being enabled runs the idle animation and permits selection, and
 * being selected shows the progress ring and the selection animation. Progress is kept apart in a
 * running angle that the tween moves and that is drawn as a sector masking the ring. The animation
 * sheets come from the current soul tab, so a box built without one has no animations.
 */
#include "view/ui/pet/soul/PetSoulTypeBox.h"

#include <cmath>

#include "platform/display/Shape.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/rtools/Display.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/soul/PetSoulUI.h"

namespace {

constexpr const char* kFaces[] = {"soul/魂生小", "soul/魂攻小", "soul/魂防小",
                                  "soul/魂身小", "soul/魂骨小", "soul/魂内小"};
constexpr const char* kMarks[] = {"soul/魂生大", "soul/魂攻大", "soul/魂防大",
                                  "soul/魂身大", "soul/魂骨大", "soul/魂内大"};
constexpr double kSectorRadius = 100;
constexpr Point kCentre{PetSoulTypeBox::kSize / 2, PetSoulTypeBox::kSize / 2};
constexpr int kAnimationFps = 12;

// A missing picture adds no child and gives null back.
Ref<DisplayObject> centred(Sprite& parent, Ref<DisplayObject> picture) {
  if (!picture) return nullptr;
  picture->setPosition(kCentre.x - picture->width() / 2, kCentre.y - picture->height() / 2);
  return parent.addChild(std::move(picture));
}

}  // namespace

PetSoulTypeBox::PetSoulTypeBox(std::string type) : RSprite(true), type_(std::move(type)) {
  const BigImagesManager& sheets = *PetUI::getInstance().bigImagesManager;
  // The attribute index counts from 1: 3 picks kFaces[2], and a result of 0 or less falls back to
  // the first picture.
  const int index = std::max(1, InfoPetManager::getAttrIndex(type_)) - 1;
  centred(*this, sheets.getBitmap(kFaces[index]));
  // The animations lie between the face and the ring, which stays readable over them.
  const PetSoulUI* tab = PetSoulUI::current();
  if (tab) {
    idle_ = make<MovieBigImages>(tab->texiaoNormalImg(), "UI1", 0, 0, 0, nullptr, false, false, true);
    selection_ = make<MovieBigImages>(tab->texiaoSelectImg(), "select", 0, 0, 0, nullptr, false, false, true);
    for (const auto& movie : {idle_, selection_}) {
      movie->setFps(kAnimationFps);
      // Both go in at index 1, so the selection animation, inserted second, ends up beneath the
      // idle one.
      addChildAt(movie->getRender(), 1);
      movie->getRender()->setPosition(kCentre);
      movie->getRender()->setVisible(false);
    }
  }
  ring_ = centred(*this, sheets.getBitmap("soul/进度条"));
  sector_ = add<Shape>();
  sector_->setPosition(kCentre);
  ring_->setMask(sector_);
  bias_ = addAt<Sprite>({PetSoulTypeBox::kSize - 30, 0});
  static_cast<Sprite&>(*bias_).addChild(sheets.getBitmap(kMarks[index]));
  setMouseChildren(false, InputOff::kShowOnly);
  on(Mouse::kClick, [this] {
    if (!enabled_) return;
    // Listeners run before this box is marked, so one that deselects every box does not undo the
    // new choice.
    emit(SELECT);
    setSelect(true);
  });
  clear();
  setPianxiang(false);
  setEnable(false);
}

void PetSoulTypeBox::dispose() {
  // The sweep draws on the sector at each step, so it ends before the children are disposed of.
  sweep_.cancel();
  if (idle_) idle_->stop();
  if (selection_) selection_->stop();
  RSprite::dispose();
}

void PetSoulTypeBox::setSelect(bool selected) {
  selected_ = selected;
  takeTaps();
  ring_->setVisible(selected);
  if (!selection_) return;
  selection_->getRender()->setVisible(selected);
  selected ? selection_->play() : selection_->stop();
}

void PetSoulTypeBox::setEnable(bool enabled) {
  enabled_ = enabled;
  takeTaps();
  // Disabling also drops the selection; enabling again does not bring it back.
  if (!enabled) setSelect(false);
  if (!idle_) return;
  idle_->getRender()->setVisible(enabled);
  enabled ? idle_->play() : idle_->stop();
}

// The chosen soul shows already, and without a pet there is no soul to choose: a tap on either would change nothing.
void PetSoulTypeBox::takeTaps() {
  setMouseEnabled(enabled_ && !selected_, selected_ ? InputOff::kChosen : InputOff::kEmpty);
}

void PetSoulTypeBox::setPianxiang(bool on) { bias_->setVisible(on); }

// Drops the part turn of the old angle, then adds whole turns and the new share. From 450 with one
// level gained and 30 of 120 points: 450 - 90 + 360 + 90 = 810, which shows a quarter. With no
// level gained and a smaller share the ring runs backwards.
double PetSoulTypeBox::ringTarget(double from, int exp, int needed, int levelsGained) {
  const double share = needed > 0 ? 360.0 * exp / needed : 0;
  return from - std::fmod(from, 360.0) + 360.0 * levelsGained + share;
}

Duration PetSoulTypeBox::ringTime(int levelsGained) { return std::chrono::milliseconds(levelsGained > 3 ? 1000 : 500); }

void PetSoulTypeBox::update(int exp, int needed, int levelsGained) {
  // The new sweep starts from the angle the cancelled one had reached, so the ring does not jump.
  sweep_.cancel();
  const double target = ringTarget(ringValue_, exp, needed, levelsGained);
  sweep_ = tweenValue(ringValue_, target, ringTime(levelsGained), [this](double value) {
    ringValue_ = value;
    drawSector(value);
  });
}

void PetSoulTypeBox::clear() {
  sweep_.cancel();
  ringValue_ = 0;
  drawSector(0);
}

void PetSoulTypeBox::drawSector(double value) {
  sector_->graphics().clear();
  // Whole turns are cut off: 810 draws 90 degrees, and an exact multiple of 360 draws nothing.
  const double angle = std::fmod(value, 360.0);
  if (angle > 0) RTools::drawSector(sector_->graphics(), 0, 0, kSectorRadius, angle, 270);
}
