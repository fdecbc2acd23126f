// A file's bytes mapped read-only instead of read: the system reads each page as it is first touched and may drop it
// again, as it is the file's own, so a large file that is read here and there costs little memory. While it is
// mapped, the file must be replaced rather than rewritten in place, as `Files::write` replaces it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/data/Bytes.h"

class MappedFile {
 public:
  // Nothing when the file cannot be opened or mapped, or is empty.
  static std::optional<MappedFile> open(const std::string& path);

  // Alive as long as any copy of this object.
  ByteView bytes() const { return bytes_; }

 private:
  struct Mapping;

  std::shared_ptr<const Mapping> mapping_;
  ByteView bytes_;
};
