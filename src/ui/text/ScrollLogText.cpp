/*
 * Keeps the whole log as one html string in a single wrapped field. Each append sets that text
 * anew, and scrolling moves the display that holds the field.
 */
#include "ui/text/ScrollLogText.h"

#include <algorithm>

#include "platform/display/Shape.h"
#include "platform/tween/Tween.h"

ScrollLogText::ScrollLogText(Size window, LabelStyle style, std::string firstLine)
    : RVScrollBar(0, 0, window.width, window.height, make<Sprite>()), window_(window), html_(std::move(firstLine)) {
  // Catches presses below a short text, so that the whole window drags.
  pad_ = getDisplay()->add<Shape>(Rect(0, 0, window.width, window.height), 0, 0);
  style.width = window.width;
  style.wrap = true;
  field_ = getDisplay()->addChild(RTextField::label({}, html_, style));
}

void ScrollLogText::appendLine(const std::string& html) {
  html_ += html_.empty() ? html : "<br/>" + html;
  field_->setHtml(html_);
  pad_->setHeight(std::max(window_.height, field_->height()));
}

void ScrollLogText::scrollToEnd() {
  // A tween still moving the display would carry it off the position set next.
  Tween::kill(getDisplay());
  // In a window 370 high, a field of 500 puts the display at -130; one of 200 would give 170,
  // which is capped to 0.
  getDisplay()->setY(std::min(window_.height - field_->height(), 0.0));
}
