/*
 * Walks the display tree and hands a back end what each object draws. `drawChild` derives a
 * placement from the parent's, then `drawPlaced`, `drawMasked` and `drawComposed` deal with clip,
 * mask, filters and layer before `drawContent` lets the object paint and goes on to its children.
 * Painting comes back through `drawPixels` and `fill`, which read `current_`, so that must be set
 * beforehand. `clip_` and the back end's clip change together and are restored after each mask or
 * layer.
 */
#include "platform/render/ScenePainter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/render/Fingerprint.h"
#include "platform/render/PixelEffects.h"
#include "platform/render/Raster.h"
#include "platform/render/SoftwareBackend.h"

namespace {

constexpr double kViewWidth = 1024;  // The width that a field of view spans.
constexpr double kSmallestScale = 1.0 / 64;
constexpr double kLargestScale = 16;
constexpr double kScaleSteps = 4096;  // Scales are rounded, so that turning an object does not seem to resize it.
// How far a raster may be stretched and shrunk while its object moves.
constexpr double kMostStretch = 1.3;
constexpr double kMostShrink = 2.5;
constexpr double kEdgeBias = 1.0 / 256;

// Lives in the object's `rendererData` until `drawComposed` finds the object without filters. The
// filters are a copy, to tell when the object's own have changed.
struct FilterCache {
  std::vector<Filter> filters;
  Raster raster;
};

// Collects the quads of a mask.
class QuadRecorder : public RenderBackend {
 public:
  void setClip(const Rect&) override {}
  void draw(const RenderQuad& quad) override { quads.push_back(quad); }
  void beginMask(std::span<const RenderQuad>) override {}
  void endMask() override {}
  void beginLayer() override {}
  void endLayer(float) override {}

  std::vector<RenderQuad> quads;
};

// The inner transform works first, so the outer factor also scales its offset. Factor 0.5 with
// offset 100, inside factor 0.5 with offset 10, gives factor 0.25 and offset 60.
ColorTransform combined(const ColorTransform& inner, const ColorTransform& outer) {
  return {inner.red * outer.red,
          inner.green * outer.green,
          inner.blue * outer.blue,
          inner.alpha * outer.alpha,
          inner.redOffset * outer.red + outer.redOffset,
          inner.greenOffset * outer.green + outer.greenOffset,
          inner.blueOffset * outer.blue + outer.blueOffset,
          inner.alphaOffset * outer.alpha + outer.alphaOffset};
}

Projection turnOf(const DisplayObject& object, const std::optional<Perspective>& perspective) {
  const Perspective view = perspective.value_or(Perspective{object.position()});
  // A field of 90 degrees puts the eye 512 / tan(45 degrees) = 512 units away. The clamp keeps the
  // tangent above zero and finite.
  const double distance = kViewWidth / 2 / std::tan(toRadians(std::clamp(view.fieldOfView, 1.0, 179.0)) / 2);
  return Projection::turnedAboutY(toRadians(object.rotationY()), object.x(), view.center, distance);
}

double reachOf(const std::vector<Filter>& filters) {
  double reach = 0;
  // The reaches add up because each filter works on what the one before it left.
  for (const Filter& filter : filters) reach += PixelEffects::reach(filter);
  return reach;
}

// The box around all that an object's content and children draw, in its own coordinates.
Rect drawnBounds(const DisplayObject& object) {
  // The object's own filters and clip rectangle are not counted; `drawFiltered` adds the spread
  // itself.
  Rect bounds = object.contentBounds();
  const Sprite* const sprite = object.asSprite();
  if (!sprite) return bounds;
  for (const auto& child : sprite->children()) {
    if (!child->visible() || child->isMask()) continue;
    Rect part = drawnBounds(*child);
    if (part.isEmpty()) continue;
    // The order follows the drawing: the filter spreads, the clip rectangle cuts the result in the
    // child's coordinates, then come the matrix and the turn.
    part = part.inflated(reachOf(child->filters()));
    if (child->clipRect()) part = part.intersected(*child->clipRect());
    part = child->matrix().map(part);
    if (child->rotationY() != 0) part = turnOf(*child, child->perspective()).map(part);
    bounds = bounds.united(part);
  }
  return bounds;
}

// A picture that is shown at its own size, give or take `tolerance` pixels, is put exactly on the pixel grid.
void snapToPixels(RenderQuad& quad, double tolerance) {
  Matrix& m = quad.transform.affine;
  if (!quad.transform.isUpright()) return;
  // Measured over the whole picture: 100 pixels at scale 1.005 miss by 0.5, which passes for a
  // tolerance of 0.75 but not for 0.01.
  if (std::abs(std::abs(m.a) - 1) * quad.source.width <= tolerance &&
      std::abs(std::abs(m.d) - 1) * quad.source.height <= tolerance) {
    // The signs are kept, so a mirrored picture stays mirrored.
    m = {std::copysign(1.0, m.a), 0, 0, std::copysign(1.0, m.d), std::floor(m.tx + 0.5), std::floor(m.ty + 0.5)};
  } else {
    // An edge on the middle of a pixel must go the way that its snapped neighbour went, or a seam opens.
    m.tx += kEdgeBias;
    m.ty += kEdgeBias;
  }
}

// A quad's own coordinates begin at zero, so the rectangle's position moves into the transform.
RenderQuad solidQuad(const Rect& rect, const Projection& transform) {
  return {.source = {0, 0, rect.width, rect.height}, .transform = transform.after(Matrix::translation(rect.x, rect.y))};
}

}  // namespace

ScenePainter::ScenePainter(RenderBackend& backend, const Rect& area) : backend_(backend), clip_(nearestPixels(area)) {
  backend_.setClip(clip_);
}

void ScenePainter::drawChild(const DisplayObject& object, const Placement& parent) {
  if (!object.visible() || object.isMask()) return;
  Placement placement = parent;
  // Within a mask only the shape counts: alpha, colours and blend modes are passed over, and a
  // child with alpha 0 still masks.
  if (!isMask_) {
    if (!(object.alpha() > 0)) return;
    ColorTransform own = object.colorTransform();
    own.alpha *= std::min(object.alpha(), 1.0);
    placement.color = combined(own, parent.color);
    const BlendMode mode = object.blendMode();
    // Normal and Layer leave the inherited mode in force.
    if (mode != BlendMode::Normal && mode != BlendMode::Layer) placement.blendMode = mode;
  }
  // Until `allowStaleRasters` is called, `movedSince_` is the largest number, so no stamp exceeds
  // it.
  placement.moving |= object.placementStamp() > movedSince_;
  if (object.perspective()) placement.perspective = object.perspective();
  // The turn is about a line in the parent's coordinates, so it goes outside the object's own
  // matrix.
  if (object.rotationY() != 0) placement.transform = placement.transform.after(turnOf(object, placement.perspective));
  const Matrix matrix = object.matrix();
  // Turns away matrices that flatten the object or hold infinities or no numbers; the inverse
  // below needs a proper determinant.
  if (!std::isnormal(matrix.determinant())) return;
  placement.transform = placement.transform.after(matrix);
  // The children are placed in this object's coordinates, so the centre they inherit has to be
  // expressed in those too.
  if (placement.perspective) placement.perspective->center = matrix.inverted().map(placement.perspective->center);
  drawPlaced(object, placement);
}

void ScenePainter::drawPlaced(const DisplayObject& object, const Placement& placement) {
  if (const auto& clip = object.clipRect()) {
    if (clip->isEmpty()) return;
    const RenderQuad shape = solidQuad(*clip, placement.transform);
    drawWithin({&shape, 1}, [&] { drawMasked(object, placement); });
  } else {
    drawMasked(object, placement);
  }
}

void ScenePainter::drawBuffer(const BitmapData& pixels, const Placement& placement) {
  current_ = &placement;
  drawPixels(pixels, pixels.rect(), pixels.rect());
}

std::vector<RenderQuad> ScenePainter::shapeOf(const DisplayObject& mask, const Projection& transform, bool moving) {
  QuadRecorder recorder;
  ScenePainter painter(recorder, clip_);
  painter.isMask_ = true;
  painter.movedSince_ = movedSince_;
  // Goes straight to the content, because `drawChild` skips masks. The mask's own visibility, clip
  // rectangle and filters therefore play no part.
  painter.drawContent(mask, {.transform = transform, .moving = moving || mask.placementStamp() > movedSince_});
  // Passed on, or a mask drawn from a stale raster would not bring the further frame that sharpens
  // it.
  usedStaleRasters_ |= painter.usedStaleRasters_;
  return std::move(recorder.quads);
}

// Nearly every mask is one upright rectangle, which needs only a clip.
template <class Draw>
void ScenePainter::drawWithin(std::span<const RenderQuad> shape, Draw draw) {
  Rect box;
  for (const RenderQuad& quad : shape) box = box.united(quad.transform.map(quad.extent()));
  const bool isRectangle = shape.size() == 1 && !shape[0].pixels && shape[0].transform.isUpright();
  // A rectangle from 10.6 to 20.4 clips to 11 to 20. Other shapes get 10 to 21, so that partly
  // covered edge pixels are kept. An empty shape leaves an empty box, and nothing is drawn.
  const Rect inner = clip_.intersected(isRectangle ? nearestPixels(box) : enclosingPixels(box));
  if (inner.isEmpty()) return;
  // The clip is narrowed before `beginMask` and restored after `endMask`, since a back end may
  // size its sheets by it.
  const Rect outer = std::exchange(clip_, inner);
  backend_.setClip(clip_);
  if (!isRectangle) backend_.beginMask(shape);
  draw();
  if (!isRectangle) backend_.endMask();
  clip_ = outer;
  backend_.setClip(clip_);
}

void ScenePainter::drawMasked(const DisplayObject& object, const Placement& placement) {
  // Inside a mask, nested masks, filters and layers are left out.
  if (isMask_) {
    drawContent(object, placement);
  } else if (const DisplayObject* mask = object.mask()) {
    drawWithin(shapeOf(*mask, placement.transform.after(object.maskMatrix()), placement.moving),
               [&] { drawComposed(object, placement); });
  } else {
    drawComposed(object, placement);
  }
}

void ScenePainter::drawComposed(const DisplayObject& object, const Placement& placement) {
  if (!object.filters().empty()) {
    drawFiltered(object, placement);
    return;
  }
  if (object.rendererData) object.rendererData.reset();
  if (object.blendMode() != BlendMode::Layer) {
    drawContent(object, placement);
    return;
  }
  // The layer's target holds only what the object draws, not the whole frame.
  const Rect area = clip_.intersected(enclosingPixels(placement.transform.map(drawnBounds(object))));
  if (area.isEmpty()) return;
  const Rect outer = std::exchange(clip_, area);
  backend_.setClip(clip_);
  Placement apart = placement;
  // The alpha is taken off the content and applied once to the finished layer. Two overlapping
  // children at 0.5 would otherwise show through each other.
  apart.color.alpha = 1;
  backend_.beginLayer();
  drawContent(object, apart);
  backend_.endLayer(std::clamp(placement.color.alpha, 0.f, 1.f));
  clip_ = outer;
  backend_.setClip(clip_);
}

void ScenePainter::drawFiltered(const DisplayObject& object, const Placement& placement) {
  if (!object.rendererData) object.rendererData = std::make_shared<FilterCache>();
  FilterCache& cache = *static_cast<FilterCache*>(object.rendererData.get());
  const uint64_t version = contentFingerprint(object);
  // Must come before `serves` and `renew`, which both ask this canvas for its scale.
  current_ = &placement;
  if (cache.filters != object.filters() || !cache.raster.serves(*this, version)) {
    const Rect content = drawnBounds(object);
    // Empty content stays empty; inflating it would give it an area to rasterise.
    const Rect bounds = content.isEmpty() ? Rect() : content.inflated(reachOf(object.filters()) + 1);
    // Out of sight, the old cache is left as it is. Its filters or version still differ, so the
    // check above fails again once the object comes into view.
    if (!placement.transform.map(bounds).intersects(clip_)) return;
    // Stored before `renew`, whose callback applies the cached filters.
    cache.filters = object.filters();
    cache.raster.renew(*this, version, bounds, [&](BitmapData& pixels, const Matrix& toPixels) {
      QImage& image = pixels.editImage();
      {
        // The inner block ends the back end's painter before the filters edit the same image.
        SoftwareBackend backend(image);
        // The placement has only a transform: inherited colours and blend mode stay out of the
        // raster and are applied when it is drawn, so a fade need not remake it.
        ScenePainter(backend, pixels.rect()).drawContent(object, {.transform = toPixels});
      }
      for (const Filter& filter : cache.filters) PixelEffects::apply(image, filter, toPixels.a);
    });
  }
  cache.raster.paint(*this);
}

void ScenePainter::drawContent(const DisplayObject& object, const Placement& placement) {
  current_ = &placement;
  // The object paints first, which puts it below its children. It also has to, because each child
  // drawn leaves `current_` at a placement of its own.
  object.paint(*this);
  if (const Sprite* sprite = object.asSprite()) {
    for (const auto& child : sprite->children()) drawChild(*child, placement);
  }
}

double ScenePainter::scale() const {
  const Matrix& m = current_->transform.affine;
  // An object that turns about the vertical axis keeps its vertical scale.
  const double across = current_->transform.isFlat() ? m.a * m.a + m.b * m.b : 0;
  // The lengths of the two mapped axes, so a plain rotation changes nothing: a = 0 and b = 2 give
  // 2, as a = 2 and b = 0 do.
  const double largest = std::sqrt(std::max(across, m.c * m.c + m.d * m.d));
  // Written this way round so that a scale that is not a number also ends here.
  if (!(largest > kSmallestScale)) return kSmallestScale;
  return std::round(std::min(largest, kLargestScale) * kScaleSteps) / kScaleSteps;
}

bool ScenePainter::accepts(double rasterScale) {
  // A raster made at scale 2 serves a moving object from 0.8 to 2.6. A still one needs exactly the
  // same scale, which the rounding in `scale` makes attainable.
  const double stretch = scale() / rasterScale;
  if (stretch == 1) return true;
  const bool willDo = current_->moving && stretch <= kMostStretch && stretch >= 1 / kMostShrink;
  usedStaleRasters_ |= willDo;
  return willDo;
}

void ScenePainter::drawPixels(const BitmapData& pixels, const Rect& source, const Rect& target, QuadStyle style) {
  if (pixels.isDisposed() || source.isEmpty() || target.isEmpty()) return;
  // The turned form is a quarter turn anticlockwise: the source's top left corner lands at the
  // target's bottom left, and its top edge runs upwards from there.
  const Matrix toTarget =
      style.turned
          ? Matrix{0, -target.height / source.width, target.width / source.height, 0, target.x, target.bottom()}
          : Matrix{target.width / source.width, 0, 0, target.height / source.height, target.x, target.y};
  RenderQuad quad{&pixels, source, current_->transform.after(toTarget)};
  // Rasters may be off by part of a pixel, as their size was rounded up to whole ones; other
  // pictures must fit almost exactly.
  snapToPixels(quad, style.snap ? 0.75 : 0.01);
  submit(quad, style.tint, 1);
}

void ScenePainter::fill(const Rect& target, uint32_t color, double alpha) {
  if (target.isEmpty()) return;
  RenderQuad quad = solidQuad(target, current_->transform);
  // Rounded here, so that the back ends agree on the edges.
  if (quad.transform.isUpright()) quad = solidQuad(nearestPixels(quad.transform.map(quad.extent())), {});
  submit(quad, color, isMask_ ? 1 : std::min(alpha, 1.0));
}

void ScenePainter::submit(RenderQuad& quad, uint32_t tint, float alpha) {
  // Quads without any opacity or wholly outside the clip never reach the back end, nor a mask's
  // recorder.
  if (!(alpha > 0) || !quad.transform.map(quad.extent()).intersects(clip_)) return;
  ColorTransform own = ColorTransform::tint(tint);
  own.alpha = alpha;
  // The tint works first, then the inherited colours.
  quad.color = combined(own, current_->color);
  quad.blendMode = current_->blendMode;
  backend_.draw(quad);
}
