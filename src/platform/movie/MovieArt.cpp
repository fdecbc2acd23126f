/*
 * Builds the display objects for a drawing or a text field. A drawing is first tried as a plain
 * picture rectangle, which paints straight from the pixels; one that fails a test there is
 * replayed path by path into a Shape. Pictures come through the callback given, which may return
 * null: the path that wanted one is then left out and the rest still drawn. Words drawn into a
 * picture can be found again in the rectangle form alone.
 */
#include "platform/movie/MovieArt.h"

#include <algorithm>

#include "platform/display/BitmapData.h"
#include "platform/display/Canvas.h"
#include "platform/display/Shape.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace Movie {
namespace {

// Nearly every drawing of an effect is one upright rectangle filled with a picture. It needs no rasterising.
class PictureRect : public DisplayObject {
 public:
  PictureRect(Ref<BitmapData> pixels, const Rect& source, const Rect& target)
      : pixels_(std::move(pixels)), source_(source), target_(target) {}

  Rect contentBounds() const override { return target_; }
  void paint(Canvas& canvas) const override { canvas.drawPixels(*pixels_, source_, target_); }
  std::string imageName() const override { return pixels_->source(); }

  // Carries the words' boxes from the picture's pixels to the object's coordinates. With a source
  // 100 wide at 0 and a target 200 wide at 10, a word at 30 that is 20 wide shows at 10 + 30 * 2 =
  // 70 and is 40 wide. A word cut by the edge of the source keeps its letters but loses its text.
  DrawnWords words() const {
    DrawnWords shown;
    if (source_.isEmpty()) return shown;
    const double across = target_.width / source_.width, down = target_.height / source_.height;
    for (const DrawnWord& word : pixels_->words()) {
      const Rect part = word.box.intersected(source_);
      if (part.isEmpty()) continue;
      shown.push_back({{target_.x + (part.x - source_.x) * across, target_.y + (part.y - source_.y) * down,
                        part.width * across, part.height * down},
                       word.letters,
                       part.width == word.box.width && part.height == word.box.height ? word.text : std::string()});
    }
    return shown;
  }

 private:
  Ref<BitmapData> pixels_;
  Rect source_;
  Rect target_;
};

// The opposite corners are where the first and the third edge start. An edge passes when exactly
// one of its coordinates changes, which turns away slanted edges and those of no length; a curve,
// a gap or an open outline fails too.
std::optional<Rect> asRectangle(const std::vector<Edge>& edges) {
  if (edges.size() != 4 || edges[3].to != edges[0].from) return std::nullopt;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const Edge& edge = edges[i];
    const bool upright = (edge.from.x == edge.to.x) != (edge.from.y == edge.to.y);
    if (edge.control || !upright || (i > 0 && edge.from != edges[i - 1].to)) return std::nullopt;
  }
  const Point a = edges[0].from, b = edges[2].from;
  return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y));
}

Ref<DisplayObject> asPictureRect(const Drawing& drawing, const PixelsById& pixelsById) {
  constexpr double kRoundingSlack = 0.5;
  const Fill* fill = drawing.paths.size() == 1 ? std::get_if<Fill>(&drawing.paths[0].style) : nullptr;
  if (!fill || fill->kind != Fill::Kind::Image) return nullptr;
  const Matrix& matrix = fill->matrix;
  const auto target = asRectangle(drawing.paths[0].edges);
  const auto pixels = pixelsById(fill->imageId);
  if (!target || !pixels || matrix.b != 0 || matrix.c != 0 || matrix.a <= 0 || matrix.d <= 0) return nullptr;
  // The scales are above 0 here, so the matrix can be inverted. A picture 100 wide at scale 1
  // under a rectangle 100.3 wide is within the slack; the source is cut to 100 and stretched over
  // the 100.3. A rectangle that reaches farther is left to Shape.
  const Rect source = matrix.inverted().map(*target);
  const Rect allowed = pixels->rect().inflated(kRoundingSlack);
  if (!allowed.contains(source.topLeft()) || !allowed.contains({source.right(), source.bottom()})) return nullptr;
  return make<PictureRect>(pixels, source.intersected(pixels->rect()), *target);
}

// False for a picture that the file does not hold.
bool beginStyle(Graphics& graphics, const Path& path, const PixelsById& pixelsById) {
  if (const auto* stroke = std::get_if<Stroke>(&path.style)) {
    graphics.lineStyle(stroke->width, stroke->paint.color, stroke->paint.alpha);
    return true;
  }
  const Fill& fill = std::get<Fill>(path.style);
  if (fill.kind == Fill::Kind::Image) {
    const auto pixels = pixelsById(fill.imageId);
    if (!pixels) return false;
    graphics.beginBitmapFill(pixels, fill.matrix, fill.repeat);
  } else if (fill.stops.empty()) {
    graphics.beginFill(fill.solid.color, fill.solid.alpha);
  } else {
    graphics.beginGradientFill(fill.stops, fill.matrix, fill.kind == Fill::Kind::Radial);
  }
  return true;
}

void trace(Graphics& graphics, const std::vector<Edge>& edges) {
  std::optional<Point> pen;
  for (const Edge& edge : edges) {
    // The empty pen differs from every point, so the first edge moves too. Edges that join up stay
    // one outline.
    if (pen != edge.from) graphics.moveTo(edge.from.x, edge.from.y);
    if (edge.control) {
      graphics.curveTo(edge.control->x, edge.control->y, edge.to.x, edge.to.y);
    } else {
      graphics.lineTo(edge.to.x, edge.to.y);
    }
    pen = edge.to;
  }
}

}  // namespace

Ref<DisplayObject> createDrawing(const Drawing& drawing, const PixelsById& pixels) {
  if (auto picture = asPictureRect(drawing, pixels)) return picture;
  const auto shape = make<Shape>();
  for (const Path& path : drawing.paths) {
    if (!beginStyle(shape->graphics(), path, pixels)) continue;
    trace(shape->graphics(), path.edges);
    // Ends both, so that a stroke's line does not carry on around the next path's fill.
    shape->graphics().endFill().noLine();
  }
  return shape;
}

DrawnWords wordsDrawnIn(const DisplayObject& object) {
  const auto* picture = dynamic_cast<const PictureRect*>(&object);
  return picture ? picture->words() : DrawnWords();
}

// The box gives only the size here; its corner is added to the matrix when MovieClip places the
// field.
Ref<DisplayObject> createText(const Text& text) {
  const auto field = make<TextField>(text.format);
  field->setSize(text.box.width, text.box.height);
  field->setWordWrap(text.wordWrap);
  field->setMultiline(text.multiline);
  field->setPassword(text.password);
  field->setEditable(text.editable);
  field->setMaxChars(text.maxChars);
  if (text.autoSize) field->setAutoSize(AutoSize::Left);
  if (text.border) {
    field->setBorder(0x000000);
    field->setBackground(0xFFFFFF);
  }
  if (text.html) {
    field->setHtml(text.content);
  } else {
    field->setText(text.content);
  }
  return field;
}

}  // namespace Movie
