// One acupoint in the attribute list: its picture, the bonuses of its attributes and its level bar.
#pragma once

#include <optional>
#include <vector>

#include "ui/base/RSprite.h"
#include "view/scene/hospital/AcuRecords.h"

class GridBitmapShape;

namespace hospital {

class IconPanel;
class ProgressPanel;

class AttributeItem : public RSprite {
 public:
  static constexpr double kHeight = 115;

  AttributeItem() : RSprite(true) {}

  // `place` counts from 1.
  void initPanel(Arg<CBigImages> sheet, int place);
  void updateData(const AcuEffect& entry);
  void select(bool on);

  int node = 0;
  int id = 0;  // The acupoint's index, from 1.

 private:
  Ref<CBigImages> sheet_;
  Ref<GridBitmapShape> selected_;
  Ref<GridBitmapShape> unselected_;
  Ref<Bitmap> picture_;
  Ref<ProgressPanel> bar_;
  std::vector<Ref<IconPanel>> icons_;
  std::vector<Ref<TextField>> bonuses_;
  std::optional<AcuEffect> last_;
};

}  // namespace hospital
