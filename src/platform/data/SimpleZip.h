// The archives of fighters and skills: entries of a name and a zlib stream, each after its big-endian 32-bit length.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

class SimpleZip {
 public:
  static constexpr std::size_t kDefaultLimit = 256 << 20;

  // Inflates every entry. Refuses an archive that is damaged anywhere, or unpacks to more than `limit` bytes.
  static Result<SimpleZip> open(ByteView archive, std::size_t limit = kDefaultLimit);

  // Null when there is no such entry. Of two with one name, the later counts.
  const Bytes* getData(std::string_view name) const;

 private:
  std::map<std::string, Bytes, std::less<>> entries_;
};
