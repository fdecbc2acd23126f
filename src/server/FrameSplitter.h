// Cuts the push socket's byte stream into frames, each of which begins with its own length.
#pragma once

#include <vector>

#include "platform/data/Bytes.h"

class FrameSplitter {
 public:
  static constexpr std::size_t kHeaderSize = 6;
  // A message frame's fixed fields and the longest text that its 16-bit length can announce.
  static constexpr std::size_t kLargestFrame = 58 + 0xFFFF;

  // The frames that these bytes complete. An impossible length gives no way to find the next frame, so all that has
  // arrived with it is dropped and reading starts afresh with the next bytes.
  std::vector<Bytes> feed(ByteView bytes);
  void reset() { pending_.clear(); }

 private:
  Bytes pending_;
};
