// The boss page of the roaming-boss window: one boss beside its award cards.
#pragma once

#include "model/story/RoamingBoss.h"
#include "ui/base/RSprite.h"

class WulinLFBossPanel;
class WulinRTAwardPanel;

class WulinBossPkUI : public RSprite {
 public:
  WulinBossPkUI(const Ref<CBigImages>& sheet, Action onBack);

  void show(const Ref<RoamingBoss>& boss);
  // Hides the page, with the cards showing their awards again.
  void close();

 private:
  Ref<WulinRTAwardPanel> awards_;
  Ref<WulinLFBossPanel> detail_;
};
