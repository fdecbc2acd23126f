// Packs named pictures into one sheet with its atlas description.
#pragma once

#include <QImage>
#include <vector>

#include "source/Art.h"

namespace content {

struct Region {
  QString name;
  QImage picture;
  bool trimmed = false;  // Stored without its transparent border.
  bool turned = false;   // Stored a quarter turn clockwise.
};

struct Atlas {
  QImage sheet;
  QByteArray xml;
};

// One region, or with `frames=N` the trimmed regions NAME0001 and so on.
std::vector<Region> paintRegions(const Art& art);
Atlas packAtlas(std::vector<Region> regions);

// At least one pixel.
QRect opaqueBounds(const QImage& image);

}  // namespace content
