/*
 * Shows lives and buffs in one row. Each setter removes its old icons, builds new ones and calls
 * `layOut`, because the buff icons stand after the hearts and shift with the number of lives.
 */
#include "view/scene/feeder/UserInfo.h"

#include "core/rtools/Values.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/scene/feeder/BoardRules.h"
#include "view/scene/feeder/FeederMapScene.h"
#include "view/scene/feeder/TipsReward.h"
#include "view/scene/feeder/UserBuffTips.h"

namespace feeder {
namespace {

constexpr double kHeartPitch = 65;
constexpr double kRewardAfterBuff = 70;
constexpr char kHeartMask[] = "103204_1";

}  // namespace

UserInfo::UserInfo() : RSprite(true) {}

void UserInfo::setData(const Value& status) {
  // Stored before `setAttr`, whose tip works out its amounts from these values.
  zmInfo_ = status["zm_info"];
  setHP(RTools::countToBuild(status["life"]));
  setAttr(status["attr_buff"], true);
  setReward(status["reward_buff"].toNumber());
}

void UserInfo::setHP(int lives) {
  hp_ = lives;
  for (const auto& heart : hearts_) heart->removeFromParent();
  hearts_.clear();
  for (int i = 0; i < lives; ++i) hearts_.push_back(addChild(FeederMapScene::getInstance().getB("images/hp")));
  // The hearts are new objects after each change, so the guide's mask is registered again on the
  // first.
  if (!hearts_.empty()) GuideMaskTxtData::getInstance().regist(hearts_.front(), kHeartMask);
  layOut();
}

double UserInfo::setAttr(const Value& record, bool direct) {
  if (buff_) buff_->discard();
  buff_ = nullptr;
  // A null record clears the icon and counts as no change.
  if (record.isNull()) {
    layOut();
    return 0;
  }
  const Value buffs = direct ? record : record["attr_buff"];
  if (!buffs.empty()) {
    buff_ = FeederMapScene::getInstance().getS(buffIcon(buffs));
    buff_->setTipsData(make<UserBuffTips>(zmInfo_, buffs));
    buff_->setOpenTips(true);
    addChild(buff_);
  }
  layOut();
  return record["change"].toNumber();
}

void UserInfo::setReward(double value) {
  if (reward_) reward_->discard();
  reward_ = nullptr;
  // Without an icon for the value, the place stays empty.
  if (const auto icon = rewardIcon(value)) {
    reward_ = FeederMapScene::getInstance().getS(*icon);
    reward_->setTipsData(make<TipsReward>(value));
    reward_->setOpenTips(true);
    addChild(reward_);
  }
  layOut();
}

void UserInfo::layOut() {
  for (size_t i = 0; i < hearts_.size(); ++i) hearts_[i]->setX(kHeartPitch * i);
  // With 3 lives the hearts end at 195: the buff stands there and the reward at 265, or at 195
  // when there is no buff.
  const double end = kHeartPitch * hp_;
  if (buff_) buff_->setX(end);
  if (reward_) reward_->setX(buff_ ? end + kRewardAfterBuff : end);
}

}  // namespace feeder
