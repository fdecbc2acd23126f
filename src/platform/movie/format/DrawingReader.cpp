/*
 * Turns the body of a shape tag into a drawing made of paths, one for each fill or stroke that has
 * edges. Styles come first, then a run of records that either draw an edge or change the current
 * styles, ended by an empty change. Each edge moves the pen and is filed under up to three styles:
 * the fill on its left, the fill on its right and the line. When the style lists are replaced, and
 * once more at the end, the collected paths are closed and moved into the drawing.
 */
#include "platform/movie/format/DrawingReader.h"

#include <algorithm>

namespace Movie {
namespace {

// In the file's units, a gradient runs from minus this to plus this.
constexpr double kGradientRadius = 16384;

enum FillType { kSolid = 0, kLinear = 0x10, kRadial = 0x12, kFocal = 0x13, kFirstImage = 0x40, kLastImage = 0x43 };
enum StyleChange { kMove = 1, kLeftFill = 2, kRightFill = 4, kLine = 8, kNewStyles = 16 };

// The file lists each edge once, with the fills on its two sides, in any order. This joins one fill's edges end to end.
std::vector<Edge> joinIntoOutlines(const std::vector<Edge>& edges) {
  // Keyed by exact starting point. Several edges may start at one point, hence a multimap.
  std::multimap<std::pair<double, double>, const Edge*> unused;
  for (const Edge& edge : edges) unused.emplace(std::pair(edge.from.x, edge.from.y), &edge);
  std::vector<Edge> joined;
  while (!unused.empty()) {
    auto next = joined.empty() ? unused.end() : unused.find({joined.back().to.x, joined.back().to.y});
    // Nothing starts where the last edge ended, so the outline is finished and another begins at
    // any edge left over.
    if (next == unused.end()) next = unused.begin();
    joined.push_back(*next->second);
    unused.erase(next);
  }
  return joined;
}

class DrawingReader {
 public:
  DrawingReader(RecordReader& input, int version) : input_(input), version_(version) {}

  Drawing read() {
    input_.rect();
    if (version_ >= 4) {
      input_.rect();  // The bounds without strokes.
      input_.skip(1);
    }
    readStyles();
    // A set bit announces an edge. A clear bit is followed by five change bits, and all five clear
    // ends the shape.
    for (;;) {
      if (input_.flag()) {
        readEdge();
      } else if (const uint32_t changes = input_.bits(5)) {
        readStyleChange(changes);
      } else {
        break;
      }
    }
    closeStyles();
    return std::move(drawing_);
  }

 private:
  Rgba readColor() { return input_.color(version_ >= 3); }

  int readStyleCount() {
    const int count = input_.u8();
    // From version 2 on, 255 means that the real count follows in two bytes; in version 1 it is
    // simply 255.
    return count == 0xFF && version_ >= 2 ? input_.u16() : count;
  }

  void readStyles() {
    // New styles can start in the middle of a byte. Bits left over from it would otherwise be
    // taken for the two widths read below.
    input_.align();
    for (int left = readStyleCount(); left > 0; --left) fills_.push_back({readFill()});
    for (int left = readStyleCount(); left > 0; --left) strokes_.push_back({readStroke()});
    fillBits_ = input_.bits(4);
    lineBits_ = input_.bits(4);
  }

  Fill readFill() {
    const int type = input_.u8();
    if (type == kSolid) return {.solid = readColor()};
    if (type == kLinear || type == kRadial || type == kFocal) return readGradient(type);
    if (type < kFirstImage || type > kLastImage) throw DecodeError("unknown fill style");
    Fill fill{.kind = Fill::Kind::Image, .imageId = input_.u16(), .repeat = (type & 1) == 0};
    // The file's matrix leads to file units, but only its translation has been divided by 20 so
    // far. Scaling first corrects the rest: a stored scale of 20 becomes 1 pixel for each image
    // pixel.
    fill.matrix = Matrix::scaling(1 / kUnitsPerPixel, 1 / kUnitsPerPixel).then(input_.matrix());
    return fill;
  }

  Fill readGradient(int type) {
    constexpr double kRadius = kGradientRadius / kUnitsPerPixel;
    Fill fill{.kind = type == kLinear ? Fill::Kind::Linear : Fill::Kind::Radial};
    fill.matrix = Matrix::scaling(kRadius, kRadius).then(input_.matrix());
    for (int left = input_.u8() & 15; left > 0; --left) {
      const double at = input_.u8() / 255.0;
      // The last stop's colour stays in `solid`, where a stroke with a gradient fill picks it up.
      fill.solid = readColor();
      fill.stops.push_back({at, fill.solid.color, fill.solid.alpha});
    }
    // The focal point is passed over, so such a gradient is kept as a plain radial one.
    if (type == kFocal) input_.skip(2);
    return fill;
  }

  Stroke readStroke() {
    const double width = input_.u16() / kUnitsPerPixel;
    if (version_ < 4) return {width, readColor()};
    constexpr int kMiterJoin = 2;
    const int flags = input_.u16();
    if ((flags >> 4 & 3) == kMiterJoin) input_.skip(2);
    return {width, flags & 8 ? readFill().solid : readColor()};
  }

  void readStyleChange(uint32_t changes) {
    if (changes & kMove) {
      // A move counts from the shape's origin, unlike edges, which count from the pen.
      pen_ = {};
      movePen(input_.bits(5));
    }
    if (changes & kLeftFill) leftFill_ = input_.bits(fillBits_);
    if (changes & kRightFill) rightFill_ = input_.bits(fillBits_);
    if (changes & kLine) line_ = input_.bits(lineBits_);
    if (changes & kNewStyles) {
      // The selections above were read with the old bit widths, yet they index the new lists. The
      // old paths must leave first, because reading styles appends to the same lists.
      closeStyles();
      readStyles();
    }
  }

  // The pen counts in whole file units, so that ends which meet compare equal.
  Point penInPixels() const { return {pen_.x / kUnitsPerPixel, pen_.y / kUnitsPerPixel}; }

  void movePen(int size, bool alongX = true, bool alongY = true) {
    if (alongX) pen_.x += input_.signedBits(size);
    if (alongY) pen_.y += input_.signedBits(size);
  }

  void readEdge() {
    const bool straight = input_.flag();
    const int size = input_.bits(4) + 2;
    Edge edge{.from = penInPixels()};
    if (!straight) {
      movePen(size);
      edge.control = penInPixels();
    }
    // A curve always stores both distances, its end counted from the control point. A straight
    // edge has a flag for that; without it, a second flag names the single axis stored.
    if (!straight || input_.flag()) {
      movePen(size);
    } else {
      const bool vertical = input_.flag();
      movePen(size, !vertical, vertical);
    }
    edge.to = penInPixels();
    // Turned round, a left edge has its fill on the right like the others, so that all edges of
    // one fill run the same way and can be joined end to end.
    addEdge(fills_, leftFill_, {edge.to, edge.control, edge.from});
    addEdge(fills_, rightFill_, edge);
    addEdge(strokes_, line_, edge);
  }

  static void addEdge(std::vector<Path>& paths, uint32_t style, const Edge& edge) {
    // Style 0 and numbers beyond the list draw nothing.
    if (style >= 1 && style <= paths.size()) paths[style - 1].edges.push_back(edge);
  }

  // Joins the edges of fills only; strokes keep the file's order. Fills go into the drawing before
  // strokes, and exchanging leaves both lists empty for the next styles.
  void closeStyles() {
    for (Path& path : fills_) path.edges = joinIntoOutlines(path.edges);
    for (std::vector<Path>* paths : {&fills_, &strokes_}) {
      for (Path& path : std::exchange(*paths, {})) {
        if (!path.edges.empty()) drawing_.paths.push_back(std::move(path));
      }
    }
  }

  RecordReader& input_;
  int version_;
  Drawing drawing_;
  std::vector<Path> fills_;
  std::vector<Path> strokes_;
  int fillBits_ = 0;
  int lineBits_ = 0;
  uint32_t leftFill_ = 0;  // Styles count from 1; 0 is none.
  uint32_t rightFill_ = 0;
  uint32_t line_ = 0;
  Point pen_;
};

}  // namespace

Drawing readDrawing(RecordReader& input, int version) { return DrawingReader(input, version).read(); }

}  // namespace Movie
