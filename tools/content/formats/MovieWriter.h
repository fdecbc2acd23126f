// Writes movie files: timelines of pictures, clips and text fields, and the font carrier.
#pragma once

#include <QByteArray>

#include "source/Art.h"

namespace content {

QByteArray encodeMovie(const Art& movie);
// A movie file that holds nothing but a font file, exported as `symbol`.
QByteArray encodeFontMovie(const QString& symbol, const QString& family, const QByteArray& font);

}  // namespace content
