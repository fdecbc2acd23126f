// The frame on the left of the forging, wash and transfer tabs: a background, and side tabs for worn and unworn
// equipment. Its owner fills it.
#pragma once

#include "ui/base/RUIComponent.h"

class LfCtrlPanel : public RUIComponent {
 public:
  // Each builds what goes under its side tab into the given, emptied container.
  using Filler = std::function<void(RSprite& view)>;

  // Without `worn` there is only the other tab. The narrow form leaves room for a wider detail beside it.
  LfCtrlPanel(Filler worn, Filler unworn, bool isNarrow);

 private:
  Ref<RSprite> view_;
};
