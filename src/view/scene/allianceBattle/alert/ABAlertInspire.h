// Inspires a city by social experience, which waits for its cooldown, or by gold, which never waits. The social
// button's cost line counts the cooldown down while it runs.
#pragma once

#include "ui/base/RSprite.h"

class CAssetsTFText;
class InfoABManager;
class RButton;

class ABAlertInspire : public RSprite {
 public:
  ABAlertInspire(InfoABManager& manager, int city_id);

  static void open(InfoABManager& manager, int city_id);

 private:
  void showCooldown();

  Weak<InfoABManager> manager_;
  Ref<CAssetsTFText> social_;
  Weak<RButton> socialButton_;
};
