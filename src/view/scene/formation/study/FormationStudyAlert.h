// The dialog in which disciples are given up to raise a formation's level. It opens once its sheet has loaded.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/formation/model/DiziData.h"
#include "view/scene/formation/model/OpenFormation.h"

class PAlertPanel;
class StudyLevelItem;

class FormationStudyAlert : public RSprite {
 public:
  // `onStudied` runs each time the record has taken the server's answer.
  FormationStudyAlert(Ref<OpenFormation> formation, DiziDataList disciples, Action onStudied);

 private:
  void build();
  void addLevelView();
  void fillGrid();
  void showLevel();
  void showProgress();
  void tick(const Ref<DiziData>& disciple, bool ticked);
  void askToStudy();
  void study();
  void showOutcome(const std::vector<int>& givenUp);

  const Ref<OpenFormation> formation_;
  const Action onStudied_;
  DiziDataList disciples_;
  DiziDataList ticked_;  // In the order of ticking.
  int needExp_ = 0;

  Ref<CBigImages> sheet_;
  Weak<PAlertPanel> dialog_;
  Ref<StudyLevelItem> currentBox_;
  Ref<StudyLevelItem> nextBox_;
  Ref<DisplayObject> topMark_;
  Ref<DisplayObject> barFill_;
  Ref<TextField> barText_;
  Ref<RSprite> gridHolder_;
};
