// Level training: the player buys uses of one of the plans that the server offers for the disciple.
#pragma once

#include "view/ui/dizi/train/ITrainTab.h"
#include "view/ui/dizi/train/TrainControls.h"

struct InfoTrainLevel {
  explicit InfoTrainLevel(const Value& entry);

  int id = 0;
  TrainPrice price;
};

class TrainLevelPanel : public ITrainTab {
 public:
  TrainLevelPanel();

 private:
  void infoChange() override;
  void takePlans(const Value& entries);
  // Null while the tab has none.
  const InfoTrainLevel* planInUse() const;
  void showPrice();
  void askForQuote();
  static void train(int npcID, int planID, int count);

  std::vector<InfoTrainLevel> plans_;
  int plansOwner_ = 0;  // The disciple whose plans were last asked for.
  Ref<TrainControls> controls_;
  Ref<TextField> leaderNotice_;
};
