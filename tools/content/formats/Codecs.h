// The byte formats that several kinds of output share.
#pragma once

#include <QImage>

#include "source/Sample.h"

namespace content {

QByteArray deflate(const QByteArray& bytes, int level = 6);
// With `words` (as `describeWords` gives them) in a text chunk named "words", for the client to read beside the pixels.
QByteArray encodePng(const QImage& image, const QString& words = {});
QByteArray encodeJpeg(const QImage& image);
QByteArray jsonToAmf3(const QByteArray& json, const QString& where);
// The container of fighters and skill effects: named entries, each a zlib stream.
QByteArray encodeArchive(const Files& entries);

}  // namespace content
