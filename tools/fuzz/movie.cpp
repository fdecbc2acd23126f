#include <QGuiApplication>
#include <algorithm>

#include "fuzz/Fuzz.h"
#include "platform/base/Loop.h"
#include "platform/data/ByteWriter.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/MovieFile.h"

namespace {

constexpr int kFramesVisited = 8;

void exercise(ByteView bytes) {
  const auto file = MovieFile::decode(bytes);
  if (!file) return;
  const auto clip = (*file)->createClip();
  for (int frame = 1; frame <= std::min(clip->totalFrames(), kFramesVisited); ++frame) clip->gotoAndStop(frame);
  clip->gotoAndStop(clip->totalFrames());
  clip->gotoAndStop(1);
  clip->bounds();
  clip->dispose();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "*=false");
  new QGuiApplication(*argc, *argv);
  Loop::useSteppedClock(0);
  return 0;
}

void fuzz(ByteView input) {
  constexpr std::size_t kHeaderSize = 8;
  // A mutation seldom keeps the stated size right, so a plain file gets a true one.
  if (input.size() >= kHeaderSize && input[0] != 'C') {
    exercise(ByteWriter(Endian::Little).text("FWS").u8(10).u32(input.size()).bytes(input.subspan(kHeaderSize)).data());
  } else {
    exercise(input);
  }
  Loop::advance(50ms);
}
