// Filters and colour changes, pixel by pixel. All images are premultiplied, 32 bits a pixel.
#pragma once

#include <QImage>

#include "platform/display/Color.h"

namespace PixelEffects {

// How far a filter spreads beyond the picture, in the picture's units.
double reach(const Filter& filter);
// `scale` is the image's pixels per unit.
void apply(QImage& image, const Filter& filter, double scale);

uint32_t transformed(uint32_t argb, const ColorTransform& color);
// Clear pixels stay clear.
void transform(QImage& image, const ColorTransform& color);

// Replaces the target's pixels from `at` on by the picture's, as far as the coverage is opaque.
void mixInto(QImage& target, QPoint at, const QImage& picture, const QImage& coverage);

}  // namespace PixelEffects
