/*
 * Plays one group of a bout's recorded actions as a chain of callbacks. Each action first brings
 * the fighters into position, then shows its buffs, inner arts and skill name, and is either held
 * or struck. Its hurts follow one by one, and after the last the recorded life totals are shown
 * and the next action begins. When the actions run out, the group is closed and the caller's
 * callback runs; if the scene is over, the chain simply stops without it.
 */
#include "view/scene/battle/stage/BoutPlayer.h"

#include <cmath>

#include "model/tb/skill/XinfaTb.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/battle/fighter/Player.h"
#include "view/scene/battle/hud/BattleUI.h"
#include "view/scene/battle/stage/BattleBgPanel.h"
#include "view/scene/battle/stage/Footwork.h"
#include "view/scene/battle/stage/SkillMove.h"
#include "view/scene/battle/stage/Utils.h"

namespace {

constexpr auto kHurtPause = 300ms;
constexpr auto kStunnedTime = 1000ms;
constexpr auto kSwingTime = 2000ms;
constexpr auto kSwingStateDelay = 100ms;

constexpr int kFirstVersionWithoutStunWord = 2;
// From a fighter's origin.
constexpr Point kNumberAt{0, 100};
constexpr Point kStunWordAt{-70, 100};
constexpr Point kInnerArtAt{-100, 100};

constexpr Point kBannerStagger{20, 50};
constexpr Point kChainCountAt{300, 200};

int stateOf(const InfoBattleSkillInfo& action, int side) { return side == 0 ? action.leftState : action.rightState; }

}  // namespace

BoutPlayer::BoutPlayer(NowPKBattleScene& scene, const InfoBattleData& bout, BoutScenery scenery)
    : scene_(scene), report_(scene.battleInfo()), bout_(bout), scenery_(scenery) {}

void BoutPlayer::play(const InfoRoundData& group, bool last, Action done) {
  // Only a pointer is kept, and later callbacks refer to actions inside the group, so it must
  // outlive the play.
  group_ = &group;
  side_ = group.order == 0 ? 0 : 1;
  played_ = 0;
  last_ = last;
  done_ = std::move(done);
  nextAction();
}

// Entered once for each action, and again after each move that it needs.
void BoutPlayer::nextAction() {
  if (scene_.isOver()) return;
  if (played_ >= std::ssize(group_->skillList)) return endGroup();

  const InfoBattleSkillInfo& action = group_->skillList[played_];
  if (action.yuanhu) {
    defender().openYuanHu();
    attacker().closeYuanHu();
  }
  scene_.battleUI().showBuff(action.leftBuff, action.rightBuff);
  scene_.battleUI().updateZhenQi(action.zhenqi[0], action.zhenqi[1]);
  // The action is not counted yet, so the move's callback enters the same action again. Whatever
  // stands above this line therefore runs once more after each move and must bear repeating.
  if (takePosition(action)) return;

  ++played_;
  applyHpBuffs(side_ == 0 ? action.leftBuff : action.rightBuff);
  showInnerArts(action.xinfa);
  if (action.id > 0) announceSkill(action);
  if (action.isHeld()) return hold(action);
  strike(action);
  for (const int side : {0, 1}) fighter(side).state(stateOf(action, side));
}

// True when somebody has to move first.
bool BoutPlayer::takePosition(const InfoBattleSkillInfo& action) {
  // Planned afresh from the current positions on each entry, so one action can need several moves;
  // the chain goes on only when the plan is to stay.
  const Footwork move = planFootwork(action, side_ == 0, attacker().x(), defender().x());
  const Action arrived = guard([this] { nextAction(); });
  switch (move.kind) {
    case Footwork::Stay: return false;
    case Footwork::Run: attacker().gotoMove(move.x, arrived); break;
    case Footwork::Blink: attacker().blinking(move.x, arrived); break;
    case Footwork::PushDefender: defender().blinking(move.x, arrived, true); break;
  }
  return true;
}

void BoutPlayer::applyHpBuffs(const std::vector<InfoBuffData>& buffs) {
  int shown = 0;
  for (const InfoBuffData& buff : buffs) {
    const double amount = buff.changesHp() ? buff.hpChange(bout_.fighter(side_).maxHp) : 0;
    if (amount != 0) showLifeChange(side_, amount, ++shown);
  }
}

void BoutPlayer::showInnerArts(const std::vector<InfoXinFaData>& triggers) {
  // Each side counts its own numbers, so that a hurt on one side does not raise those on the
  // other.
  int shownLeft = 0;
  int shownRight = 0;
  for (const InfoXinFaData& trigger : triggers) {
    const int source = trigger.from == 0 ? 0 : 1;
    if (const auto art = record(source)->xinfa) {
      Utils::showXinfaName(scenery_.fighterLayer, *art, fighter(source).position() + kInnerArtAt);
    }
    if (trigger.left_hurt != 0) showLifeChange(0, -1.0 * trigger.left_hurt, ++shownLeft);
    if (trigger.right_hurt != 0) showLifeChange(1, -1.0 * trigger.right_hurt, ++shownRight);
  }
}

// Later numbers of one action rise higher, to stay apart.
void BoutPlayer::showLifeChange(int side, double amount, int ordinal) {
  // The first number rises twice the usual height, the second three times.
  Utils::showHurt(scenery_.fighterLayer, amount, fighter(side).position() + kNumberAt,
                  Utils::kUsualRise * (1 + ordinal));
  showHp(side, record(side)->hp + amount);
}

void BoutPlayer::announceSkill(const InfoBattleSkillInfo& action) {
  scene_.battleUI().showSkill(side_ == 0, action.id);
  // The count already includes this action, so the last banner of a group has no shift left but
  // one step: of three, the offsets are -1, 0 and 1 times the stagger. The signed size keeps the
  // first from wrapping round.
  const Point offset = kBannerStagger * (played_ + 1 - std::ssize(group_->skillList));
  Utils::showSkillName(scenery_.floatLayer, action.id, side_ == 0, offset, action.isBuff);
  Utils::showLianji(scenery_.floatLayer, played_ - 1, kChainCountAt);
}

void BoutPlayer::hold(const InfoBattleSkillInfo& action) {
  if (report_->version < kFirstVersionWithoutStunWord) {
    Utils::specialsEffect(scenery_.fighterLayer, HurtType::Stun, attacker().position() + kStunWordAt);
  }
  const auto takeState = [this, &action] { attacker().state(stateOf(action, side_)); };
  const bool swings = action.id == InfoBattleSkillInfo::kSwingAtNothing;
  if (swings) {
    attacker().attack(Player::Motion::Attack, nullptr);
    after(kSwingStateDelay, takeState);
  } else {
    takeState();
  }
  defender().state(stateOf(action, 1 - side_));
  // Starting past the last hurt skips them all: only the closing life totals are shown before the
  // next action.
  after(swings ? kSwingTime : kStunnedTime, [this, &action] { playHurt(action, action.hurt.size(), false); });
}

void BoutPlayer::strike(const InfoBattleSkillInfo& action) {
  const auto hurts = [this, &action](bool isSkill) {
    return guard([this, &action, isSkill] { playHurt(action, 0, isSkill); });
  };
  // The order of the tests matters: a motionless action plays no motion or effect, and a
  // self-directed one is caught before the plain attack and the skill.
  if (action.id == InfoBattleSkillInfo::kMotionless) {
    after(kHurtPause, hurts(false));
  } else if (action.isSelfDirected()) {
    scenery_.skillEffects.play(action.id, side_ == 0, attacker().position());
    attacker().attack(Player::Motion::Buff, hurts(false));
  } else if (action.id == InfoBattleSkillInfo::kPlainAttack) {
    attacker().attack(Player::Motion::Attack, hurts(false));
  } else {
    // The effect plays at the defender with the side flag reversed, whereas a self-directed one
    // plays at the attacker with his own side.
    scenery_.skillEffects.play(action.id, side_ != 0, defender().position());
    attacker().attack(Player::Motion::Skill, hurts(true));
  }
}

// Calls itself for each hurt, 300 ms apart: two hurts fall at 0 and 300 ms, and the action closes
// at 600. An empty list closes at once.
void BoutPlayer::playHurt(const InfoBattleSkillInfo& action, std::size_t step, bool isSkill) {
  if (scene_.isOver()) return;
  if (step >= action.hurt.size()) {
    // These recorded totals replace whatever the buffs and inner arts showed on the way.
    for (const int side : {0, 1}) showHp(side, action.hp[side]);
    return nextAction();
  }
  const InfoHurtData& hurt = action.hurt[step];
  fighter(0).hurt(hurt.hp1, hurt.type1, isSkill);
  fighter(1).hurt(hurt.hp2, hurt.type2, isSkill);
  after(kHurtPause, [this, &action, step, isSkill] { playHurt(action, step + 1, isSkill); });
}

void BoutPlayer::showHp(int side, double hp) {
  if (side == 0) {
    scene_.battleUI().LupdateHP(bout_.leftNpcInfo.id, hp);
  } else {
    scene_.battleUI().RupdateHP(bout_.rightNpcInfo.id, hp);
  }
}

void BoutPlayer::endGroup() {
  Utils::killSkillNames();
  // An empty group has no last action to take the life totals from, so it leaves the poses alone.
  if (last_ && !group_->skillList.empty()) takeFinalPoses(group_->skillList.back().hp);
  for (const int side : {0, 1}) fighter(side).closeYuanHu();
  // The callback is taken out before it runs, so that if it starts another group, the one stored
  // by that call is not wiped.
  std::exchange(done_, nullptr)();
}

// When the rounds have run out with both standing, the bout goes to the fighter who did not open it.
void BoutPlayer::takeFinalPoses(const std::array<double, 2>& hp) {
  const bool bothStand = hp[0] > 0 && hp[1] > 0;
  // With life at 0 and 40 the right wins and the left falls. With both above 0 the loser stays on
  // his feet, and only the winner changes pose.
  const bool leftWins = bothStand ? bout_.rightNpcInfo.first_attack == 1 : hp[0] > 0;
  Player& winner = fighter(leftWins ? 0 : 1);
  winner.play(Player::Motion::Victory);
  if (!bothStand) fighter(leftWins ? 1 : 0).play(Player::Motion::Die);
  scenery_.background.cameraX(winner.x());
}
