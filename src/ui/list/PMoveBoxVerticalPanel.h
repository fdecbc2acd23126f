// The vertical twin of PMoveBoxPanel.
#pragma once

#include "ui/list/PMoveBoxPanel.h"

template <class Box>
class PMoveBoxVerticalPanel : public PMoveBoxPanel<Box> {
 public:
  // `isAutoCenter` centres a strip that is shorter than the window.
  explicit PMoveBoxVerticalPanel(const SlidingLayout& layout, bool isAutoCenter = false)
      : PMoveBoxVerticalPanel(layout, isAutoCenter, [] { return make<Box>(); }) {}
  PMoveBoxVerticalPanel(const SlidingLayout& layout, bool isAutoCenter, typename PMoveBoxPanel<Box>::Factory makeBox)
      : PMoveBoxPanel<Box>(Axis::vertical(), layout, isAutoCenter, std::move(makeBox)) {}
};
