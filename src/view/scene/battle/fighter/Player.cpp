/*
 * Plays one fighter's part in a bout by turning each motion into a frame sequence on the body
 * picture, whose hit and completion events come back to land and onSequenceEnd. Runs advance step
 * by step in tick, while blinks, dodges and knockbacks are tweens; a new run or blink first drops
 * the move under way, along with its continuation. The fighter needs update before its first
 * motion, because play reads the animations set there. Left and right fighters share the code
 * through forward, which gives the sign of the offsets that depend on the side.
 */
#include "view/scene/battle/fighter/Player.h"

#include <algorithm>
#include <cmath>

#include "core/rtools/Format.h"
#include "core/sound/SoundManager.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "view/scene/battle/PKManager.h"
#include "view/scene/battle/fighter/PlayMC.h"
#include "view/scene/battle/fighter/PlayerLoadValue.h"
#include "view/scene/battle/stage/TextureList.h"
#include "view/scene/battle/stage/Utils.h"

namespace {

using Motion = Player::Motion;

constexpr int kGroundY = 160;
constexpr int kFrameSide = 512;  // Of the square that the figures are drawn in.
constexpr char kRaisedFigure[] = "6000035";
constexpr int kRaisedBy = 25;
constexpr Point kShadowAt{12, 340};
constexpr int kGuardSpeedFactor = 2;

constexpr int kStunned = 1;
constexpr int kStateMarkY = 76;
constexpr int kStateMarkRise = 20;
constexpr auto kStateFade = 0.3s;

constexpr Point kLossAt{0, 100};
constexpr Point kGainAt{0, 140};
constexpr auto kGainDelay = 300ms;

constexpr auto kGlideTime = 0.5s;
constexpr int kRunStep = 16;
constexpr int kPush = 50;
constexpr int kDodgeHeight = 20;
constexpr double kLeftLimit = 200;
constexpr double kRightLimit = 1800;

constexpr int kCameraLead = 100;
constexpr int kVictoryLead = 350;
constexpr auto kVictoryCameraDelay = 200ms;

std::string sequenceFor(Motion motion) {
  switch (motion) {
    case Motion::Idle: return "idle";
    case Motion::Run: return "run";
    case Motion::Attack: return concat("attack_", RTools::random(1, 2));
    case Motion::Skill: return "skill_1";
    case Motion::Buff: return "buff";
    case Motion::Hurt: return concat("hurt_", RTools::random(1, 2));
    case Motion::Touch: return "touch";
    case Motion::Die: return "die";
    case Motion::Victory: return "victory";
  }
  return {};
}

bool isFinalPose(Motion motion) { return motion == Motion::Die || motion == Motion::Victory; }

struct EffectLayout {
  const char* atlas;
  bool addsFrameWidth;
  int width;
  int height;
};

// By Player::Effect: the box that is centred in the figure's square.
constexpr EffectLayout kEffects[] = {{TextureList::kHit, true, 30, 217},
                                     {TextureList::kSkillHit, true, -50, 206},
                                     {TextureList::kGathering, false, 50, 350}};

}  // namespace

Player::Player(bool isLeft, Ref<Sprite> shadowLayer) : isLeft_(isLeft), afterimages_(std::move(shadowLayer)) {
  setScaleX(forward());
  const auto shadow = Utils::picture(Utils::kGroundShadow);
  addChild(shadow, kShadowAt - Point(std::floor(shadow->width() / 2), 0));
  body_ = add<PlayMC>();
  guard_ = add<PlayMC>(kGuardSpeedFactor);
}

Player::~Player() = default;

void Player::update(Ref<PlayerLoadValue> animations) {
  stopMovie();
  animations_ = std::move(animations);
  // Puts the fighter's x in the middle of the square: its left edge lies at -256, and the one
  // raised figure also starts 25 higher.
  const Point corner(-kFrameSide / 2, animations_->id == kRaisedFigure ? -kRaisedBy : 0);
  body_->setPosition(corner);
  guard_->setPosition(corner);
  setY(kGroundY);

  listen(body_, Events::kChange, [this] { land(); });
  listen(body_, Events::kComplete, [this] { onSequenceEnd(); });
  // With the guard open, the last frame stays as the pose it holds; a sequence that ends after
  // closing clears the picture.
  listen(guard_, Events::kComplete, [this] {
    if (!guardOpen_) guard_->stop();
  });
  onFrame([this] { tick(); });
  play(Motion::Idle);
}

void Player::stopMovie() {
  endJobs();
  stopMoving();
  landed_ = nullptr;
  body_->stop();
  guard_->stop();
  guardOpen_ = false;
  state(0);
}

void Player::tick() {
  // Counts frames so that runs and trail keep the replay's pace: at a play speed of 2, a runner
  // moves on every second frame, 16 units at a time.
  if (++framesSinceTick_ < PKManager::playSpeed()) return;
  framesSinceTick_ = 0;
  afterimages_.removeExpired();
  if (trailOn_) afterimages_.leave(*body_, !isLeft_);
  if (runGoal_) runOneStep();
}

void Player::play(Motion motion) {
  motion_ = motion;
  // The end still due for an earlier motion without frames would otherwise send this one back to
  // Idle and land its blow early.
  lateEnd_.cancel();
  playSound(motion);
  if (isFinalPose(motion)) {
    stopMoving();
    // A dodge cut short would leave the body in the air.
    setY(kGroundY);
  }
  if (motion == Motion::Victory) cameraMove_ = after(kVictoryCameraDelay, [this] { moveCamera(kVictoryLead); });
  if (motion == Motion::Hurt && guardOpen_) playYuanHu("hurt");

  // Drawn once, as Attack and Hurt pick at random, and the frames and the hit frame must come from
  // the same sequence.
  const std::string sequence = sequenceFor(motion);
  const PlayMC::Frames frames = animations_->getTypeTextures(sequence);
  if (frames.empty()) {
    // A motion without frames still ends, through a timer rather than inside this call, so that a
    // waiting blow lands. Idle is left out because its end would start Idle again, over and over.
    if (motion != Motion::Idle) lateEnd_ = after(0ms, [this] { onSequenceEnd(); });
  } else if (motion == Motion::Idle || motion == Motion::Run) {
    body_->loop(frames);
  } else {
    body_->play(frames, motion == Motion::Attack || motion == Motion::Skill ? animations_->hitFrame(sequence) : -1);
  }
}

void Player::playSound(Motion motion) {
  SoundManager& sounds = SoundManager::getInstance();
  if (motion == Motion::Run) {
    sounds.playTexiaoSound("pk_run");
    return;
  }
  sounds.clearTexiao("pk_run");
  if (motion == Motion::Skill) sounds.playTexiaoSound("pk_skill");
  if (motion == Motion::Hurt || motion == Motion::Touch) sounds.playTexiaoSound("pk_hit002");
}

void Player::attack(Motion motion, Action landed) {
  landed_ = std::move(landed);
  play(motion);
}

void Player::onSequenceEnd() {
  // Idle starts before the continuation runs, since that may begin a motion of its own, which Idle
  // would then replace.
  if (!isFinalPose(motion_) && motion_ != Motion::Touch) play(Motion::Idle);
  land();
}

void Player::land() {
  // Emptied before the call, so that the continuation may order another attack, and the end of the
  // sequence finds nothing left to run after the hit frame.
  if (const Action landed = std::exchange(landed_, nullptr)) landed();
}

void Player::blinking(double x, Action arrived, bool touch) {
  stopMoving();
  openShadow(true);
  if (touch) play(Motion::Touch);
  const auto arrive = [this, touch, arrived = std::move(arrived)] {
    openShadow(false);
    if (touch) play(Motion::Idle);
    arrived();
    moveCamera(kCameraLead);
  };
  tween(this, kGlideTime, {.x = x, .y = kGroundY}, {.onComplete = arrive});
}

void Player::gotoMove(double x, Action arrived) {
  stopMoving();
  setY(kGroundY);
  runGoal_ = x;
  runArrived_ = std::move(arrived);
  play(Motion::Run);
}

void Player::runOneStep() {
  // The clamp makes the last step land exactly on the goal, which the comparison below relies on:
  // from 470 to 500 the steps are 486 and 500.
  setX(std::clamp(*runGoal_, x() - kRunStep, x() + kRunStep));
  if (x() != *runGoal_) return;
  runGoal_.reset();
  play(Motion::Idle);
  std::exchange(runArrived_, nullptr)();
  moveCamera(kCameraLead);
}

void Player::stopMoving() {
  Tween::kill(this);
  openShadow(false);
  runGoal_.reset();
  runArrived_ = nullptr;
}

void Player::openShadow(bool on) {
  // A timer left from a dodge would cut off the trail of a later glide.
  trailEnd_.cancel();
  trailOn_ = on;
}

void Player::moveCamera(int lead) { emit(kLookAt, x() + forward() * lead); }

void Player::hurt(double amount, HurtType type, bool isSkill) {
  if (type == HurtType::None) return;
  if (amount < 0) {
    // The place is taken now, so the number appears where the fighter stood when healed, even if
    // it moves during the delay.
    after(kGainDelay, [this, amount, at = position() + kGainAt] { Utils::showHurt(*parent(), -amount, at); });
    return;
  }
  if (amount > 0) Utils::showHurt(*parent(), -amount, position() + kLossAt);
  Utils::specialsEffect(*parent(), type, position() + kLossAt);

  if (type == HurtType::Dodge) {
    repel(true);
  } else if (type == HurtType::Parry) {
    reel(Motion::Touch, isSkill, true);
  } else if (amount > 0 && type == HurtType::Critical) {
    reel(Motion::Hurt, isSkill, true);
  } else if (amount > 0 && (type == HurtType::Hit || type == HurtType::Silent)) {
    reel(Motion::Hurt, isSkill, isSkill || RTools::random(1, 3) == 1);
  }
}

void Player::reel(Motion motion, bool isSkill, bool knockedBack) {
  play(motion);
  playEffact(isSkill ? Effect::SkillHit : Effect::Hit);
  if (knockedBack) repel(false);
}

// Both go two pushes back; a dodge then comes one push forward again.
void Player::repel(bool dodge) {
  Tween::kill(this);
  const int push = -forward() * kPush;
  // The limit holds the way point, not the far end of the glide: a left fighter at 220 gets the
  // way point 200 and glides on to 150.
  const double wayPoint = isLeft_ ? std::max(x() + push, kLeftLimit) : std::min(x() + push, kRightLimit);
  if (!dodge) {
    tween(this, kGlideTime, {.x = wayPoint + push, .y = kGroundY});
    cameraMove_ = after(kGlideTime, [this] { moveCamera(kCameraLead); });
    return;
  }
  openShadow(true);
  trailEnd_ = after(kGlideTime, [this] { trailOn_ = false; });
  const auto comeDown = [this, wayPoint] { tween(this, kGlideTime, {.x = wayPoint, .y = kGroundY}); };
  tween(this, kGlideTime, {.x = wayPoint + push, .y = kGroundY - kDodgeHeight}, {.onComplete = comeDown});
}

void Player::playEffact(Effect effect) {
  const EffectLayout& layout = kEffects[static_cast<int>(effect)];
  const PlayMC::Frames frames = TextureList::frames(layout.atlas);
  if (frames.empty()) return;
  // A gathering takes its width as it is and lands at (-231, 81); a hit with frames 200 wide adds
  // 30 to them and lands at (-141, 147).
  const int width = layout.width + (layout.addsFrameWidth ? toInt(frames.front()->width()) : 0);
  addAt<PlayMC>({-((kFrameSide - width) >> 1), (kFrameSide - layout.height) >> 1})->playAndDrop(frames);
}

void Player::state(int state) {
  if (std::exchange(state_, state) == state) return;
  // The old mark is let go before it fades, so that a new one can appear meanwhile; it rises by
  // 20, then removes itself.
  if (const auto old = std::exchange(stateMark_, nullptr)) {
    old->tween(old, kStateFade, {.y = old->y() - kStateMarkRise, .alpha = 0},
               {.onComplete = [mark = old.get()] { mark->discard(); }});
  }
  if (state != kStunned) return;
  stateMark_ = addChild(Utils::picture(Utils::kStunMark));
  stateMark_->setPosition(-forward() * std::floor(stateMark_->width() / 2), kStateMarkY);
  stateMark_->setScaleX(forward());  // Mirrored back, so that it reads the right way.
  stateMark_->setAlpha(0);
  stateMark_->tween(stateMark_, kStateFade, {.alpha = 1});
}

void Player::openYuanHu() {
  // Plays only on a change, so that opening an open guard does not start it over.
  if (!std::exchange(guardOpen_, true)) playYuanHu("out");
}

void Player::closeYuanHu() {
  if (std::exchange(guardOpen_, false)) playYuanHu("over");
}

void Player::playYuanHu(const char* sequence) { guard_->play(TextureList::frames(TextureList::kGuard, sequence)); }
