/*
 * Both digests differ only in the algorithm they pass to hexDigest(), which hashes the bytes in
 * one call and writes two digits per byte: 32 for MD5, 40 for SHA-1.
 */
#include "platform/data/Digest.h"

#include <QCryptographicHash>

namespace {

std::string hexDigest(ByteView bytes, QCryptographicHash::Algorithm algorithm) {
  const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return QCryptographicHash::hash(view, algorithm).toHex().toStdString();
}

}  // namespace

std::string md5Hex(ByteView bytes) { return hexDigest(bytes, QCryptographicHash::Md5); }
std::string sha1Hex(ByteView bytes) { return hexDigest(bytes, QCryptographicHash::Sha1); }
