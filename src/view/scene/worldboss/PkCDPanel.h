// The world boss's revive cool-down after a fight: a clock counting down, and a button that ends it at once for gold.
#pragma once

#include "view/scene/worldboss/ICDPanel.h"

class PkCDPanel : public ICDPanel {
 public:
  static constexpr char SERVICE_PRICE[] = "WorldBossService.alertClear";
  static constexpr char kRememberKey[] = "worldBossfuhu";

  PkCDPanel();

 private:
  void shown(int seconds) override;
  void reviveNow();
};
