// Buying gold inspirations: the current levels of the player's gold, flowers and eggs with their bonuses, the next
// inspiration with its bonuses and price, and the player's gold.
#pragma once

#include "ui/base/RSprite.h"

class CBmpNumEasy;
class PAlertPanel;
class PBmpButton;

class FWQ_War_Inspire_Panel : public RSprite {
 public:
  static constexpr char kType[] = "FWQ_War_Inspire_Panel";
  static constexpr char kReminderKey[] = "needGoldPanel";

  FWQ_War_Inspire_Panel();
  // Draws the gold lines, the next inspiration, its price and the balance from what the client holds now.
  void updata();

  int price() const { return price_; }
  const Ref<PBmpButton>& inspireButton() const { return inspire_; }

 private:
  void build();
  void inspire();

  Ref<RSprite> column_;
  Ref<TextField> goldLine_;
  Ref<TextField> goldBonus_;
  Ref<TextField> nextLine_;
  Ref<TextField> nextBonus_;
  Ref<CBmpNumEasy> cost_;
  Ref<CBmpNumEasy> balance_;
  Ref<PBmpButton> inspire_;
  int price_ = 0;
  UniqueHandle waiting_;
  Weak<PAlertPanel> dialog_;
};
