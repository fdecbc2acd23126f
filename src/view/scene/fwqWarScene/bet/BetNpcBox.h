// One side of the pair on show: the contestant's head and seven values, a bet button, and flowers for a contestant of
// the player's own servers, eggs for any other, or the inspire window on the player's own entry.
#pragma once

#include "ui/base/RSprite.h"

class BetNpcHead;
class FwqWarBetScene;
class PBmpButton;
struct InfoFwqWarBetNpc;

class BetNpcBox : public RSprite {
 public:
  explicit BetNpcBox(FwqWarBetScene& scene);

  // Null shows an empty box without buttons.
  void update(Ref<InfoFwqWarBetNpc> record);

  const Ref<InfoFwqWarBetNpc>& record() const { return record_; }
  const Ref<PBmpButton>& bet() const { return bet_; }
  const Ref<PBmpButton>& eggs() const { return eggs_; }
  const Ref<PBmpButton>& flowers() const { return flowers_; }
  const Ref<PBmpButton>& inspire() const { return inspire_; }

 private:
  void showValues();
  void supported();
  void inspired();

  FwqWarBetScene& scene_;
  Ref<InfoFwqWarBetNpc> record_;
  Ref<BetNpcHead> head_;
  Ref<TextField> values_[7];
  Ref<PBmpButton> bet_;
  Ref<PBmpButton> eggs_;
  Ref<PBmpButton> flowers_;
  Ref<PBmpButton> inspire_;
};
