// The shake-flag ranking: the places with their rewards, the player's points and rank, and once the countdown has
// run out, the claim, the claimed mark or why the player cannot claim.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;
class PBmpButton;
namespace shakeFlag {
class ShakeFlagRankList;
}

class ShakeFlagRankPanel : public RSprite {
 public:
  static constexpr char SHAKE_FLAG_RANK_ALERT[] = "ShakeFlagRank";

  // What the claim area shows once the countdown is over.
  enum class Claim { Claimed, Claimable, TooFewPoints, RankedTooLow };
  static Claim claimState(const Value& rankInfo);

  ShakeFlagRankPanel();
  void updateList(const Value& rankInfo);
  void setRewardIconState(int value);
  void closeWindow();

 private:
  void showClaim(const Value& rankInfo);
  void showTime();

  Ref<shakeFlag::ShakeFlagRankList> list_;
  Ref<TextField> points_, rank_, time_, tip_, rules_;
  Ref<PBmpButton> claim_;
  Ref<Bitmap> claimed_;
  Weak<PAlertPanel> dialog_;
  UniqueHandle timer_;
  int _getReward = 0;
  int _remainTime = 0;
};
