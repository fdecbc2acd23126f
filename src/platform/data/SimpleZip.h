// The archives of fighters and skills: entries of a name and a zlib stream, each after its big-endian 32-bit length.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

class SimpleZip {
 public:
  static constexpr std::size_t kDefaultLimit = 256 << 20;

  using Wanted = std::function<bool(std::string_view name)>;

  // Inflates every entry. Refuses an archive that is damaged anywhere, or unpacks to more than `limit` bytes.
  static Result<SimpleZip> open(ByteView archive, std::size_t limit = kDefaultLimit);
  // Inflates only the entries that `wanted` names; the others are passed over unread and are not there. A reader
  // that takes one page of a large archive pays for that page alone. Damage in what is read is refused as above;
  // an entry passed over is only checked to fit in the archive.
  static Result<SimpleZip> open(ByteView archive, const Wanted& wanted, std::size_t limit = kDefaultLimit);

  // Whether the bytes begin as an archive does: a short name, then a zlib stream. For telling archives apart from
  // other files at little cost; only `open` shows whether one is sound.
  static bool looksLikeOne(ByteView bytes);

  // Null when there is no such entry. Of two with one name, the later counts.
  const Bytes* getData(std::string_view name) const;
  // Every entry by its name.
  const std::map<std::string, Bytes, std::less<>>& entries() const { return entries_; }

 private:
  std::map<std::string, Bytes, std::less<>> entries_;
};
