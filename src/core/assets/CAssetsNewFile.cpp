/*
 * Reads a byte range from a pack, checking it against the file's present size before any memory is
 * set aside.
 */
#include "core/assets/CAssetsNewFile.h"

std::optional<Bytes> CAssetsNewFile::getByte(int64_t offset, int64_t length) {
  if (!file_.is_open()) file_.open(path_, std::ios::binary);
  if (!file_.is_open()) return std::nullopt;
  // A failed read leaves error flags that would make the next seek fail too.
  file_.clear();
  const int64_t size = file_.seekg(0, std::ios::end).tellg();
  // Subtracting avoids the overflow that `offset + length` could cause.
  if (offset < 0 || length < 0 || offset > size || length > size - offset) return std::nullopt;
  Bytes bytes(length);
  if (!file_.seekg(offset).read(reinterpret_cast<char*>(bytes.data()), length)) return std::nullopt;
  return bytes;
}
