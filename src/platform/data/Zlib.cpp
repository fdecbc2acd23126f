#include "platform/data/Zlib.h"

#include <libdeflate.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

namespace {

constexpr int kMemoryLevel = 8;
constexpr std::size_t kSmallestStep = 16 << 10;
constexpr std::size_t kLargestStep = 16 << 20;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;
using Decompressor = std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)>;

// Unpacks into `out`; what it unpacked, or nothing if the stream is damaged or needs more room.
std::optional<std::size_t> unpackWhole(ByteView bytes, std::span<std::uint8_t> out) {
  const Decompressor decompressor(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!decompressor) throw std::bad_alloc();
  std::size_t unpacked = 0;
  const libdeflate_result result =
      libdeflate_zlib_decompress(decompressor.get(), bytes.data(), bytes.size(), out.data(), out.size(), &unpacked);
  if (result != LIBDEFLATE_SUCCESS) return std::nullopt;
  return unpacked;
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
  z_stream stream{};
  inflateInit2(&stream, windowBits(format));
  const StreamCloser closer(&stream, inflateEnd);
  Bytes plain;
  const int status = pump(stream, bytes, plain, limit, inflate, Z_NO_FLUSH);
  if (plain.size() > limit) return Failure{"the compressed data unpacks to too much"};
  if (status != Z_STREAM_END) return Failure{"the compressed data is damaged or cut short"};
  return plain;
}

Result<Bytes> Zlib::uncompressWhole(ByteView bytes, std::size_t limit) {
  // A damaged header may claim much more than the stream can hold.
  Bytes plain(std::min(limit, bytes.size() * Zlib::kMostRatio));
  const std::optional<std::size_t> unpacked = unpackWhole(bytes, plain);
  if (!unpacked) return Failure{"the compressed data is damaged, cut short or unpacks to too much"};
  plain.resize(*unpacked);
  return plain;
}

bool Zlib::uncompressInto(ByteView bytes, std::span<std::uint8_t> out) { return unpackWhole(bytes, out) == out.size(); }
