/*
 * Requires that decompression keeps to its limit, and that compressed input comes back unchanged.
 */
#include "platform/data/Zlib.h"

#include "fuzz/Fuzz.h"

void fuzz(ByteView input) {
  constexpr std::size_t kLimit = 1 << 16;
  for (const auto format : {Zlib::Format::Zlib, Zlib::Format::RawDeflate}) {
    const auto plain = Zlib::uncompress(input, kLimit, format);
    require(!plain || plain->size() <= kLimit);
  }
  const auto whole = Zlib::uncompressWhole(input, kLimit);
  require(!whole || whole->size() <= kLimit);
  // The limit is exactly the input's size, so output that just fills it must pass, even at 0 for
  // empty input.
  require(*Zlib::uncompress(Zlib::compress(input), input.size()) == toBytes(input));
  require(*Zlib::uncompressWhole(Zlib::compress(input), input.size()) == toBytes(input));
}
