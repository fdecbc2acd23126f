// One match of the sword-trial bracket: its report button between the elbow lines to its two feeders, whose colours
// tell who won, drawn thick and red along the champion's path.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PBmpButton;

namespace huashanlj {

class PlayerList;

class BattleItem : public RSprite {
 public:
  enum LineState { kUndecided = 0, kLeftWon = 1, kRightWon = 2 };
  static constexpr uint32_t kDark = 0x2A0B06, kPale = 0xB3A691, kChampion = 0xFF3C00;

  // Match `i` of stage `j`; `upper` and `lower` are the feeders of a later stage, none for stage 0.
  BattleItem(PlayerList& list, int i, int j, Weak<BattleItem> upper, Weak<BattleItem> lower);

  static bool leftHalf(int i, int j);

  void update(const Value& battle);
  void Champion(int uid);
  void drawLine(LineState state);
  void showJT(bool on);

  const int i, j;
  const bool isLeft;
  const Value& record() const { return record_; }
  LineState lineState() const { return state_; }
  bool isChampion() const { return champion_; }
  bool reportEnabled() const;
  bool arrowShown() const;

 private:
  void report();

  PlayerList& list_;
  Weak<BattleItem> upper_, lower_;
  Value record_;
  LineState state_ = kUndecided;
  bool champion_ = false;
  Ref<RSprite> lines_;
  Ref<Bitmap> arrow_;
  Ref<PBmpButton> button_;
};

}  // namespace huashanlj
