// The fishing view of the pond: the river, the control strip, the activity bar, the catch dialog and the log, and
// the rounds of casting by hand and of the net.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class FishActive;
class FishAlert2;
class FishedMsg;
class FishingBottom;
class FishingPanel;

class Fishing : public RSprite {
 public:
  static constexpr int kNetPrivilege = 1051;

  Fishing();
  void dispose() override;

  void setOpenBarBoxTips(const Value& table);
  // Ends a round: the buttons come back and the river is reset.
  void initFish();
  void fishError() { initFish(); }

 private:
  void cast();
  void caught();
  void net();
  void netDone();
  void updateNumbers();

  Ref<FishingPanel> river_;
  Ref<FishingBottom> bottom_;
  Ref<FishActive> active_;
  Ref<FishAlert2> alert_;
  Ref<FishedMsg> log_;
};
