// The plate with a disciple's level, name and combat power.
#pragma once

#include "ui/base/RSprite.h"

class CBmpNumEasy;
struct InfoDiziNpc;

class DiziPlate : public RSprite {
 public:
  static constexpr Size kSize{264, 74};

  DiziPlate();

  // None shows zeros without a name.
  void update(Arg<const InfoDiziNpc> disciple);

  // The disciple shown, and his power as the plate shows it.
  const Ref<const InfoDiziNpc>& disciple() const { return disciple_; }
  double shownPower() const;

 private:
  Ref<TextField> name_;
  Ref<CBmpNumEasy> level_;
  Ref<CBmpNumEasy> power_;
  Ref<const InfoDiziNpc> disciple_;
};
