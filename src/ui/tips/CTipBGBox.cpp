/*
 * Leaves the size of the box to its background panel: `setHW` resizes that panel, and the width
 * and height are read back from it, so no second copy has to be kept in step.
 */
#include "ui/tips/CTipBGBox.h"

#include "ui/grid9/PGrid9BasicPanel.h"

CTipBGBox::CTipBGBox(double width, double height) : background_(addChild(makeBackground(width, height))) {}

Ref<PGrid9BasicPanel> CTipBGBox::makeBackground(double width, double height) {
  return make<PGrid9BasicPanel>(width, height, Padding(15), "assets/images/img/img_tips.swf", "img_tips");
}

double CTipBGBox::width() const { return background_->width(); }

double CTipBGBox::height() const { return background_->height(); }

void CTipBGBox::setHW(double width, double height) { background_->update(width, height); }
