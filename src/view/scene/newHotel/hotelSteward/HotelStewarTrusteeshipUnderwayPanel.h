// The steward's running panel: the run's time left, expected silver and experience, guests handled and still to
// handle, with speed-up and abort. The steward button's countdown feeds it while it is shown.
#pragma once

#include <string>

#include "ui/base/RSprite.h"
#include "view/scene/newHotel/hotelSteward/HotelStewarButton.h"

class CBigImages;
class CBmpNumEasy;
class PAlertPanel;
class TextField;

namespace newHotel {

class HotelStewarTrusteeshipUnderwayPanel : public RSprite {
 public:
  static constexpr char kDialogKind[] = "HotelStewarTrusteeshipUnderwayPanel";

  HotelStewarTrusteeshipUnderwayPanel() : RSprite(true) {}

  void initPanle(const StewardStatus& status);
  void updateTime(const std::string& clock);
  void updateTxt(const StewardStatus& status);
  void closeFun();
  // Closes the panel that is shown, if one is.
  static void closeShown();

  Weak<PAlertPanel> _alert;

 private:
  void build();
  void abort();

  StewardStatus status_;
  Ref<CBigImages> sheet_;
  Ref<CBmpNumEasy> clock_;
  Ref<TextField> silver_;
  Ref<TextField> exp_;
  Ref<TextField> handled_;
  Ref<TextField> toHandle_;
};

}  // namespace newHotel
