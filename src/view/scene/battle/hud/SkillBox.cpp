/*
 * Shows a skill's icon at half size at its home; a flash shakes it, lifts it to full size and lets
 * it drop back.
 */
#include "view/scene/battle/hud/SkillBox.h"

#include "model/tb/skill/SkillTb.h"
#include "platform/tween/Tween.h"
#include "ui/effects/RShake.h"
#include "ui/loaders/CImageCache.h"

namespace {

constexpr double kIconScale = 0.8, kRestScale = 0.5;
constexpr auto kShakeTime = 500ms;
constexpr int kShakeRate = 50, kShakeReach = 10;
constexpr double kRise = 80;
constexpr auto kJumpTime = 300ms, kHoldTime = 500ms;

}  // namespace

SkillBox::SkillBox(const SkillTb& skill, Point home) : id_(skill.id), home_(home) {
  add<CImageCache>(skill.icon_url())->setScale(kIconScale);
  goHome();
}

void SkillBox::goHome() {
  setPosition(home_);
  setScale(kRestScale);
}

void SkillBox::flashSkill() {
  // What an earlier flash still has running would fight the new one over position and scale.
  endJobs();
  goHome();
  bringToFront();
  RShake::shakeObj(*this, kShakeTime, kShakeRate, kShakeReach, [this] { jump(); }, true);
}

void SkillBox::jump() {
  tween(*this, kJumpTime, {.y = home_.y - kRise, .scale = 1});
  // The fall starts 800 ms after the rise does: 300 ms of rising, then 500 ms of hold.
  tween(*this, kJumpTime, {.y = home_.y, .scale = kRestScale}, {.delay = kJumpTime + kHoldTime});
}
