// The middle of the training tab: the disciple's figure and plate, his mind-state and stars, and the progress bar.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/dizi/data/DiziEvents.h"

class DiziPlate;
class DiziTexiaoMovie;
class ProgressBarRed;
class QualifiedStarLevel;
struct InfoDiziNpc;

class DiziTrainMidPanel : public RSprite {
 public:
  DiziTrainMidPanel();

 private:
  void addFacts();
  void showDizi(Ref<InfoDiziNpc> disciple);
  void showFormation();
  void showMindState();
  void showProgress(DiziEvents::TrainType type);

  Ref<InfoDiziNpc> disciple_;
  Ref<DiziTexiaoMovie> figure_;
  Ref<DisplayObject> heroMask_;
  Ref<DiziPlate> plate_;
  Ref<ProgressBarRed> bar_;
  Ref<TextField> mindState_;
  Ref<TextField> nextMindState_;
  Ref<QualifiedStarLevel> stars_;
  Ref<DisplayObject> formationButton_;
};
