// The registry of art kinds. Each file of painters/ registers one family.
#pragma once

#include <QImage>
#include <functional>
#include <initializer_list>

#include "paint/Canvas.h"
#include "source/Sample.h"

namespace content {

// A kind either paints a picture or makes whole files.
struct Kind {
  QString name;
  QSize size;
  std::function<void(Canvas&)> paint;
  std::function<Files(const Art&)> make = {};
  int version = 0;
  // Its caption is read where the picture shows, as a title's: the words' boxes go with the picture.
  bool keepsWords = false;
};

struct Family {
  // Raise `version` whenever the family's output changes: it is part of the cache key.
  Family(int version, std::initializer_list<Kind> kinds, bool keepsWords = false);
};

const Kind* findKind(const QString& name);

// The symbol that an icon, bare symbol or medal carries by its `symbol` option or by the words of its hint, caption or
// name; empty where none is given and no word names one, and the painter picks one by chance.
QString chosenSymbol(const Art& art);

// With `words`, those of a kind that keeps them, where the picture shows them (flipped with it).
QImage paintPicture(const Art& art, int frame = 0, std::vector<PaintedWord>* words = nullptr);

}  // namespace content
