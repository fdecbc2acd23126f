// Compression.
#pragma once

#include <span>

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

namespace Zlib {

enum class Format { Zlib, RawDeflate };

inline constexpr std::size_t kDefaultLimit = 256 << 20;
// Deflate packs at most this many bytes into one.
inline constexpr std::size_t kMostRatio = 1032;

Bytes compress(ByteView bytes, Format format = Format::Zlib);
// Refuses a stream that is damaged, cut short, or unpacks to more than `limit` bytes.
Result<Bytes> uncompress(ByteView bytes, std::size_t limit = kDefaultLimit, Format format = Format::Zlib);
// The same for a zlib stream whose size the caller knows to be within `limit`, which saves unpacking it again into a
// larger buffer.
Result<Bytes> uncompressWhole(ByteView bytes, std::size_t limit);
// Unpacks a zlib stream into `out`, which it must fill exactly.
bool uncompressInto(ByteView bytes, std::span<std::uint8_t> out);

}  // namespace Zlib
