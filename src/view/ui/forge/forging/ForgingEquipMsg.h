// The detail on the right of the forging tab: the current piece's stats, grade and progress, the price, and the
// buttons.
#pragma once

#include "model/item/InfoForgeMatter.h"
#include "ui/base/RUIComponent.h"

class ForgingPanel;
class RButton;
class ProgressBarRed;
class RUserAssetsTF;

class ForgingEquipMsg : public RUIComponent {
 public:
  explicit ForgingEquipMsg(ForgingPanel& tab);

 private:
  void buildButtons(ForgingPanel& tab);
  void redraw(bool gradeRose = false);
  void drawStats(const MatterTb& matter, const MatterRefineTb& step);
  void drawProgress(const InfoForgeMatter& item);
  void onItemChanged(const Ref<InfoForgeMatter>& item);

  Ref<RSprite> content_;
  Ref<ProgressBarRed> progress_;
  Ref<RUserAssetsTF> cost_;
  Ref<RButton> forge_;
  Ref<RButton> continuous_;
  Ref<RButton> return_;
  Ref<RButton> sell_;
  int shownGrade_ = 0;
};
