// One fight of the preliminary round's ticker: both contestants with their servers, the left one's result, and the
// replay on a tap where the fight has one.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;

class FWQ_War_Match_Audition_Message_Item : public RSprite {
 public:
  FWQ_War_Match_Audition_Message_Item() : RSprite(true) {}
  static constexpr Size kSize{650, 65};

  // Whether a fight can be replayed: it needs the opponent's server.
  static bool offersReplay(const Value& fight) { return !fight["right_server"].toString().empty(); }

  void initPanel(Ref<CBigImages> sheet, const Value& fight);
  void addData(const Value& fight);
  const Value& fight() const { return fight_; }

 private:
  Ref<CBigImages> sheet_;
  Value fight_;
  Ref<RSprite> pressed_;
  Ref<TextField> left_;
  Ref<TextField> right_;
  Ref<Bitmap> mark_;
};
