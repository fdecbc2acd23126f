// Mind-state: raising it for martial spirit or gold, up to what the disciple's quality allows.
#pragma once

#include "view/ui/dizi/train/ITrainTab.h"
#include "view/ui/dizi/train/TrainControls.h"

class TrainXinjingPanel : public ITrainTab {
 public:
  TrainXinjingPanel();

 private:
  void infoChange() override;
  void showPrice();
  void askForQuote();
  static void upgrade(int npcID, int costType, int count);

  Ref<TrainControls> controls_;
  Ref<TextField> topLevelNotice_;
};
