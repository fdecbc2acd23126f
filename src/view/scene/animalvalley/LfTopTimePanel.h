// The valley's countdown of the automatic search, shown while it runs: a tap opens the search's dialog, and the
// speed-up button ends the search for gold.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"
#include "view/scene/animalvalley/ITimeObserver.h"

class CBmpNumLoad;

class LfTopTimePanel : public RSprite, public animalvalley::ITimeObserver {
 public:
  static constexpr char SERVICE_CONFIRM_CANCEL_CD[] = "PetService.confirmCancelCD";
  static constexpr char SERVICE_CANCEL_CD[] = "PetService.cancelCD";
  static constexpr char kRememberKey[] = "auto_discovery_killcd";

  LfTopTimePanel();
  void updateSec(int secondsLeft) override;
  void dispose() override;

  // Asks the price of ending the automatic search at once and, once the player agrees and has paid, ends the
  // countdown and calls `finished`.
  static void speedUp(std::function<void()> finished);

 private:
  Ref<CBmpNumLoad> clock_;
};
