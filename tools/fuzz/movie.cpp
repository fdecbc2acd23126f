#include <QGuiApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/Fuzz.h"
#include "platform/base/Loop.h"
#include "platform/data/ByteWriter.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/MovieFile.h"

namespace {

constexpr int kFramesVisited = 8;

// Each picture decoded as the file is, or, where no symbol is shown first, as the clip first shows it.
void exercise(ByteView bytes, const std::vector<std::string>& shownFirst) {
  const auto file = MovieFile::decode(bytes, {}, shownFirst);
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
  Bytes plain;
  if (input.size() >= kHeaderSize && input[0] != 'C') {
    plain = ByteWriter(Endian::Little).text("FWS").u8(10).u32(input.size()).bytes(input.subspan(kHeaderSize)).data();
    input = plain;
  }
  exercise(input, {});
  exercise(input, {"no such symbol"});
  Loop::advance(50ms);
}
