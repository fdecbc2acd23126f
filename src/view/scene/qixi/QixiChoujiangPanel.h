// The lovers' festival's draw dialog: the draws the player can still pay for, the price of one request, one draw or
// ten, and the chosen pair's ring of up to twelve awards around the start button.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class CBmpNumEasy;
class PBmpButton;
class RBmpCheckBox;

namespace qixi {
class QixiItemPanel;
}

class QixiChoujiangPanel : public RSprite {
 public:
  static constexpr int kWidth = 760, kHeight = 560;

  // Builds the content for the chosen pair and shows it in its dialog.
  static void open();

  QixiChoujiangPanel();
  void dispose() override;

 private:
  void showCost();

  int group_ = 0;
  int price_ = 0;
  Ref<CBmpNumEasy> left_;
  Ref<TextField> cost_;
  Ref<RBmpCheckBox> ten_;
  Ref<qixi::QixiItemPanel> ring_;
};

namespace qixi {

// The steps of the light that runs round the ring for one draw: twice round all the cells, then on to the drawn one;
// the cell lit at each step is the step modulo the cells, and the waits grow from 40 ms by 5 ms to 150 ms.
struct LightRun {
  static constexpr int kCells = 12, kLaps = 2;
  static constexpr int kFirstInterval = 40, kIntervalStep = 5, kLongestInterval = 150;

  // The step on which the light stops on `cell` of a ring of `cells`.
  static int target(int cell, int cells = kCells) { return kLaps * cells + cell; }
  // The waits between all the steps up to `target`, in milliseconds.
  static std::vector<int> waits(int target);
};

}  // namespace qixi
