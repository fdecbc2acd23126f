// The page of one opened formation: its positions, level, stars and assists, and the button that puts it in use.
#pragma once

#include "view/scene/formation/IFormationPanel.h"

class CImageTextture3D;
class CText3D;
class FormationCircle;
class SFormationBtn;
class StarList;
class SVSimpleScroll3D;

// `show` can be called on a panel that already exists, so everything it displays has to be set
// again from the formation it is handed.
class FormationUsePanel : public IFormationPanel {
 public:
  FormationUsePanel();

  void show(const Ref<OpenFormation>& data) override;

 private:
  struct AssistView {
    Ref<SFormationBtn> button;
    Ref<CText3D> name;
    Ref<CText3D> bonuses;
  };

  void addNameBlock();
  void addLevelBlock();
  void addStarBlock();
  void addAssists();

  void redraw();
  void drawStars();
  void drawLevel();
  void drawAssists();

  void askForCandidates(int position);
  void chooseDisciple();
  void chooseAssist(int slot);
  void study();
  void enable();

  Ref<OpenFormation> formation_;
  // `askForCandidates` is given a position and `chooseDisciple` is not, so the position has to be
  // kept here between the two.
  int tappedPosition_ = 0;

  Ref<FormationCircle> circle_;
  Ref<CSprite3D> column_;
  Ref<CText3D> name_;
  Ref<CImageTextture3D> flag_;
  Ref<CText3D> level_;
  Ref<CText3D> levelBonus_;
  Ref<StarList> stars_;
  Ref<CText3D> starBonus_;
  Ref<CSprite3D> assistSlots_;
  Ref<SVSimpleScroll3D> assistBox_;
  // Indexed from 0, whereas FuzhenChosePanel counts slots from 1: index 0 here is slot 1 there.
  std::array<AssistView, 2> assists_;
  Ref<DisplayObject> enableButton_;
};
