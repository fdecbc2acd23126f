// The footer of a quantity dialog: the cost, and what is left of one resource.
#pragma once

#include "ui/base/RUIComponent.h"

class CBmpNumEasy;

class LfRtBotPanel : public RUIComponent {
 public:
  enum Resource {
    kNone = -1,
    kGold,
    kSilver,
    kSocial,
    kMartialSouls,
    kHammers,
    kBlueSouls,
    kPurpleSouls,
    kOrangeSouls,
    kRedSouls,
    kRoyalJelly,
    kPetPills,
    kMerit,
    kVoyageTickets,
    kGreenSouls,
  };

  explicit LfRtBotPanel(int resource, double x = 0, double y = 0);

  void updateNum(double cost, double left);

 private:
  Ref<CBmpNumEasy> cost_;
  Ref<CBmpNumEasy> left_;
  Ref<DisplayObject> plus_;
};
