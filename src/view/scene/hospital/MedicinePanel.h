// The row of six medicines at the foot of the clinic, each with its price in needles. In the quick mode the prices
// shown and kept are three times as high.
#pragma once

#include <functional>
#include <vector>

#include "ui/base/RSprite.h"
#include "view/scene/hospital/AcuRecords.h"

class MovieBigImagesTexiao;
class PBmpButton;

namespace hospital {

class MedicinePanel : public RSprite {
 public:
  static constexpr double kHeight = 140;  // The buttons, and the prices beneath them.

  MedicinePanel() : RSprite(true) {}
  void dispose() override;

  // `onTap` gets the slot, from 0.
  void initPanle(Arg<CBigImages> sheet, std::function<void(int)> onTap);
  // The tutorial's arrow at the first medicine comes from above it, or, where the row stands beside the pay panel's
  // hint, from its left, below the hint.
  void pointTutorial(bool fromLeft);
  void update(const std::vector<AcuMedicine>& medicines);
  // The automatic mode's pick lights its slot for a moment.
  void addEffect(int slot);
  // "add" multiplies the prices by the factor, anything else divides them.
  void changeTxt(const std::string& kind, int factor);

  std::vector<AcuMedicine> medicineDataArr;

 private:
  struct Slot {
    Ref<RSprite> holder;
    Ref<PBmpButton> button;
    Ref<TextField> cost;
  };

  std::vector<Slot> slots_;
  Ref<MovieBigImagesTexiao> highlight_;
};

}  // namespace hospital
