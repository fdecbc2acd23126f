#include "platform/data/SimpleZip.h"

#include <algorithm>

#include "platform/data/ByteReader.h"
#include "platform/data/Zlib.h"

namespace {

// Entry names are short paths such as "2.png".
constexpr std::size_t kLongestName = 1024;

ByteView countedBytes(ByteReader& reader) {
  const std::int32_t length = reader.i32();
  if (length < 0) throw DecodeError("a negative length");
  return reader.bytes(length);
}

}  // namespace

Result<SimpleZip> SimpleZip::open(ByteView archive, std::size_t limit) {
  return open(archive, [](std::string_view) { return true; }, limit);
}

Result<SimpleZip> SimpleZip::open(ByteView archive, const Wanted& wanted, std::size_t limit) {
  SimpleZip zip;
  try {
    for (ByteReader reader(archive); !reader.atEnd();) {
      const std::string name = toText(countedBytes(reader));
      const ByteView packed = countedBytes(reader);
      if (!wanted(name)) continue;
      Result<Bytes> data = Zlib::uncompress(packed, limit);
      if (!data) return Failure{data.error()};
      limit -= data->size();
      zip.entries_[name] = std::move(*data);
    }
  } catch (const DecodeError& error) {
    return Failure{error.what()};
  }
  return zip;
}

bool SimpleZip::looksLikeOne(ByteView bytes) {
  try {
    ByteReader reader(bytes);
    const std::uint32_t nameLength = reader.u32();
    if (nameLength == 0 || nameLength > kLongestName) return false;
    const ByteView name = reader.bytes(nameLength);
    if (std::ranges::any_of(name, [](std::uint8_t byte) { return byte < 0x20 || byte == 0x7F; })) return false;
    const std::uint32_t packedLength = reader.u32();
    if (packedLength < 2 || packedLength > reader.remaining()) return false;
    // A zlib header: deflate with a window of at most 32 KB, and a check that makes both bytes a multiple of 31.
    const std::uint8_t method = reader.u8();
    const std::uint8_t flags = reader.u8();
    return (method & 0x0F) == 8 && (method >> 4) <= 7 && (method << 8 | flags) % 31 == 0;
  } catch (const DecodeError&) {
    return false;
  }
}

const Bytes* SimpleZip::getData(std::string_view name) const {
  const auto found = entries_.find(name);
  return found == entries_.end() ? nullptr : &found->second;
}
