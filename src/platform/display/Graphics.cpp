/*
 * Records drawing commands as a list of figures, then measures, hit-tests and paints from that
 * list. Lines and curves extend an outline from a cursor, closed shapes are added whole, and
 * starting or ending a fill begins a new figure. When painting, drawings made of plain rectangles
 * go straight to the canvas; others are rendered into a raster that is kept until the stamp or the
 * canvas calls for a new one. Adding a piece drops the cached bounds and renews the stamp, so
 * changes to the outlines must go through extend().
 */
#include "platform/display/Graphics.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <optional>

#include "platform/display/BitmapData.h"
#include "platform/display/Canvas.h"
#include "platform/render/QtGeometry.h"
#include "platform/render/Raster.h"

namespace {

// Gradients and bitmaps are not solid, since no single colour stands for them. A clear fill paints
// nothing but still takes hits and still shapes a mask.
struct Fill {
  bool isSolid() const { return !pixels && brush.style() == Qt::SolidPattern; }
  bool isClear() const { return isSolid() && brush.color().alpha() == 0; }

  QBrush brush;
  Ref<BitmapData> pixels;
  Matrix pixelTransform;
  bool repeat = true;
};

struct Stroke {
  QPen pen;
  QPainterPath path;
};

// One fill, or none, with the lines that were drawn along with it.
struct Figure {
  std::optional<Fill> fill;
  // Gathers pieces even when there is no fill, so bounds() covers them. Paths keep Qt's odd-even
  // rule: a second rectangle drawn inside the first under one fill cuts a hole.
  QPainterPath outline;
  int pieces = 0;
  std::optional<Rect> rectangle;  // When that is all of the outline.
  std::vector<Stroke> strokes;
};

QBrush gradientBrush(QGradient gradient, const std::vector<GradientStop>& stops) {
  constexpr double kHardEdge = 1e-6;  // Two stops at one place would replace each other.
  double previous = -1;
  for (const GradientStop& stop : stops) {
    // Positions are forced to rise: stops at 0.5 and 0.5 go to 0.5 and 0.500001, and a stop at 0.3
    // after them is pushed up to 0.500002.
    previous = std::clamp(std::max(stop.at, previous + kHardEdge), 0.0, 1.0);
    gradient.setColorAt(previous, toQColor(stop.color, stop.alpha));
  }
  gradient.setInterpolationMode(QGradient::ComponentInterpolation);
  return gradient;
}

void paintFill(QPainter& painter, const Fill& fill, const QPainterPath& outline) {
  if (!fill.pixels) {
    painter.fillPath(outline, fill.brush);
    return;
  }
  const QImage& image = fill.pixels->image();
  if (image.isNull()) return;
  const QTransform transform = toQTransform(fill.pixelTransform);
  if (fill.repeat) {
    QBrush brush(image);
    brush.setTransform(transform);
    painter.fillPath(outline, brush);
    return;
  }
  painter.save();
  // The clip is set before the bitmap's transform because the outline is in the drawing's
  // coordinates; set afterwards, it would be moved and scaled along with the image.
  painter.setClipPath(outline);
  painter.setTransform(transform, true);
  painter.drawImage(0, 0, image);
  painter.restore();
}

// A mask is the filled area alone: colour, alpha, bitmap and lines play no part.
void paintFigure(QPainter& painter, const Figure& figure, bool asMask) {
  if (asMask) {
    if (figure.fill) painter.fillPath(figure.outline, Qt::white);
    return;
  }
  if (figure.fill) paintFill(painter, *figure.fill, figure.outline);
  for (const Stroke& stroke : figure.strokes) painter.strokePath(stroke.path, stroke.pen);
}

// Figures that are one quad need no raster.
bool isQuad(const Figure& figure) {
  if (!figure.strokes.empty()) return false;
  // With no lines and no fill, or no pieces, there is nothing to paint, and paintQuad() draws
  // nothing for it.
  if (!figure.fill || figure.pieces == 0) return true;
  if (!figure.rectangle) return false;
  const Fill& fill = *figure.fill;
  if (!fill.pixels) return fill.isSolid();
  const Matrix& m = fill.pixelTransform;
  // The bitmap must cover the rectangle without repeating. A 64 by 64 image at scale 1 serves a
  // rectangle 64 wide, but one 65 wide needs a raster. The margin absorbs rounding at the edges.
  const Rect covered = m.map(fill.pixels->rect()).inflated(0.01);
  return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0 && covered.contains(figure.rectangle->topLeft()) &&
         covered.contains({figure.rectangle->right(), figure.rectangle->bottom()});
}

void paintQuad(Canvas& canvas, const Figure& figure) {
  if (!figure.fill || !figure.rectangle) return;
  const Fill& fill = *figure.fill;
  const Rect& area = *figure.rectangle;
  if (fill.pixels && !canvas.isMask()) {
    // Maps the rectangle back to image pixels; the intersection cuts off what the margin in
    // isQuad() let through.
    canvas.drawPixels(*fill.pixels, fill.pixelTransform.inverted().map(area).intersected(fill.pixels->rect()), area);
  } else {
    // QColor::rgb() sets the top byte to opaque, so it is masked off and alpha is passed
    // separately.
    canvas.fill(area, fill.brush.color().rgb() & 0xFFFFFF, fill.brush.color().alphaF());
  }
}

}  // namespace

struct Graphics::Drawing {
  void beginFigure(std::optional<Fill> fill) {
    closeFill();
    // A last figure without pieces is reused, so repeated fill calls do not pile up empty ones. No
    // stamp is needed yet, since a figure without pieces paints nothing.
    if (figures.empty() || figures.back().pieces > 0) figures.emplace_back();
    figures.back().fill = std::move(fill);
    start = cursor;
  }

  // An open outline of a fill is closed by a line.
  void closeFill() {
    // `tracing` is set only after a piece was added, so figures.back() exists. With a fill, (0, 0)
    // to (10, 0) to (10, 10) gets a line back to (0, 0), which is also stroked if a pen is set.
    if (tracing && figures.back().fill && cursor != start) lineTo(start);
    tracing = false;
  }

  // Adds a piece to the outline and to the current line.
  template <class Add>
  void extend(Add add) {
    // `add` runs once for the outline and again for the line if there is a pen, so it must give
    // the same result each time.
    if (figures.empty()) figures.emplace_back();
    Figure& figure = figures.back();
    add(figure.outline);
    ++figure.pieces;
    // drawRect() sets this again after the call, if its rectangle is the figure's first piece.
    figure.rectangle.reset();
    if (pen) {
      if (figure.strokes.empty() || figure.strokes.back().pen != *pen) figure.strokes.push_back({*pen});
      add(figure.strokes.back().path);
    }
    bounds.reset();
    stamp.renew();
  }

  template <class Add>
  void trace(QPointF to, Add add) {
    extend([&](QPainterPath& path) {
      // The outline and the line can end at different places. After a line to (10, 0), one without
      // a pen to (20, 0) and the same pen again, the stroke still ends at (10, 0) and must jump to
      // the cursor, or it would bridge the gap.
      if (!tracing || path.isEmpty() || path.currentPosition() != cursor) path.moveTo(cursor);
      add(path);
    });
    tracing = true;
    // Moved last, because the step above starts from the old cursor.
    cursor = to;
  }

  void lineTo(QPointF to) {
    trace(to, [&](QPainterPath& path) { path.lineTo(to); });
  }

  // Leaves the cursor where it was; a later lineTo() starts afresh from there.
  template <class Add>
  void addClosed(Add add) {
    closeFill();
    extend(add);
  }

  std::vector<Figure> figures;
  std::optional<QPen> pen;
  QPointF cursor;
  QPointF start;
  bool tracing = false;  // Whether the outline goes on from the cursor.
  ChangeStamp stamp;
  std::optional<Rect> bounds;
  Raster picture;
  Raster maskShape;
};

Graphics::Graphics() : drawing_(std::make_unique<Drawing>()) {}

Graphics::Graphics(const Graphics& other) : drawing_(std::make_unique<Drawing>(*other.drawing_)) {}

Graphics& Graphics::operator=(const Graphics& other) {
  *drawing_ = *other.drawing_;
  // The copied stamp may be older than a rendering of the previous drawing, which would then pass
  // as good.
  drawing_->stamp.renew();
  return *this;
}

Graphics::~Graphics() = default;

Graphics& Graphics::clear() {
  *drawing_ = {};
  // The reset put the stamp back to 0, which would make any earlier rendering look current. Pen,
  // fill and cursor are gone too.
  drawing_->stamp.renew();
  return *this;
}

Graphics& Graphics::beginFill(uint32_t color, double alpha) {
  drawing_->beginFigure(Fill{toQColor(color, alpha)});
  return *this;
}

Graphics& Graphics::beginLinearGradientFill(std::vector<GradientStop> stops, Point from, Point to) {
  drawing_->beginFigure(Fill{gradientBrush(QLinearGradient(toQPointF(from), toQPointF(to)), stops)});
  return *this;
}

Graphics& Graphics::beginGradientFill(std::vector<GradientStop> stops, const Matrix& transform, bool radial) {
  // The gradient is defined on a unit circle, or from -1 to 1 along x, and the transform places
  // it. Scale 50 with a shift of 50 makes the linear one run from 0 to 100.
  QBrush brush =
      radial ? gradientBrush(QRadialGradient(0, 0, 1), stops) : gradientBrush(QLinearGradient(-1, 0, 1, 0), stops);
  brush.setTransform(toQTransform(transform));
  drawing_->beginFigure(Fill{brush});
  return *this;
}

Graphics& Graphics::beginBitmapFill(Ref<BitmapData> pixels, const Matrix& transform, bool repeat) {
  // The brush is transparent, so without a bitmap this is a clear fill.
  drawing_->beginFigure(Fill{QColor(Qt::transparent), std::move(pixels), transform, repeat});
  return *this;
}

Graphics& Graphics::endFill() {
  drawing_->beginFigure({});
  return *this;
}

Graphics& Graphics::lineStyle(double thickness, uint32_t color, double alpha) {
  // A thickness of 0 or less gives Qt's cosmetic pen, one pixel wide at any scale.
  drawing_->pen =
      QPen(toQColor(color, alpha), thickness > 0 ? thickness : 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  return *this;
}

Graphics& Graphics::noLine() {
  drawing_->pen.reset();
  return *this;
}

Graphics& Graphics::moveTo(double x, double y) {
  // The closing line needs the old cursor and start, so it comes before they are overwritten. The
  // fill goes on, so one figure can hold several outlines.
  drawing_->closeFill();
  drawing_->cursor = drawing_->start = {x, y};
  return *this;
}

Graphics& Graphics::lineTo(double x, double y) {
  drawing_->lineTo({x, y});
  return *this;
}

Graphics& Graphics::curveTo(double controlX, double controlY, double x, double y) {
  drawing_->trace({x, y}, [&](QPainterPath& path) { path.quadTo(controlX, controlY, x, y); });
  return *this;
}

Graphics& Graphics::drawRect(double x, double y, double width, double height) {
  // A negative size is turned round: x = 10 with width -4 becomes x = 6 with width 4.
  const QRectF rect = QRectF(x, y, width, height).normalized();
  drawing_->addClosed([&](QPainterPath& path) { path.addRect(rect); });
  Figure& figure = drawing_->figures.back();
  if (figure.pieces == 1) figure.rectangle = fromQRectF(rect);
  return *this;
}

Graphics& Graphics::drawRoundRect(double x, double y, double width, double height, double corner) {
  // Written this way round so that NaN gives a plain rectangle too. `corner` is a diameter: 20
  // means a radius of 10.
  if (!(corner > 0)) return drawRect(x, y, width, height);
  drawing_->addClosed([&](QPainterPath& path) { path.addRoundedRect(x, y, width, height, corner / 2, corner / 2); });
  return *this;
}

Graphics& Graphics::drawCircle(double x, double y, double radius) {
  return drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

Graphics& Graphics::drawEllipse(double x, double y, double width, double height) {
  drawing_->addClosed([&](QPainterPath& path) { path.addEllipse(x, y, width, height); });
  return *this;
}

Rect Graphics::bounds() const {
  if (!drawing_->bounds) {
    Rect all;
    for (const Figure& figure : drawing_->figures) {
      all = all.united(fromQRectF(figure.outline.boundingRect()));
      for (const Stroke& stroke : figure.strokes) {
        // Half the pen's width is enough because lineStyle() uses round caps and joins, which have
        // no spikes.
        all = all.united(fromQRectF(stroke.path.boundingRect()).inflated(stroke.pen.widthF() / 2));
      }
    }
    drawing_->bounds = all;
  }
  return *drawing_->bounds;
}

bool Graphics::contains(Point point) const {
  // Spares far points the costly stroking below. The margin leaves room for hairlines, whose width
  // of 0 adds nothing to the bounds.
  if (!bounds().inflated(1).contains(point)) return false;
  const QPointF at = toQPointF(point);
  return std::ranges::any_of(drawing_->figures, [&](const Figure& figure) {
    if (figure.fill && (figure.rectangle ? figure.rectangle->contains(point) : figure.outline.contains(at)))
      return true;
    return std::ranges::any_of(figure.strokes, [&](const Stroke& stroke) {
      return QPainterPathStroker(stroke.pen).createStroke(stroke.path).contains(at);
    });
  });
}

// Gives the strongest single layer, not the blend: fills of 0.5 and 0.3 over each other give 0.5.
// Gradients and bitmaps count as 1 wherever their outline reaches.
double Graphics::opacityAt(Point point) const {
  if (!bounds().inflated(1).contains(point)) return 0;
  const QPointF at = toQPointF(point);
  double most = 0;
  for (const Figure& figure : drawing_->figures) {
    if (figure.fill && (figure.rectangle ? figure.rectangle->contains(point) : figure.outline.contains(at))) {
      most = std::max(most, figure.fill->isSolid() ? double(figure.fill->brush.color().alphaF()) : 1.0);
    }
    for (const Stroke& stroke : figure.strokes) {
      if (QPainterPathStroker(stroke.pen).createStroke(stroke.path).contains(at)) {
        most = std::max(most, double(stroke.pen.color().alphaF()));
      }
    }
  }
  return most;
}

void Graphics::paint(Canvas& canvas) const {
  const std::vector<Figure>& figures = drawing_->figures;
  const bool asMask = canvas.isMask();
  const auto needsNoRaster = [asMask](const Figure& figure) {
    // `fill` is set whenever it is read here: a figure with neither lines nor fill has already
    // passed isQuad().
    return isQuad(figure) || (!asMask && figure.strokes.empty() && figure.fill->isClear());
  };
  if (std::ranges::all_of(figures, needsNoRaster)) {
    for (const Figure& figure : figures) paintQuad(canvas, figure);
    return;
  }
  // Picture and mask have separate rasters, so a drawing used as both does not keep replacing one
  // with the other.
  Raster& raster = asMask ? drawing_->maskShape : drawing_->picture;
  if (!raster.serves(canvas, stamp())) {
    // The extra unit around the bounds keeps softened edges and hairlines from being cut off.
    raster.renew(canvas, stamp(), bounds().inflated(1), [&](BitmapData& pixels, const Matrix& toPixels) {
      QPainter painter(&pixels.editImage());
      painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
      painter.setTransform(toQTransform(toPixels));
      for (const Figure& figure : figures) paintFigure(painter, figure, asMask);
    });
  }
  raster.paint(canvas);
}

// Takes in the bitmaps used as fills, so editing one outdates the raster although no drawing
// command was given.
uint64_t Graphics::stamp() const {
  uint64_t newest = drawing_->stamp.value();
  for (const Figure& figure : drawing_->figures) {
    if (figure.fill && figure.fill->pixels) newest = std::max(newest, figure.fill->pixels->stamp());
  }
  return newest;
}
