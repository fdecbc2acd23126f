#include "platform/data/Zlib.h"

#include <libdeflate.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

constexpr int kMemoryLevel = 8;
constexpr std::size_t kSmallestStep = 16 << 10;
constexpr std::size_t kLargestStep = 16 << 20;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;
using Decompressor = std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)>;

struct Unpacked {
  libdeflate_result result;
  std::size_t size;
};

// Unpacks the whole stream into `out` at once. Each thread keeps its decompressor, which holds no state between
// streams: making one is a block of 10 KB, as much as inflating a small picture costs.
Unpacked unpackInto(ByteView bytes, std::span<std::uint8_t> out, Zlib::Format format) {
  thread_local const Decompressor decompressor(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!decompressor) throw std::bad_alloc();
  const auto decompress = format == Zlib::Format::Zlib ? libdeflate_zlib_decompress : libdeflate_deflate_decompress;
  std::size_t size = 0;
  const libdeflate_result result =
      decompress(decompressor.get(), bytes.data(), bytes.size(), out.data(), out.size(), &size);
  return {result, size};
}

// Unpacks in one piece, into a buffer of `room` bytes that grows fourfold while the data does not fit. No stream can
// unpack to more than deflate's best ratio allows, so a damaged one that claims more costs no more memory. The buffer
// is never cleared, and only what the stream filled is copied out: the room it did not need is neither written nor
// kept.
Result<Bytes> unpack(ByteView bytes, std::size_t limit, Zlib::Format format, std::size_t room) {
  const std::size_t most = std::min(limit, (bytes.size() + 1) * Zlib::kMostRatio);
  for (room = std::min(room, most);; room = std::min(4 * room, most)) {
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(room);
    const Unpacked unpacked = unpackInto(bytes, {buffer.get(), room}, format);
    if (unpacked.result == LIBDEFLATE_SUCCESS) return Bytes(buffer.get(), buffer.get() + unpacked.size);
    if (unpacked.result != LIBDEFLATE_INSUFFICIENT_SPACE || (room == most && most < limit)) {
      return Failure{"the compressed data is damaged or cut short"};
    }
    if (room == most) return Failure{"the compressed data unpacks to too much"};
  }
}

int windowBits(Zlib::Format format) { return format == Zlib::Format::Zlib ? MAX_WBITS : -MAX_WBITS; }

// Feeds all input through `step`, growing the output as it fills, until the stream ends or fails or passes `limit`.
int pump(z_stream& stream, ByteView input, Bytes& output, std::size_t limit, int (*step)(z_stream*, int), int flush) {
  if (input.size() > UINT32_MAX) return Z_MEM_ERROR;
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());
  int status = Z_OK;
  while (status == Z_OK && output.size() <= limit) {
    const std::size_t room = std::clamp(output.size(), kSmallestStep, kLargestStep);
    output.resize(output.size() + room);
    stream.next_out = output.data() + output.size() - room;
    stream.avail_out = static_cast<uInt>(room);
    status = step(&stream, flush);
    output.resize(output.size() - stream.avail_out);
  }
  return status;
}

}  // namespace

Bytes Zlib::compress(ByteView bytes, Format format) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits(format), kMemoryLevel, Z_DEFAULT_STRATEGY);
  const StreamCloser closer(&stream, deflateEnd);
  Bytes packed;
  if (pump(stream, bytes, packed, SIZE_MAX, deflate, Z_FINISH) != Z_STREAM_END) {
    throw std::runtime_error("compression failed");
  }
  return packed;
}

Result<Bytes> Zlib::uncompress(ByteView bytes, std::size_t limit, Format format) {
  constexpr std::size_t kFirstRoom = 64 << 10;
  return unpack(bytes, limit, format, std::max(kFirstRoom, 4 * bytes.size()));
}

Result<Bytes> Zlib::uncompressWhole(ByteView bytes, std::size_t limit) {
  return unpack(bytes, limit, Format::Zlib, limit);
}

bool Zlib::uncompressInto(ByteView bytes, std::span<std::uint8_t> out) {
  const Unpacked unpacked = unpackInto(bytes, out, Format::Zlib);
  return unpacked.result == LIBDEFLATE_SUCCESS && unpacked.size == out.size();
}
