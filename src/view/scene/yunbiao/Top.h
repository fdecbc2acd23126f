// The road's top bar: the player's own escort, with his robbed and robbing counts, his rob cooldown, the load, the
// time to departure or to arrival and the finish-now button; and under it the heads of those who robbed him.
#pragma once

#include <utility>
#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBmpNumEasy;
class PBmpButton;
class PCountdown;

namespace yunbiao {

class NPCShow;

class Top : public RSprite {
 public:
  static constexpr char kFinishKey[] = "yunbiao_needgold";
  static constexpr double kHeadStep = 190;
  static constexpr double kHeadsBelow = 66;

  Top();

  // Nothing for an absent record.
  void update(const Value& record);
  void dispose() override;

  std::vector<int> pkNpc;
  const std::vector<Ref<NPCShow>>& heads() const { return list_; }
  int type() const { return type_; }
  bool finishEnabled() const;
  // The gold that finishing at once was last priced at, which its confirmation showed.
  int finishPrice() const { return finishPrice_; }
  // The silver and credit of an escort that has ended, once: the road credits them when its cart arrives. An escort
  // still under way, or one already credited, gives nothing.
  std::pair<int, int> takeLoad();

 private:
  void finishNow();
  void drawHeads(const Value& events);

  int type_ = 0;
  int finishPrice_ = 0;
  bool ended_ = false;
  std::pair<int, int> load_;
  Ref<CBmpNumEasy> robbed_;
  Ref<CBmpNumEasy> robbing_;
  Ref<CBmpNumEasy> cooldown_;
  double cooldownRoom_ = 0;
  Ref<CBmpNumEasy> silver_;
  Ref<CBmpNumEasy> credit_;
  Ref<CBmpNumEasy> remaining_;
  Ref<PBmpButton> finishBtn_;
  Ref<Bitmap> departure_;
  Ref<CBmpNumEasy> departureClock_;
  Ref<PCountdown> escortClock_;
  Ref<PCountdown> cooldownClock_;
  Ref<RSprite> heads_;
  std::vector<Ref<NPCShow>> list_;
};

}  // namespace yunbiao
