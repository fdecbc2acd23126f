/*
 * Shows the strip when a text is added and hides it when the ticker reports that its texts have
 * left.
 */
#include "ui/ticker/ScrollMsgBar.h"

#include "ui/loaders/PSwfBitmap.h"
#include "ui/ticker/ScrollTextMovie.h"

ScrollMsgBar::ScrollMsgBar() {
  setVisible(false);
  addImage({}, "assets/images/img/bg_scroll_txt.png")->setAlpha(0.8);
  ticker_ = add<ScrollTextMovie>();
  listen(ticker_, Events::kComplete, [this] { setVisible(false); });
}

void ScrollMsgBar::addText(std::string html) {
  // The ticker ignores an empty text, so no completion would come to hide the strip again.
  if (html.empty()) return;
  setVisible(true);
  ticker_->addText(std::move(html));
}
