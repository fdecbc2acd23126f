// The push socket's stream: cut into frames however the bytes arrive, and each frame read.
#include "fuzz/Fuzz.h"
#include "platform/data/ByteReader.h"
#include "server/FrameSplitter.h"
#include "server/PushFrame.h"

void fuzz(ByteView input) {
  if (input.empty()) return;
  // The first byte chooses how the rest arrives: in pieces of 1 to 256 bytes.
  const std::size_t piece = std::size_t(input[0]) + 1;
  const ByteView stream = input.subspan(1);
  FrameSplitter splitter;
  std::size_t framed = 0;
  for (std::size_t at = 0; at < stream.size(); at += piece) {
    for (const Bytes& frame : splitter.feed(stream.subspan(at, std::min(piece, stream.size() - at)))) {
      require(frame.size() >= FrameSplitter::kHeaderSize && frame.size() <= FrameSplitter::kLargestFrame);
      require(ByteReader(frame, Endian::Little).u32() == frame.size());
      framed += frame.size();
      if (const auto read = PushFrame::read(frame); read && read->message)
        require(read->message->payload.isContainer());
    }
  }
  require(framed <= stream.size());
}
