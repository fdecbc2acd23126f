/*
 * Hands sizing, hit testing, painting and disposal of a display object on to the one drawing it
 * holds, whose edits also raise the stamp of the content.
 */
#include "platform/display/Shape.h"

#include <algorithm>

Shape::Shape(const Rect& rect, uint32_t color, double alpha) { graphics_.fillRect(rect, color, alpha); }

void Shape::dispose() {
  graphics_.clear();
  DisplayObject::dispose();
}

Rect Shape::contentBounds() const { return graphics_.bounds(); }

bool Shape::contentContains(Point local) const { return graphics_.contains(local); }

void Shape::paint(Canvas& canvas) const { graphics_.paint(canvas); }

uint64_t Shape::contentStamp() const { return std::max(DisplayObject::contentStamp(), graphics_.stamp()); }
