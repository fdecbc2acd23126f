#include "platform/data/SimpleZip.h"

#include "platform/data/ByteReader.h"
#include "platform/data/Zlib.h"

namespace {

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

const Bytes* SimpleZip::getData(std::string_view name) const {
  const auto found = entries_.find(name);
  return found == entries_.end() ? nullptr : &found->second;
}
