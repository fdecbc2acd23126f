/*
 * Throws waves of targets, moves them and cuts them where the blade's segments cross. Each
 * updateTick() tests hits at the positions the last move left, then throws a wave if one is due,
 * then moves what is in flying_. Whole targets circulate between reserve_ and flying_: launch()
 * takes one out, and a cut or a fall past the bottom brings it back through retire(), while halves
 * are made for a cut and discarded after falling. stop() only ends new waves; start() clears the
 * air and begins the waves again.
 */
#include "view/scene/assassination/SEmitter.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "view/scene/assassination/AssassinationScene3D.h"
#include "view/scene/assassination/KillRules.h"
#include "view/scene/assassination/SLine.h"

namespace assassination {
namespace {

constexpr int kBelow = 150;
constexpr int kSpreadFrames = 36;
constexpr int kTowardMiddle = 30;

Ref<Texture> picture(const std::string& name) { return AssassinationScene3D::txtureAtals->texture(name); }

}  // namespace

// One target, whole or a half, moving by whole pixels a frame.
class SParticleBase : public CImageTextture3D {
 public:
  explicit SParticleBase(bool canSplit) : canSplit(canSplit) { setMouseEnabled(false); }

  void setType(int kind) {
    // Wholes and halves never change places: canSplit is fixed at creation, and each of the two
    // setters ignores the wrong sort. Only wholes get a radius, as only they can be hit.
    if (!canSplit) return;
    type = kind;
    showTexture(picture(concat("tools/t", kind)));
    centerPivot();
    r = hitRadius(kind);
  }
  void setSpliceType(int kind, int half) {
    if (canSplit) return;
    type = kind;
    showTexture(picture(concat("tools/t", kind, "_", half)));
    centerPivot();
  }

  const bool canSplit;
  int type = 0;
  int r = 0;
  int vx = 0, vy = 0;
  double vangle = 0;
  int delayMiniSec = 0;
};

// The poison's cut picture, which swells and fades.
class CutEffect : public CImageTextture3D {
 public:
  CutEffect(Ref<Texture> image, double x, double y) : CImageTextture3D(std::move(image)) {
    centerPivot();
    setPosition(x, y);
    tween(*this, 0.75s, {.scale = 2, .alpha = 0}, {.ease = Ease::QuadOut, .onComplete = [this] { discard(); }});
  }
};

SEmitter::SEmitter() : CSprite3D(false) { makeReserve(); }

SEmitter::~SEmitter() = default;

void SEmitter::dispose() {
  AssassinationScene3D::removeObserver(this);
  for (const auto& target : reserve_) target->dispose();
  CSprite3D::dispose();
  reserve_.clear();
  flying_.clear();
  running_ = false;
}

void SEmitter::makeReserve() {
  width_ = GameManager::stageWidth;
  height_ = GameManager::stageHeight;
  for (int i = 0; i < kReserve; ++i) reserve_.push_back(make<SParticleBase>(true));
}

void SEmitter::start() {
  clock_ = index_ = 0;
  running_ = true;
  for (const auto& target : std::vector(flying_)) {
    if (target->canSplit) {
      retire(target);
    } else {
      target->discard();
    }
  }
  flying_.clear();
}

void SEmitter::stop() {
  running_ = false;
  clock_ = 0;
}

void SEmitter::updateTick(double seconds) {
  hitTest();
  throwWave(static_cast<int>(seconds * 1000));
  move();
}

void SEmitter::throwWave(int passedMs) {
  if (!running_ || passedMs < 1) return;
  // clock_ counts from the start of the whole series, not from the last wave, so index 2 is due at
  // kFirstWaveMs + 2 * kWaveGapMs. After the last wave both go back to 0 and the series repeats.
  if (clock_ >= kFirstWaveMs + kWaveGapMs * index_) {
    const std::vector<int>& kinds = wave(index_);
    // A wave of 3 gets delays of 0, 12 and 24 frames; the list must not be empty, as its size is
    // the divisor.
    const int spacing = kSpreadFrames / static_cast<int>(kinds.size());
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i) launch(kinds[i], spacing * i);
    if (++index_ >= kWaves) index_ = clock_ = 0;
  }
  clock_ += passedMs;
}

void SEmitter::launch(int kind, int delay) {
  if (reserve_.empty()) return;
  const Ref<SParticleBase> target = reserve_.back();
  reserve_.pop_back();
  const double r = Random::between(-1, 1);
  target->setType(kind);
  target->setRotation(0);
  target->setVisible(true);
  target->delayMiniSec = delay;
  const int x = static_cast<int>(width_ / 2 * (1 + r));
  target->setPosition(x, height_ + kBelow);
  // On a stage 960 wide, r = 0.5 gives x = 720 and vx = -8, which reaches the middle in 30 frames.
  target->vx = static_cast<int>((width_ / 2 - x) / kTowardMiddle);
  // A speed of sqrt(2gh) rises about one stage height, so the top of the flight lies roughly 150
  // below the upper edge.
  target->vy = -static_cast<int>(std::sqrt(2 * kGravity * height_));
  target->vangle = r / 10;
  flying_.push_back(target);
  addChild(target);
}

void SEmitter::move() {
  for (const auto& object : std::vector(flying_)) {
    // The delay counts frames and goes on below 0, so it equals 0 in one frame only and the sound
    // plays once.
    if (object->canSplit && object->delayMiniSec == 0) SoundManager::getInstance().playTexiaoSound("throw");
    if (--object->delayMiniSec > 0) continue;
    object->vy += kGravity;
    object->setPosition(object->x() + object->vx, object->y() + object->vy);
    object->setRotation(object->rotation() + object->vangle * 180 / std::numbers::pi);
    if (object->vy >= 0 && object->y() >= height_ + kBelow) {
      std::erase(flying_, object);
      if (object->canSplit) {
        retire(object);
      } else {
        object->discard();
      }
    }
  }
}

void SEmitter::hitTest() {
  for (const SLine::Segment& segment : SLine::segments()) {
    for (const auto& target : std::vector(flying_)) {
      // The loop walks a copy, as cut() changes flying_ and listeners to its event may do so too,
      // hence the second look.
      if (!target->canSplit || std::ranges::find(flying_, target) == flying_.end()) continue;
      const Point at = target->localToDesign();
      const auto angle = segmentCut(segment.sX, segment.sY, segment.eX, segment.eY, static_cast<int>(at.x),
                                    static_cast<int>(at.y), target->r);
      if (angle) cut(target, *angle);
    }
  }
}

void SEmitter::cut(const Ref<SParticleBase>& target, double angle) {
  std::erase(flying_, target);
  const int kind = target->type;
  const double s = std::sin(angle), c = std::cos(angle);
  const double degrees = angle * 180 / std::numbers::pi;
  const auto first = make<SParticleBase>(false);
  first->setSpliceType(kind, 1);
  int vx = static_cast<int>(10 * s);
  // The added 3 and 0.1 keep the halves parting and spinning even when the sine is 0: their vx is
  // then 3 and -3.
  first->vx = vx >= 0 ? vx + 3 : vx - 3;
  first->vy = static_cast<int>(10 * s);
  double spin = 0.2 * s;
  first->vangle = spin >= 0 ? spin + 0.1 : spin - 0.1;
  const auto second = make<SParticleBase>(false);
  second->setSpliceType(kind, 2);
  second->vx = -first->vx;
  second->vy = static_cast<int>(10 * c);
  second->vangle = -first->vangle;
  for (const auto& half : {first, second}) {
    half->setPosition(target->position());
    half->setRotation(degrees);
    addChild(half);
    flying_.push_back(half);
  }
  if (kind == kPoison) {
    addAt<CutEffect>({}, picture("tools/t99_3"), target->x(), target->y());
    SoundManager::getInstance().playTexiaoSound("poisoning");
    run_ = 0;
  } else {
    ++run_;
    // Each cut restarts the wait, so cuts at 0, 150 and 300 ms report a run of 3 at 500. After
    // poison run_ is 0, and a timer still pending reports nothing.
    comboTimer_ = after(kComboWindow, [this] {
      if (run_ >= 3) Object::emit(COMBO_EVNET, run_);
      run_ = 0;
    });
    SoundManager::getInstance().playTexiaoSound("shred");
  }
  Object::emit(ITEM_HIT, ItemHit{kind, target->x(), target->y()});
  retire(target);
}

void SEmitter::retire(const Ref<SParticleBase>& target) {
  target->setVisible(false);
  removeChild(target);
  // A target listed twice could be launched again while already in the air.
  if (std::ranges::find(reserve_, target) == reserve_.end()) reserve_.push_back(target);
}

}  // namespace assassination
