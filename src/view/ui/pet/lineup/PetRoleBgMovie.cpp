/*
 * Sets a still disc and four rings on fixed centres and turns the rings from one frame counter.
 * play() and stop() only start and cancel the frame callback; the counter is kept, so play() goes
 * on from the angles where stop() left them.
 */
#include "view/ui/pet/lineup/PetRoleBgMovie.h"

#include "ui/sheet/BigImagesManager.h"
#include "view/ui/pet/PetUI.h"

namespace {

constexpr int kLargeTurn = 960;
// Divides kLargeTurn evenly, eight turns to one, so the small rings do not jump when the counter
// wraps.
constexpr int kSmallTurn = 120;
constexpr Point kLargeAt{214, 232};
constexpr std::pair<const char*, Point> kSmallRings[] = {
    {"lineup/小圈1", {220, 50}}, {"lineup/小圈2", {380, 320}}, {"lineup/小圈3", {57, 330}}};

Ref<DisplayObject> centredOn(Sprite& parent, Ref<Bitmap> ring, Point centre) {
  ring->centerPivot();
  ring->setPosition(centre);
  return parent.addChild(std::move(ring));
}

}  // namespace

PetRoleBgMovie::PetRoleBgMovie() {
  const BigImagesManager& sheets = *PetUI::getInstance().bigImagesManager;
  const auto disc = addChild(sheets.getBitmap("lineup/弟子BG"));
  disc->setPosition(kLargeAt.x - disc->width() / 2, kLargeAt.y - disc->height() / 2);
  large_ = centredOn(*this, sheets.getBitmap("lineup/大圈"), kLargeAt);
  for (const auto& [name, centre] : kSmallRings) small_.push_back(centredOn(*this, sheets.getBitmap(name), centre));
}

void PetRoleBgMovie::play() {
  // A second play() keeps the running callback instead of adding another.
  if (!turning_.active()) turning_ = onFrame([this] { turn(); });
}

void PetRoleBgMovie::stop() { turning_.cancel(); }

void PetRoleBgMovie::turn() {
  // Runs from 1 to 960 and back to 1. Frame 240 puts the large ring at -90 degrees and the small
  // ones, after two full turns, at 0.
  frame_ = frame_ % kLargeTurn + 1;
  large_->setRotation(-360.0 * frame_ / kLargeTurn);
  for (const auto& ring : small_) ring->setRotation(360.0 * (frame_ % kSmallTurn) / kSmallTurn);
}
