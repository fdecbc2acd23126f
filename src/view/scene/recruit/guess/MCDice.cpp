/*
 * Drives a single movie by its frames: 2 to 80 is the shake, and playing on to 95 lifts the cup.
 * Each stretch stops at its last frame and reports, by event for the shake and by callback for the
 * lift. Without a movie both report at once, so a round never waits for one.
 */
#include "view/scene/recruit/guess/MCDice.h"

#include <utility>

#include "core/sound/SoundManager.h"
#include "platform/data/Strings.h"
#include "platform/movie/MovieClip.h"
#include "ui/movie/PSwfLoader.h"

namespace {

constexpr int kShakeStart = 2;
constexpr int kShakeEnd = 80;
constexpr int kRevealEnd = 95;

}  // namespace

MCDice::MCDice() {
  const auto start = [this](Ref<MovieClip> clip) {
    clip_ = addChild(clip);
    clip_->atFrame(kRevealEnd, [this] {
      clip_->stop();
      // Emptied before it is called, so each reveal reports once.
      if (const Action done = std::exchange(revealed_, nullptr)) done();
    });
    clip_->atFrame(kShakeEnd, [this] {
      clip_->stop();
      emit(kDiceGuess);
    });
    shake();
  };
  // A game that has been paid for stays playable without its movie.
  PSwfLoader::load(*this, "assets/images/ui/nowRecruit/dice.swf", start, [this] { shake(); });
}

void MCDice::shake() {
  SoundManager::getInstance().playTexiaoSound("move_dice");
  clip_ ? clip_->gotoAndPlay(kShakeStart) : emit(kDiceGuess);
}

void MCDice::reveal(const DiceFaces& faces, Action onLifted) {
  SoundManager::getInstance().playTexiaoSound("recruit_open_dice");
  if (!clip_) return onLifted();
  // Stored before the movie plays on, as frame 95 looks for it.
  revealed_ = std::move(onLifted);
  for (size_t i = 0; i < faces.size(); ++i) {
    // A die's frame number is its face: a 4 stops at frame 4.
    if (const auto die = clip_->childByName(concat("dice_", i + 1)).as<MovieClip>()) die->gotoAndStop(faces[i]);
  }
  clip_->play();
}
