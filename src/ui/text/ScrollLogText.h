// A read-only log of html lines in a fixed window: the player drags it up and down, and code appends lines and
// scrolls to the last one.
//
//   log_ = addAt<ScrollLogText>({500, 90}, Size{400, 370}, LabelStyle{.color = 0x530E06, .size = 24});
//   log_->appendLine(line);
//   log_->scrollToEnd();
#pragma once

#include <string>

#include "ui/scroll/RVScrollBar.h"
#include "ui/text/RTextField.h"

class Shape;

class ScrollLogText : public RVScrollBar {
 public:
  ScrollLogText(Size window, LabelStyle style, std::string firstLine = {});

  // The line goes under the others; it wraps at the window's width.
  void appendLine(const std::string& html);
  // Shows the last line at the window's bottom edge, or the top when all fits.
  void scrollToEnd();
  const Ref<TextField>& field() const { return field_; }

 private:
  const Size window_;
  Ref<Shape> pad_;
  Ref<TextField> field_;
  std::string html_;
};
