/*
 * Works out, without moving anyone, from two x positions and the kind of action whether the
 * attacker stays, runs or blinks closer, or the defender is pushed back first.
 */
#include "view/scene/battle/stage/Footwork.h"

#include <cmath>

#include "model/battle/InfoBattleSkillInfo.h"

namespace {

constexpr int kPlainReach = 200;
constexpr int kSkillReach = 430;
constexpr int kBlinkDistance = 400;
constexpr int kLeftCorner = 200;
constexpr int kRightCorner = 1700;
constexpr int kRoomInCorner = 600;
constexpr int kCornerPush = 300;

}  // namespace

Footwork planFootwork(const InfoBattleSkillInfo& action, bool attackerIsLeft, double attackerX, double defenderX) {
  if (action.isHeld() || action.id == InfoBattleSkillInfo::kMotionless || action.isSelfDirected()) return {};

  const double distance = std::abs(attackerX - defenderX);
  const bool cornered = attackerIsLeft ? attackerX < kLeftCorner : attackerX > kRightCorner;
  if (cornered && distance < kRoomInCorner) {
    return {Footwork::PushDefender, defenderX + (attackerIsLeft ? kCornerPush : -kCornerPush)};
  }

  const int reach = action.id == InfoBattleSkillInfo::kPlainAttack ? kPlainReach : kSkillReach;
  if (distance <= reach) return {};
  // Rounded towards the defender, so the gap left does not exceed the reach: a left attacker at
  // 500.4 with a plain attack on 850 is 349.6 away, needs 350 - 200 = 150 and runs to 651.
  const double way = std::ceil(distance) - reach;
  return {distance >= kBlinkDistance ? Footwork::Blink : Footwork::Run,
          attackerIsLeft ? std::ceil(attackerX) + way : std::floor(attackerX) - way};
}
