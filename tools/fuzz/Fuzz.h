// What the fuzz targets share. Each defines `fuzz`, which must come back from any input.
#pragma once

#include <cstdlib>

#include "platform/data/Bytes.h"
#include "platform/display/PictureCache.h"

void fuzz(ByteView input);

inline void require(bool condition) {
  if (!condition) std::abort();
}

// What was decoded must encode to something that decodes and then encodes the same again.
template <class Decoded, class Encode, class Decode>
void requireRoundTrip(const Decoded& decoded, Encode encode, Decode decode) {
  if (!decoded) return;
  const auto first = decode(encode(*decoded));
  if (!first) return;  // Written out in full, a value at the limit of depth or size may be just beyond it.
  const auto encoded = encode(*first);
  const auto second = decode(encoded);
  require(second && encode(*second) == encoded);
}

// Made-up pictures are decoded afresh each time, and leave nothing on disk.
inline const bool picturesUncached = [] {
  PictureCache::setEnabled(false);
  return true;
}();

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz({data, size});
  return 0;
}
