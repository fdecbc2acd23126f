// A cell of the manual choice: the disciple with a check box, or, when the sect refuses him, greyed out with the
// refusal and no box. Select-all ticks the cells of the page shown, and unticking it clears every page.
#pragma once

#include "ui/list/BasicPageRender.h"
#include "view/scene/menpaiJieyi/common/DiscipleCell.h"

class RBmpCheckBox;

class ChoseHeadBox : public BasicPageRender<int> {
 public:
  static constexpr Size kCell{310, 170};

  ChoseHeadBox();

  // The page of the list that holds the cell, from 1.
  int page = 1;
  bool ticked() const { return ticked_; }
  bool refused() const { return refused_; }

 private:
  void render() override;
  void onAllSelect();
  void tick(bool ticked);

  DiscipleCell::Parts parts_;
  Ref<RBmpCheckBox> box_;
  Ref<TextField> refusal_;
  bool ticked_ = false;
  bool refused_ = false;
};
