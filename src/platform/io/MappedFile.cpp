/*
 * Maps a whole file and hands out a view of it, with the mapping held by a shared pointer. Copies
 * share one mapping, and the last one to go releases it.
 */
#include "platform/io/MappedFile.h"

#include <QFile>

#include "platform/data/QtBridge.h"

struct MappedFile::Mapping {
  // The members outlive this body, so the file object is still there to unmap its data.
  ~Mapping() {
    if (data) file.unmap(data);
  }

  QFile file;
  uchar* data = nullptr;
};

std::optional<MappedFile> MappedFile::open(const std::string& path) {
  auto mapping = std::make_shared<Mapping>();
  mapping->file.setFileName(toQString(path));
  if (path.empty() || !mapping->file.open(QIODevice::ReadOnly) || mapping->file.size() <= 0) return std::nullopt;
  const qint64 size = mapping->file.size();
  mapping->data = mapping->file.map(0, size);
  if (!mapping->data) return std::nullopt;
  MappedFile mapped;
  mapped.bytes_ = ByteView(mapping->data, static_cast<std::size_t>(size));
  mapped.mapping_ = std::move(mapping);
  return mapped;
}
