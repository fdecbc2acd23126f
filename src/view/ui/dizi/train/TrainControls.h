// What the three kinds of training share: tabs for the ways to pay, the price beside the player's balance, a button.
#pragma once

#include "ui/base/RSprite.h"

class PAssetsTF;
class RButton;
class RTabListPanel;

// One use of a training.
struct TrainPrice {
  bool isGold() const;
  // The word of the aptitude and mind-state requests for the way of paying.
  int costType() const { return isGold() ? 2 : 1; }
  // Asks how many uses to buy.
  void askCount(int lowest, int most, const std::string& titlePicture, std::function<void(int count)> onConfirm) const;

  std::string currency;  // A type key of the player model; empty for no price.
  int amount = 0;
};

class TrainControls : public RSprite {
 public:
  // The first tab is chosen at first. The pictures of tabs and button are named after the keys.
  TrainControls(const std::vector<std::string>& tabKeys, const std::string& buttonKey, Action onTabChange,
                Action onButton);

  const std::string& tab() const;
  RTabListPanel& tabs() const { return *tabs_; }
  const Ref<RButton>& button() const { return button_; }

  const TrainPrice& price() const { return price_; }
  void setPrice(TrainPrice price);

 private:
  void redraw();

  TrainPrice price_;
  Ref<RTabListPanel> tabs_;
  Ref<PAssetsTF> cost_;
  Ref<PAssetsTF> held_;
  Ref<RButton> button_;
};
