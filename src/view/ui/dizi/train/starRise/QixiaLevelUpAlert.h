// The dialog in which the gold hero shown gains a star by taking in other gold heroes.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/dizi/train/starRise/QixiaListController.h"

class PAlertPanel;

class QixiaLevelUpAlert : public RSprite {
 public:
  // It opens once its sheet has loaded.
  static void show();

  QixiaLevelUpAlert();

 private:
  void open();
  void showOffer();
  void showList(std::vector<Ref<InfoDiziNpc>> heroes);
  void showNoHero();

  Ref<QixiaListController> controller_;
  Ref<CBigImages> sheet_;
  Weak<PAlertPanel> dialog_;
};
