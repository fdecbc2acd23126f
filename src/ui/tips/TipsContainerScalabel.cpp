#include "ui/tips/TipsContainerScalabel.h"

#include "ui/scroll/PScrollContainer.h"
#include "ui/scroll/PScrollSystemBar.h"
#include "ui/tips/TipsElementsTools.h"

using TipsElementsTools::ELEMENTS_WIDTH;

namespace {

// The bar runs in the background's padding right of the column, clear of both the text and the frame, so that the
// lines keep their whole width beside it.
constexpr double kBarWidth = 5;
constexpr double kWindowWidth = ELEMENTS_WIDTH + kBarWidth + 1;

}  // namespace

TipsContainerScalabel::TipsContainerScalabel()
    : TipsElementsContainer(true),
      content_(make<PScrollContainer>(ELEMENTS_WIDTH, 0)),
      scroll_(add<PScrollSystemBar>(0, 0, kWindowWidth, 0, content_, this)) {
  scroll_->showScrollBar(0, kBarWidth);
}

void TipsContainerScalabel::reInitRender() {
  content_->creatWidthHeight();
  setMaxHeight(content_->height());
}

void TipsContainerScalabel::setMaxHeight(double height) { setMaxWidthHeight(scroll_->maxWidth(), height); }

void TipsContainerScalabel::setMaxWidthHeight(double width, double height) {
  scroll_->setMaxWidthHeight(width, height);
  setClipRect(Rect(0, 0, width, height));  // What is scrolled away must not count for the panel's size.
}

double TipsContainerScalabel::getCurrentHeight() const { return scroll_->maxHeight(); }

void TipsContainerScalabel::resortObjectY(bool autoY) {
  TipsElementsContainer::resortObjectY(autoY);
  reInitRender();
}

void TipsContainerScalabel::attach(const Ref<TipsElements>& element) { content_->addItem(element); }

void TipsContainerScalabel::detach(TipsElements& element) { content_->remove(element); }
