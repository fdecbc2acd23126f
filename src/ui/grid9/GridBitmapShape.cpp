/*
 * Shows shared pixels for its whole-number size instead of stretching its own, so shapes alike in
 * picture, size and padding can use one bitmap.
 */
#include "ui/grid9/GridBitmapShape.h"

#include "platform/data/Numbers.h"

GridBitmapShape::GridBitmapShape(Ref<BitmapData> picture, Size size, const Padding& padding)
    : gridBitmapData(std::move(picture), padding) {
  draw(size.width, size.height);
}

void GridBitmapShape::dispose() {
  gridBitmapData = {};
  Bitmap::dispose();
}

void GridBitmapShape::draw(double width, double height) {
  setBitmapData(gridBitmapData.shown(toInt(width), toInt(height)));
}
