/*
 * Shows a random face on each frame from play() until both the least spin time has passed and
 * stop() has given the face. stop() only records the result; spin() shows it and emits EVENT_NEXT.
 */
#include "view/scene/feeder/Dice.h"

#include "core/sound/SoundManager.h"
#include "platform/base/Loop.h"
#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "view/scene/feeder/BoardRules.h"
#include "view/scene/feeder/FeederMapScene.h"

namespace feeder {
namespace {

constexpr char kSound[] = "move_dice";
constexpr Point kFaceAt{8, -9};

}  // namespace

Dice::Dice() : RSprite(true) {
  addChild(FeederMapScene::getInstance().getB("images/dice/bg"));
  showFace(6);
}

void Dice::showFace(int face) {
  if (face_) face_->removeFromParent();
  face_ = addChild(FeederMapScene::getInstance().getB(concat("images/dice/", face), kFaceAt.x, kFaceAt.y));
}

void Dice::play() {
  thrownAt_ = Loop::now();
  stopped_ = false;
  soundKey_ = SoundManager::getInstance().playTexiaoSound(kSound, 5);
  spinning_ = onFrame([this] { spin(); });
}

void Dice::stop(int face) {
  stopFace_ = face;
  stopped_ = true;
}

void Dice::spin() {
  if (Loop::now() - thrownAt_ > kLeastSpin.count() && stopped_) {
    showFace(stopFace_);
    // The spin is cancelled before the event goes out, so that isClick() already reports rest to
    // the listeners.
    spinning_.cancel();
    emit(EVENT_NEXT);
    SoundManager::getInstance().clearTexiao(kSound, soundKey_);
    // With the key back at -1, dispose() does not clear the same sound again.
    soundKey_ = -1;
    return;
  }
  showFace(Random::below(6) + 1);
}

void Dice::dispose() {
  spinning_.cancel();
  if (soundKey_ >= 0) SoundManager::getInstance().clearTexiao(kSound, soundKey_);
  RSprite::dispose();
}

}  // namespace feeder
