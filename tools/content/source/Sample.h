// Everything that the sample folder describes, read and checked.
#pragma once

#include "source/Art.h"
#include "source/Tables.h"
#include "source/Texts.h"

namespace content {

// A finished file. The first element of its path says where it goes: assets, loading, package or server.
struct File {
  QString path;
  QByteArray bytes;
  QString where = {};
};
using Files = std::vector<File>;

struct Sample {
  Tables tables;
  Texts texts;
  std::vector<Art> art;
  Files files;
};

Sample readSample(const QString& folder, Problems& problems);

}  // namespace content
