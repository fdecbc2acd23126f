/*
 * Gathers bytes until the frame announced by the first four is complete, and carries an unfinished
 * tail over to the next call.
 */
#include "server/FrameSplitter.h"

#include "platform/data/ByteReader.h"

std::vector<Bytes> FrameSplitter::feed(ByteView bytes) {
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
  std::vector<Bytes> frames;
  ByteView rest = pending_;
  while (rest.size() >= sizeof(uint32_t)) {
    const size_t length = ByteReader(rest, Endian::Little).u32();
    if (length < kHeaderSize || length > kLargestFrame) {
      rest = {};
    } else if (length <= rest.size()) {
      // The length includes its own four bytes, so it spans the whole frame.
      frames.push_back(toBytes(rest.first(length)));
      rest = rest.subspan(length);
    } else {
      break;
    }
  }
  // `rest` looks into pending_, so it is copied before pending_ is replaced.
  pending_ = toBytes(rest);
  return frames;
}
