/*
 * Turns pictures, JSON and groups of files into the bytes that the output formats hold. Pictures
 * pass through `encodeImage`, and a PNG may then get a text chunk put in by hand; archives
 * compress each entry with `deflate`. Input that cannot be encoded or parsed ends in a
 * `ContentError`.
 */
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

// The checksum that PNG asks for, worked out bit by bit.
uint32_t crc32(const QByteArray& bytes) {
  uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= uint8_t(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
  }
  return ~crc;
}

QByteArray bigEndian(uint32_t value) {
  const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
  return QByteArray(bytes, sizeof bytes);
}

}  // namespace

QByteArray deflate(const QByteArray& bytes, int level) {
  constexpr int kLengthPrefix = 4;  // qCompress puts it before the zlib stream.
  return qCompress(bytes, level).mid(kLengthPrefix);
}

QByteArray encodePng(const QImage& image, const QString& words) {
  constexpr int kFastCompression = 55;
  constexpr qsizetype kHeaderEnd = 8 + 25;  // The signature and the header chunk, which comes first.
  QByteArray png = encodeImage(image, "PNG", kFastCompression);
  if (words.isEmpty()) return png;
  // The chunk's type, its keyword, a zero byte and the text. The length leaves out the four bytes
  // of the type, but the checksum covers them: 20 letters of words make 30 bytes here and a length
  // of 26.
  const QByteArray chunk = "tEXtwords" + QByteArray(1, '\0') + words.toLatin1();
  return png.insert(kHeaderEnd, bigEndian(uint32_t(chunk.size() - 4)) + chunk + bigEndian(crc32(chunk)));
}

QByteArray encodeJpeg(const QImage& image) {
  // JPEG has no transparency, so the picture is first laid on paper colour.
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
  // No count of entries is written; they simply follow one another to the end.
  QByteArray archive;
  QDataStream out(&archive, QIODevice::WriteOnly);  // Puts a big-endian length before each byte array.
  for (const File& entry : entries) out << entry.path.toUtf8() << deflate(entry.bytes, 1);
  return archive;
}

}  // namespace content
