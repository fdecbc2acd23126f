// The disciple row of the inlay tab: one box for each disciple of the line-up, one for the others, one for the bag.
#pragma once

#include <vector>

#include "ui/base/RUIComponent.h"

class NpcSelectBox;

class SelectNpcPanel : public RUIComponent {
 public:
  static constexpr double kPitch = 177;

  // Chooses the first disciple of the line-up, or the bag when there is none.
  SelectNpcPanel();

 private:
  void highlight();

  std::vector<Ref<NpcSelectBox>> boxes_;
};
