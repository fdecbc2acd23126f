/*
 * Holds at most one indicator and, whenever the content moves, sets it against the window's far
 * edge and hands it the track, share and position.
 */
#include "ui/scroll/PScrollSystemBar.h"

#include "ui/scroll/PScrollBar.h"

void PScrollSystemBar::showScrollBar(double length, double width, uint32_t color, double barAlpha, Axis axis) {
  if (bar_) return;
  bar_ = add<PScrollBar>(axis, width, color, barAlpha);
  track_ = length;
  windowOfTrack_ = {maxWidth(), maxHeight()};
}

void PScrollSystemBar::hideScrollBar() {
  if (bar_) std::exchange(bar_, nullptr)->discard();
}

void PScrollSystemBar::moved() {
  if (!bar_) return;
  const Axis axis = bar_->axis();
  const Size window(maxWidth(), maxHeight());
  const double shown = axis.of(window);
  // The length given to `showScrollBar` holds until the window's size changes; then the window's
  // own length replaces it.
  if (std::exchange(windowOfTrack_, window) != window) track_ = shown;
  const double content = axis.lengthOf(*getDisplay());
  bar_->setPosition(axis.point(0, axis.across(window) - bar_->barWidth()));
  bar_->show(track_, content > 0 ? shown / content : 1,
             content == shown ? 0 : axis.of(getDisplay()->position()) / (shown - content));
}
