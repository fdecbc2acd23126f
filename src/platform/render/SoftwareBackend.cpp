/*
 * Paints quads with a QPainter on the target image or, inside masks and layers, on a stack of
 * sheets as large as the clip. Quads and clips arrive in the target's pixels, and `origin()` is
 * taken off to reach the current sheet's. `push` and `pop` restart the painter on the new top, so
 * begin and end calls must nest.
 */
#include "platform/render/SoftwareBackend.h"

#include "platform/display/BitmapData.h"
#include "platform/render/PixelEffects.h"
#include "platform/render/QtGeometry.h"

namespace {

QPainter::CompositionMode compositionOf(BlendMode mode) {
  switch (mode) {
    case BlendMode::None: return QPainter::CompositionMode_Source;
    case BlendMode::Add: return QPainter::CompositionMode_Plus;
    case BlendMode::Screen: return QPainter::CompositionMode_Screen;
    case BlendMode::Multiply: return QPainter::CompositionMode_Multiply;
    case BlendMode::Erase: return QPainter::CompositionMode_DestinationOut;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

// True if nothing but alpha differs from the neutral transform, so that the painter's opacity can
// do the work.
bool onlyFades(const ColorTransform& color) { return onlyDims(color) && color == ColorTransform{.alpha = color.alpha}; }

// Takes turns by 90 or 270 degrees, mirrored or not, but no unturned transform. The margin absorbs
// rounding from sines and matrix products.
bool isWholePixelQuarterTurn(const QTransform& t) {
  const auto is = [](double value, double wanted) { return std::abs(value - wanted) < 1e-6; };
  return t.isAffine() && is(t.m11(), 0) && is(t.m22(), 0) && is(std::abs(t.m12()), 1) && is(std::abs(t.m21()), 1) &&
         is(t.dx(), std::round(t.dx())) && is(t.dy(), std::round(t.dy()));
}

}  // namespace

SoftwareBackend::SoftwareBackend(QImage& target) : target_(target), clip_(target.rect()) { resumePainting(); }

void SoftwareBackend::setClip(const Rect& clip) {
  clip_ = toQRect(clip);
  // A clip rectangle is read through the current transform, so the last quad's must go first.
  painter_.resetTransform();
  painter_.setClipRect(clip_.translated(-origin()));
}

void SoftwareBackend::draw(const RenderQuad& quad) {
  // The shift stands last in the product, so it applies after the quad's own transform and
  // perspective.
  painter_.setTransform(toQTransform(quad.transform) * QTransform::fromTranslate(-origin().x(), -origin().y()));
  painter_.setCompositionMode(compositionOf(quad.blendMode));
  painter_.setOpacity(1);
  const QRectF extent = toQRectF(quad.extent());
  if (!quad.pixels) {
    painter_.fillRect(extent, QColor::fromRgba(PixelEffects::transformed(0xFFFFFFFF, quad.color)));
    return;
  }
  // A shallow copy, unless the buffer is being drawn into itself.
  QImage image = quad.pixels->image();
  QRectF source = toQRectF(quad.source);
  if (onlyFades(quad.color) && quad.blendMode == BlendMode::Normal) {
    painter_.setOpacity(quad.color.alpha);
  } else if (quad.color != ColorTransform()) {
    // Only the part in use is copied and recoloured, which leaves the bitmap itself unchanged. The
    // source then moves along: one at (100, 40) begins at (0, 0) in the copy.
    const QRect part = source.toAlignedRect();
    image = image.copy(part).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    source.translate(-part.topLeft());
    PixelEffects::transform(image, quad.color);
  }
  // Smoothing would bleed a little of each neighbour into pixels that land exactly on pixels.
  const bool exact = extent.size() == source.size() && isWholePixelQuarterTurn(painter_.transform());
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, !exact);
  painter_.drawImage(extent, image, source);
}

// Masked drawing goes onto a copy of the backdrop, so that blend modes work as they do outside a mask.
void SoftwareBackend::beginMask(std::span<const RenderQuad> shape) {
  push(clearSheet());
  for (const RenderQuad& quad : shape) draw(quad);
  QImage coverage = pop().image;
  // The copy is taken before the new sheet goes on top, while `surface()` is still the backdrop.
  push(surface().copy(clip_.translated(-origin())));
  sheets_.back().coverage = std::move(coverage);
}

void SoftwareBackend::endMask() {
  const Sheet masked = pop();
  // `pop` has started the painter on this surface again; it must let go before the pixels are
  // written directly.
  painter_.end();
  // A sheet at (120, 80) over one at (100, 50) is mixed in at (20, 30).
  PixelEffects::mixInto(surface(), masked.origin - origin(), masked.image, masked.coverage);
  resumePainting();
}

void SoftwareBackend::beginLayer() { push(clearSheet()); }

void SoftwareBackend::endLayer(float alpha) {
  const Sheet layer = pop();
  // The restarted painter has no transform and the normal composition mode, so only the opacity
  // needs setting.
  painter_.setOpacity(alpha);
  painter_.drawImage(layer.origin - origin(), layer.image);
}

void SoftwareBackend::push(QImage image) {
  painter_.end();
  // The corner is stored because the clip may change while the sheet is in use.
  sheets_.push_back({std::move(image), clip_.topLeft()});
  resumePainting();
}

SoftwareBackend::Sheet SoftwareBackend::pop() {
  painter_.end();
  Sheet top = std::move(sheets_.back());
  sheets_.pop_back();
  resumePainting();
  return top;
}

void SoftwareBackend::resumePainting() {
  painter_.begin(&surface());
  painter_.setRenderHint(QPainter::SmoothPixmapTransform);
  // `begin` resets the painter's state, so the clip has to be set again.
  painter_.setClipRect(clip_.translated(-origin()));
}

QImage SoftwareBackend::clearSheet() const {
  QImage image(clip_.size(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds arbitrary pixels until it is filled.
  image.fill(0);
  return image;
}
