/*
 * Turns pointer movement into short SLine segments, one per tick while pressed. The press listener
 * fixes the starting point, updateTick joins it to the present position and moves it on, and stop
 * ends the stroke and clears the shared segment list. Segments already listed are updated even
 * after release.
 */
#include "view/scene/assassination/Blade.h"

#include <cmath>

#include "core/sound/SoundManager.h"
#include "platform/display/Stage.h"
#include "view/scene/assassination/AssassinationScene3D.h"
#include "view/scene/assassination/SLine.h"

namespace assassination {
namespace {

constexpr int kSoundLength = 40, kSoundGap = 5, kShortest = 2;
const GlowFilter kGlow{.color = 0x00CCFF, .alpha = 1, .blurX = 10, .blurY = 10, .strength = 2};

}  // namespace

Blade::Blade() {
  lines_ = add<RSprite>();
  lines_->setFilter(kGlow);
}

void Blade::dispose() {
  stop();
  RSprite::dispose();
  lines_ = nullptr;
}

void Blade::start() {
  // Starting at 4 with _tempFrames at 0 lets the first pressed tick reach 5 and pass the sound gap
  // at once; a sound on frame 5 then blocks the next until frame 10.
  _frames = 4;
  _tempFrames = 0;
  down_ = listen(Stage::get(), Stage::kPointerPressed, [this] {
    const Point at = Stage::get().designPointer();
    _cacheX = static_cast<int>(at.x);
    _cacheY = static_cast<int>(at.y);
    pressed_ = true;
  });
  up_ = listen(Stage::get(), Stage::kPointerReleased, [this] { pressed_ = false; });
}

void Blade::stop() {
  _frames = 4;
  _tempFrames = 0;
  pressed_ = false;
  // Walks a copy, so changes to the shared list during the pass cannot invalidate the loop.
  for (const auto& line : std::vector(SLine::lineList())) line->discard();
  SLine::lineList().clear();
  down_.cancel();
  up_.cancel();
}

void Blade::updateTick(double) {
  for (const auto& line : std::vector(SLine::lineList())) line->update();
  if (!pressed_ || !lines_) return;
  ++_frames;
  const Point at = Stage::get().designPointer();
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  const auto line = make<SLine>(_cacheX, _cacheY, x, y);
  SLine::lineList().push_back(line);
  const int length = static_cast<int>(std::hypot(x - _cacheX, y - _cacheY));
  _cacheX = x;
  _cacheY = y;
  if (length > kSoundLength && _frames >= _tempFrames + kSoundGap) {
    SoundManager::getInstance().playTexiaoSound("cut");
    _tempFrames = _frames;
  }
  // The length is truncated: a move of (1, 1) gives 1 and is not drawn, though its segment stays
  // in the list.
  if (length >= kShortest) lines_->addChild(line);
}

}  // namespace assassination
