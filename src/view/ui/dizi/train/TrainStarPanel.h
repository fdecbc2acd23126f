// Aptitude: refining a disciple's growth stars for hero souls or gold. A gold hero is led to the star rise instead.
#pragma once

#include "view/ui/dizi/train/ITrainTab.h"
#include "view/ui/dizi/train/TrainControls.h"

class CBmpNumEasy;

class TrainStarPanel : public ITrainTab {
 public:
  TrainStarPanel();

 private:
  void infoChange() override;
  const DisplayObject& viewToShow() const;
  void showPrice();
  void askForQuote();
  static void refine(int npcID, const TrainPrice& price, int count);

  // One of these five shows at a time.
  Ref<TrainControls> controls_;
  Ref<TextField> leaderNotice_;
  Ref<TextField> topRateNotice_;
  Ref<RSprite> topGoldHero_;
  Ref<RSprite> starRise_;

  Ref<CBmpNumEasy> neededHeroes_;
};
