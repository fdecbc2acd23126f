// The registry of art kinds. Each file of painters/ registers one family.
#pragma once

#include <QImage>
#include <functional>
#include <initializer_list>

#include "source/Sample.h"

namespace content {

class Canvas;

// A kind either paints a picture or makes whole files.
struct Kind {
  QString name;
  QSize size;
  std::function<void(Canvas&)> paint;
  std::function<Files(const Art&)> make = {};
  int version = 0;
};

struct Family {
  // Raise `version` whenever the family's output changes: it is part of the cache key.
  Family(int version, std::initializer_list<Kind> kinds);
};

const Kind* findKind(const QString& name);

QImage paintPicture(const Art& art, int frame = 0);

}  // namespace content
