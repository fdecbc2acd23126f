// A card of the player's path: a fight, with the opponent and the result, or the outcome of a round.
#pragma once

#include "platform/data/Value.h"
#include "ui/list/BasicMoveBox.h"

class FWQ_WAR_My_Match_Information_Item : public BasicMoveBox<Value> {
 public:
  static constexpr Size kSize{115, 399};

  // A card is only read: it takes no tap and no hold, and a press on it drags the strip.
  FWQ_WAR_My_Match_Information_Item() { setOpenDrag(false); }

  // The picture of a round's outcome, and the size of the field reached, or empty.
  struct Outcome {
    const char* picture;
    const char* field;
  };
  static Outcome outcomeOf(int round, bool wentOn);

 protected:
  void showData() override;

 private:
  void showFight(const Value& fight);
  void showOutcome(const Value& marker);
};
