// A stack of tip pieces that scrolls when its background cuts it down.
#pragma once

#include "ui/tips/TipsElementsContainer.h"

class PScrollContainer;
class PScrollSystemBar;

class TipsContainerScalabel : public TipsElementsContainer {
 public:
  TipsContainerScalabel();

  // Shows all of the content.
  void reInitRender();
  void setMaxHeight(double height);
  void setMaxWidthHeight(double width, double height);
  double getCurrentHeight() const;
  void resortObjectY(bool autoY = false) override;

 private:
  void attach(const Ref<TipsElements>& element) override;
  void detach(TipsElements& element) override;

  Ref<PScrollContainer> content_;
  Ref<PScrollSystemBar> scroll_;
};
