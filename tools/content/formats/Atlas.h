// Packs named pictures into one sheet with its atlas description.
#pragma once

#include <QImage>
#include <vector>

#include "paint/Canvas.h"
#include "source/Art.h"

namespace content {

struct Region {
  QString name;
  QImage picture;
  bool trimmed = false;            // Stored without its transparent border.
  bool turned = false;             // Stored a quarter turn clockwise.
  std::vector<PaintedWord> words;  // Drawn in, where the whole picture shows them.
};

struct Atlas {
  QImage sheet;
  QByteArray xml;
};

// One region, or with `frames=N` the trimmed regions NAME0001 and so on.
std::vector<Region> paintRegions(const Art& art);
Atlas packAtlas(std::vector<Region> regions);

// The words of a picture as its description carries them: "x,y,w,h,letters,text" a word, apart by blanks, in whole
// pixels of the picture and within it, the word's text percent-encoded. Empty for none.
QString describeWords(const std::vector<PaintedWord>& words, QSize picture);

// At least one pixel.
QRect opaqueBounds(const QImage& image);

}  // namespace content
