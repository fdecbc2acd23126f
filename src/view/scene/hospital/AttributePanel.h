// The list of the six acupoints at the right of the clinic, with their attributes and level bars. Selecting a row
// selects the same acupoint on the wheel.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"
#include "view/scene/hospital/AcuRecords.h"

class SVSimpleScroll;

namespace hospital {

class AttributeItem;

class AttributePanel : public RSprite {
 public:
  AttributePanel() : RSprite(true) {}
  void dispose() override;

  void initPanel(Arg<CBigImages> sheet);
  void updataItemHandler(const std::vector<AcuEffect>& effects);
  // From 1; scrolls the row into view.
  void selectItem(int index);

  double width() const override;
  double height() const override;

 private:
  void choose(const Ref<AttributeItem>& row);

  Ref<CBigImages> sheet_;
  Ref<RSprite> rows_;
  Ref<SVSimpleScroll> scroll_;
  std::vector<Ref<AttributeItem>> items_;
};

}  // namespace hospital
