// Compression.
#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

namespace Zlib {

enum class Format { Zlib, RawDeflate };

inline constexpr std::size_t kDefaultLimit = 256 << 20;

Bytes compress(ByteView bytes, Format format = Format::Zlib);
// Refuses a stream that is damaged, cut short, or unpacks to more than `limit` bytes.
Result<Bytes> uncompress(ByteView bytes, std::size_t limit = kDefaultLimit, Format format = Format::Zlib);

}  // namespace Zlib
