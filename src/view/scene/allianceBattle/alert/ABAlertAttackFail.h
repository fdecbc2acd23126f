// The fight cooldown after a lost attack or a fallen city: how long until the player may fight again, and the two
// ways to end it at once. It covers the scene and its bars, and closes by itself when the time is up.
#pragma once

#include <functional>
#include <string>

#include "ui/base/RSprite.h"

class InfoABManager;
class InfoABPanel;
class PAlertPanel;
class PCountdown;
class TextField;

class ABAlertAttackFail : public RSprite {
 public:
  using Clear = std::function<void(int type)>;  // 1 spends token items, 2 gold.

  // The dialog, or null when no cooldown runs.
  static Ref<PAlertPanel> getAlert(InfoABManager& manager, Clear clear);
  // The case and the cooldown line for the record as it is now.
  static std::string describe(const InfoABPanel& info);

  ABAlertAttackFail(InfoABManager& manager, Clear clear);

 private:
  void restore(int type);

  Weak<InfoABManager> manager_;  // The dialog may still be fading out when the battle has gone.
  Clear clear_;
  Ref<TextField> text_;
  Ref<PCountdown> countdown_;
  Weak<PAlertPanel> dialog_;
};
