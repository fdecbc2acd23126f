// What a movie file holds, as plain data that any thread may build. Lengths are in pixels.
#pragma once

#include <QImage>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/data/Bytes.h"
#include "platform/display/Color.h"
#include "platform/display/Graphics.h"
#include "platform/text/TextFormat.h"

namespace Movie {

struct Rgba {
  uint32_t color = 0;
  double alpha = 1;
};

struct Fill {
  enum class Kind { Solid, Linear, Radial, Image };

  Kind kind = Kind::Solid;
  Rgba solid;
  std::vector<GradientStop> stops;
  Matrix matrix;  // From the unit gradient, or from the image's pixels.
  int imageId = 0;
  bool repeat = false;
};

struct Stroke {
  double width = 0;
  Rgba paint;
};

struct Edge {
  Point from;
  std::optional<Point> control;
  Point to;
};

// Edges follow on from each other; where one does not, a new outline begins.
struct Path {
  std::variant<Fill, Stroke> style;
  std::vector<Edge> edges;
};

struct Drawing {
  std::vector<Path> paths;
};

struct Picture {
  int imageId = 0;
};

struct Text {
  Rect box;
  TextFormat format;
  std::string content;
  int maxChars = 0;
  bool html = false;
  bool wordWrap = false;
  bool multiline = false;
  bool password = false;
  bool editable = false;
  bool autoSize = false;
  bool border = false;
};

struct Character;

// One object of a timeline as it stands on some frame.
struct Placement {
  const Character* character = nullptr;
  int instance = 0;       // The same for as long as one object stays, however it moves.
  int imagesDefined = 0;  // An image id can be given anew; this says which of its images is meant.
  Matrix matrix;
  ColorTransform color;
  BlendMode blendMode = BlendMode::Normal;
  bool visible = true;
  int masksUpTo = 0;  // A mask covers the depths above its own up to this one.
  std::string name;
  std::shared_ptr<const std::vector<Filter>> filters;
};

// By depth; nothing stands for a removal.
using Frame = std::map<int, std::optional<Placement>>;

struct Timeline {
  std::vector<Frame> frames;  // At least one; each holds what changes on it.
  std::multimap<int, std::string> labels;
};

struct Character {
  std::variant<Drawing, Picture, Text, Timeline> content;
  // What one instance takes at most, so that a small file cannot unfold into millions of objects.
  int64_t cost = 1;
  int nesting = 0;
};

// A picture as the file holds it: the image tag, and what follows the image's id. A JPEG body has the file's
// tables put before it, and is then read as a whole JPEG.
struct CodedImage {
  int tag = 0;
  Bytes content;
};

struct Document {
  Rect stage;
  double frameRate = 0;
  Timeline main;
  std::map<int, std::unique_ptr<Character>> characters;
  std::map<std::string, int> symbols;
  std::map<int, Bytes> fonts;
  std::vector<QImage> images;
  std::map<int, std::vector<int>> imagesById;  // Rising positions in `images`.
  // The words drawn into pictures, by the pictures' ids, as `wordsFromText` reads them.
  std::map<int, std::string> wordsById;
  // Beside `images`: the pictures left to decode when first shown, and the pixels they may still take.
  std::vector<CodedImage> coded;
  int64_t pixelsLeft = 0;
};

}  // namespace Movie
