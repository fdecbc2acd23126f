// Conversions between the project's text and bytes and Qt's. Only for code that already sees Qt's headers.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/data/Bytes.h"

inline QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline QByteArray toQByteArray(ByteView bytes) { return {asText(bytes).data(), static_cast<qsizetype>(bytes.size())}; }
inline QByteArray toQByteArray(std::string_view text) { return toQByteArray(asBytes(text)); }
inline Bytes fromQByteArray(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }
