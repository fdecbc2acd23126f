// The ticket addition: every trade ticket held goes into ship experience in one request. The bar previews the
// experience after it.
#pragma once

#include "ui/base/RSprite.h"

class PAlertPanel;
struct BoatData;

class NormalContinueAlert : public RSprite {
 public:
  static constexpr char kQueue[] = "voyage_boat_continue_update";
  static constexpr int kWidth = 725, kHeight = 400;

  NormalContinueAlert(int addType, Ref<BoatData> record);

  const Weak<PAlertPanel>& dialog() const { return dialog_; }
  // The description's figures: the tickets held and the experience they bring, both 0 without tickets.
  static std::string description(double tickets, int ticketExp);

 private:
  void confirm();

  int addType_;
  Ref<BoatData> record_;
  Weak<PAlertPanel> dialog_;
};
