// Conversions from the project's geometry and colours to Qt's. Only for code that already sees Qt's headers.
#pragma once

#include <QColor>
#include <QRectF>
#include <QTransform>
#include <algorithm>

#include "platform/render/Projection.h"

inline QPointF toQPointF(Point p) { return {p.x, p.y}; }
inline QRectF toQRectF(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
inline Rect fromQRectF(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }
inline QRect toQRect(const Rect& r) { return toQRectF(nearestPixels(r)).toRect(); }

inline QTransform toQTransform(const Projection& p) {
  return {p.affine.a, p.affine.b, p.wx, p.affine.c, p.affine.d, p.wy, p.affine.tx, p.affine.ty, p.w};
}

inline QColor toQColor(uint32_t color, double alpha) {
  return QColor::fromRgba((color & 0xFFFFFF) | static_cast<uint32_t>(alpha > 0 ? std::min(alpha, 1.0) * 255 + 0.5 : 0)
                                                   << 24);
}
