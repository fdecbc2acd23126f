// A stack of tip pieces that scrolls when its background cuts it down.
#pragma once

#include "ui/tips/TipsElementsContainer.h"

class TipsContainerScalabel : public TipsElementsContainer {
 public:
  TipsContainerScalabel();

  // Shows all of the content.
  void reInitRender();
  void setMaxHeight(double height) { setMaxWidthHeight(shown_.width, height); }
  void setMaxWidthHeight(double width, double height);
  double getCurrentHeight() const { return shown_.height; }
  void resortObjectY(bool autoY = false) override;

 private:
  Size shown_;
};
