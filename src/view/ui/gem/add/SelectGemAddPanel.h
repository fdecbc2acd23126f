// The strip of the ten gem types with the count owned of each; a tap opens that type's list, whose pick is inlaid.
#pragma once

#include "ui/base/RUIComponent.h"

class SelectGemAddItem;
template <class Box>
class PMoveBoxPanel;

class SelectGemAddPanel : public RUIComponent {
 public:
  SelectGemAddPanel();

  // The count that a cell shows: all levels together, at most 999.
  static int shownCount(int owned) { return owned > 999 ? 999 : owned; }

 private:
  void pick(SelectGemAddItem& cell);

  Ref<PMoveBoxPanel<SelectGemAddItem>> strip_;
  Weak<SelectGemAddItem> picked_;
};
