/*
 * Fills its box with one colour; the setters compare the old value with the new and report
 * contentChanged only when they differ.
 */
#include "platform/texture/Quad.h"

#include <utility>

#include "platform/display/Canvas.h"

Quad::Quad(double width, double height, uint32_t color) : box_(width, height), color_(color) { contentChanged(); }

void Quad::setColor(uint32_t color) {
  if (std::exchange(color_, color) != color) contentChanged();
}

void Quad::paint(Canvas& canvas) const { canvas.fill(contentBounds(), color_, 1); }

void Quad::setBox(Size box) {
  if (std::exchange(box_, box) != box) contentChanged();
}
