#include "formats/Codecs.h"

#include <QBuffer>
#include <QDataStream>
#include <QPainter>

#include "paint/Canvas.h"
#include "platform/data/Amf3.h"
#include "platform/data/Json.h"

namespace content {
namespace {

QByteArray encodeImage(const QImage& image, const char* format, int quality) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format, quality)) throw ContentError(format, "a picture cannot be encoded");
  return buffer.data();
}

}  // namespace

QByteArray deflate(const QByteArray& bytes, int level) {
  constexpr int kLengthPrefix = 4;  // qCompress puts it before the zlib stream.
  return qCompress(bytes, level).mid(kLengthPrefix);
}

QByteArray encodePng(const QImage& image) {
  constexpr int kFastCompression = 55;
  return encodeImage(image, "PNG", kFastCompression);
}

QByteArray encodeJpeg(const QImage& image) {
  QImage opaque(image.size(), QImage::Format_RGB32);
  opaque.fill(kPaper);
  QPainter(&opaque).drawImage(0, 0, image);
  return encodeImage(opaque, "JPEG", 88);
}

QByteArray jsonToAmf3(const QByteArray& json, const QString& where) {
  const Result<Value> value = Json::parseLenient(json.toStdString());
  if (!value) throw ContentError(where, QString::fromStdString(value.error()));
  return QByteArray::fromStdString(toText(Amf3::encode(*value)));
}

QByteArray encodeArchive(const Files& entries) {
  QByteArray archive;
  QDataStream out(&archive, QIODevice::WriteOnly);  // Puts a big-endian length before each byte array.
  for (const File& entry : entries) out << entry.path.toUtf8() << deflate(entry.bytes, 1);
  return archive;
}

}  // namespace content
