/*
 * Lays out the two sides symmetrically about the stage's width and passes each call on to the part
 * that shows it. A bout must be opened with `round`, which hands both fighters to the lists and
 * the qi corners and restarts the countdown; life, buffs, qi and skills then go to the side they
 * name. The only state kept here is the number of small rounds left.
 */
#include "view/scene/battle/hud/BattleUI.h"

#include <algorithm>

#include "core/GameManager.h"
#include "model/battle/InfoPKBattleData.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "ui/digits/RBmpNum.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/battle/hud/NpcList.h"
#include "view/scene/battle/hud/NpcQishi.h"

namespace {

constexpr int kScreenTop = 80;  // The display's origin lies above the screen.
constexpr Point kList{20, kScreenTop + 10};
constexpr int kQiInset = 30, kQiRise = 52;
constexpr int kVersusHalfWidth = 36;
constexpr int kCounterY = kScreenTop + 80, kDigitWidth = 32;
// Before the first bout the counter shows 50 rounds, and at the start of each bout 30.
constexpr int kSmallRoundsAtFirst = 100, kSmallRoundsPerBout = 60;

}  // namespace

BattleUI::BattleUI(NowPKBattleScene& scene) : RSprite(true), scene_(scene) {
  setXY(0, -kScreenTop);
  const int right = GameManager::stageWidth;
  const int qiY = GameManager::stageHeight - kQiRise;
  leftList_ = addAt<NpcList>(kList, scene, true);
  rightList_ = addAt<NpcList>({right - kList.x, kList.y}, scene, false);
  leftQi_ = addAt<NpcQishi>({kQiInset, qiY}, scene, true);
  rightQi_ = addAt<NpcQishi>({right - kQiInset, qiY}, scene, false);
  addChild(scene.getB("VS", right / 2 - kVersusHalfWidth, kScreenTop));
  counter_ = add<RBmpNum>(scene.getD("xin倒数数字"), "0123456789", 0, kDigitWidth);
  showSmallRoundsLeft(kSmallRoundsAtFirst);
}

BattleUI::~BattleUI() = default;

void BattleUI::round(int boutIndex) {
  // `at` throws for an index outside the report's bouts, before anything on the display has
  // changed.
  const InfoBattleData& bout = scene_.battleInfo()->battleData.at(boutIndex);
  leftList_->update(bout.leftNpcInfo);
  rightList_->update(bout.rightNpcInfo);
  leftQi_->updateNpcInfo(bout.leftNpcInfo);
  rightQi_->updateNpcInfo(bout.rightNpcInfo);
  showSmallRoundsLeft(kSmallRoundsPerBout);
}

// Stops at zero, however many small rounds follow.
void BattleUI::updateRoundNum() { showSmallRoundsLeft(std::max(smallRoundsLeft_ - 1, 0)); }

void BattleUI::showSmallRoundsLeft(int count) {
  smallRoundsLeft_ = count;
  // Rounds up, so the number drops after both halves of a round: 60 and 59 show 30, 58 shows 29,
  // and the last small round still shows 1.
  counter_->updateNum((count + 1) / 2);
  // Centred anew each time, since the width can change with the number of digits.
  counter_->setPosition((GameManager::stageWidth - counter_->width()) / 2, kCounterY);
}

void BattleUI::showBuff(const std::vector<InfoBuffData>& left, const std::vector<InfoBuffData>& right) {
  leftList_->updateBuff(left);
  rightList_->updateBuff(right);
}

void BattleUI::updateZhenQi(double left, double right) {
  rightQi_->showQi(right);
  leftQi_->showQi(left);
}

void BattleUI::showSkill(bool isLeft, int skillId) { (isLeft ? leftQi_ : rightQi_)->showSkill(skillId); }

void BattleUI::LupdateHP(int fighterId, double hp) { leftList_->updateHP(fighterId, hp); }

void BattleUI::RupdateHP(int fighterId, double hp) { rightList_->updateHP(fighterId, hp); }
