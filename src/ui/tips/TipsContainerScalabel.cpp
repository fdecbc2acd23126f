#include "ui/tips/TipsContainerScalabel.h"

#include "ui/tips/TipsElementsTools.h"

TipsContainerScalabel::TipsContainerScalabel()
    : TipsElementsContainer(true), shown_(TipsElementsTools::ELEMENTS_WIDTH, 0) {}

void TipsContainerScalabel::reInitRender() {
  setMaxHeight(elements().empty() ? 0 : elements().back()->y() + elements().back()->height());
}

void TipsContainerScalabel::setMaxWidthHeight(double width, double height) {
  shown_ = {width, height};
  setClipRect(Rect(0, 0, width, height));
}

void TipsContainerScalabel::resortObjectY(bool autoY) {
  TipsElementsContainer::resortObjectY(autoY);
  reInitRender();
}
