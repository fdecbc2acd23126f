// The tip of a cart on the road: owner, alliance, level, guard, grade, robberies, what a robbery would take at the
// player's level, the protection clock and the rob button, or the player's own mark on his own cart.
#pragma once

#include "platform/data/Value.h"
#include "ui/tips/CTipBGBox.h"

class CBmpNumEasy;
class PBmpButton;
class PCountdown;

namespace yunbiao {

class CheTips : public CTipBGBox {
 public:
  static constexpr Size kSize{304, 470};
  static constexpr Size kWideSize{370, 470};
  static constexpr char kAllianceColor[] = "#FFF1D4";

  CheTips();

  // Fills the tip for that cart record.
  void update(const Value& record);
  void dispose() override;

 private:
  void rob();
  void fitHeight();

  Value record_;
  double width_ = kSize.width;
  Ref<TextField> title_;
  Ref<Bitmap> separator_;
  Ref<TextField> owner_;
  Ref<TextField> alliance_;
  Ref<TextField> levelLabel_;
  Ref<CBmpNumEasy> level_;
  Ref<TextField> guard_;
  Ref<TextField> grade_;
  Ref<TextField> robbedLabel_;
  Ref<CBmpNumEasy> robbed_;
  Ref<TextField> silverLabel_;
  Ref<CBmpNumEasy> silver_;
  Ref<TextField> creditLabel_;
  Ref<CBmpNumEasy> credit_;
  Ref<TextField> status_;
  Ref<PBmpButton> robBtn_;
  Ref<Bitmap> ownMark_;
  Ref<PCountdown> countdown_;
};

}  // namespace yunbiao
