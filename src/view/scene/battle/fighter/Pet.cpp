#include "view/scene/battle/fighter/Pet.h"

#include <algorithm>
#include <cmath>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "gpu/figure/LoadPet3D.h"
#include "gpu/text/CText3D.h"
#include "model/battle/PetInfo.h"
#include "model/rtools/Lookups.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/tween/RestingPose.h"
#include "ui/base/OwnSheet.h"
#include "ui/base/RFilter.h"
#include "ui/text/RTextField.h"
#include "view/scene/battle/fighter/PlayMC.h"
#include "view/scene/battle/stage/TextureList.h"
#include "view/scene/battle/stage/Utils.h"

namespace {

constexpr std::string_view kIdle = "idle";
constexpr std::string_view kRun = "run";

constexpr Point kShadowAt{-55, 480};
constexpr int kAnimationY = 306;  // These two count from the idle anchor.
constexpr int kNameY = 210;
constexpr int kNameReach = 100;
constexpr double kNameRoom = 2 * kNameReach;  // Clear of the fighter beside the pet.
constexpr Point kPotentialCorner{-95, -95};
constexpr int kPotentialTriggerFrame = 16;

constexpr int kStep = 16;
constexpr int kPatienceFrames = 72;

std::string nameHtml(const PetInfo& pet) {
  std::string html = escapeHtml(pet.pet_name);
  if (ConfigManager::areaLan != kAreaVietnam) {
    const std::string title = RTools::getPetChenghao(pet.pet_color, pet.Tb->pet_type);
    if (!title.empty()) html += concat("<br>(", title, ")");
  }
  return RTools::textAddColor(html, RTools::getTipsTFColorHtml(pet.pet_color));
}

}  // namespace

Pet::Pet(Ref<PetInfo> info, bool isLeft, Ref<LoadPet3D> sheet)
    : info_(std::move(info)),
      iconID_(info_->Tb->pet_action),
      isLeft_(isLeft),
      anchors_(PetBox::point(iconID_)),
      sheet_(std::move(sheet)) {
  // It walks after its fighter by itself and stops anywhere near it, and both sides' fighters meet in the middle: one
  // pet's name passes over the other's as the pets cross, as a fighter passes over the others. Judged apart from them.
  OwnSheet::declare(*this);
  addChild(Utils::picture(Utils::kGroundShadow), kShadowAt);
  animationLayer_ = addAt<Sprite>(anchors_.idle + Point(0, kAnimationY));
  body_ = animationLayer_->add<PlayMC>();
  effectLayer_ = add<Sprite>();
  nameText_ = addAt<CText3D>(
      {0, anchors_.idle.y + kNameY}, nameHtml(*info_),
      RTextField::label({}, "", {.bold = true, .width = kNameRoom, .outline = RFilter::BORDER_BLACK_50}));
  face(isLeft ? 1 : -1);

  // The stage reads the sheet ahead and keeps it for the bouts that show the figure; the name shows before it.
  sheet_->isOkFun(*this, [this] {
    play(kIdle);
    moves_ = true;
  });
  onFrame([this] {
    if (moves_) goalX_ ? walk() : stand();
    keepNameOnScreen();
  });
  RestingPose::laidBy(*nameText_, [this] { keepNameOnScreen(); });
}

Pet::~Pet() { RestingPose::laidBy(*nameText_, nullptr); }

void Pet::update(Ref<PetInfo> info) {
  info_ = std::move(info);
  nameText_->setHtmlText(nameHtml(*info_));
  play(kIdle);
}

void Pet::follow(Arg<DisplayObject> target, int distance) {
  target_ = target.get();
  distance_ = distance;
  face(target->scaleX());
}

void Pet::play(std::string_view animation) {
  if (!sheet_->isOK() || std::exchange(animation_, animation) == animation) return;
  animationLayer_->setX((animation == kRun ? anchors_.run : anchors_.idle).x);
  const PlayMC::Frames frames = sheet_->textureAtls()->textures(animation);
  if (frames.empty()) return;
  body_->setPosition(-std::floor(frames.front()->width() / 2), -std::floor(frames.front()->height() / 2));
  body_->loop(frames);
}

// A pet that is left behind catches up; one that has stood for long wanders to a spot behind its fighter.
void Pet::stand() {
  if (!target_) return;
  if (idleFrames_ > kPatienceFrames) {
    goalX_ = target_->x() + (isLeft_ ? -1 : 1) * RTools::random(distance_ / 2, distance_);
  } else if (std::abs(target_->x() - x()) > distance_) {
    goalX_ = target_->x() - distance_ / 2 + RTools::random(0, distance_);
  } else {
    ++idleFrames_;
    face(target_->scaleX());
  }
}

void Pet::walk() {
  idleFrames_ = 0;
  const double way = *goalX_ - x();
  if (std::abs(way) >= kStep) {
    play(kRun);
    face(way);
    return moveBy(std::copysign(kStep, way), 0);
  }
  goalX_.reset();
  play(kIdle);
  if (target_) face(target_->scaleX());
}

// The name is mirrored back, so that it always reads from left to right.
void Pet::face(double direction) {
  const int scale = direction < 0 ? -1 : 1;
  setScaleX(scale);
  nameText_->setScaleX(scale);
  nameText_->setX(-scale * kNameReach);
  keepNameOnScreen();
}

// Where the pet stands by the screen's side, as the left one does on a narrow screen, its name moves in just as far as
// it keeps on the screen: each frame, from where the pet stands in it, so that it follows the stage as the camera pans.
// The screen's right edge may lie a few pixels short of the design width, which is scaled up to leave no gap; and the
// name's picture is a little wider than its letters, for their outline.
void Pet::keepNameOnScreen() {
  if (!onStage()) return;
  const Matrix toDesign = Stage::get().designMatrix().inverted();
  const double origin = toDesign.map(localToGlobal({0, 0})).x;
  const double perPixel = toDesign.map(localToGlobal({1, 0})).x - origin;  // Design pixels, signed.
  if (perPixel == 0) return;
  const double home = -scaleX() * kNameReach;
  nameText_->setX(home);
  const Rect drawn = nameText_->designBounds();
  const double screenRight = std::min<double>(GameManager::stageWidth, toDesign.map({Stage::get().stageWidth(), 0}).x);
  const double shift = drawn.x < 0 ? -drawn.x : drawn.right() > screenRight ? screenRight - drawn.right() : 0;
  nameText_->setX(home + shift / perPixel);
}

void Pet::playEffactQianzhi(Action onTrigger) {
  const PlayMC::Frames frames = TextureList::frames(TextureList::kPetPotential);
  if (frames.empty()) return;
  effectLayer_->setPosition(animationLayer_->position() + anchors_.effect);
  const auto effect = effectLayer_->addAt<PlayMC>(kPotentialCorner);
  listen(effect, Events::kChange, std::move(onTrigger));
  effect->playAndDrop(frames, kPotentialTriggerFrame);
}
