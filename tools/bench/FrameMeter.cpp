#include "bench/FrameMeter.h"

#include <ctime>
#include <stdexcept>
#include <utility>

#include "bench/BareQuads.h"
#include "platform/base/Loop.h"
#include "platform/display/Stage.h"
#include "platform/render/OffscreenGl.h"

namespace {

constexpr int kFramesPerComparison = 8;

Duration read(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

Duration threadTime() { return read(CLOCK_THREAD_CPUTIME_ID); }
Duration processTime() { return read(CLOCK_PROCESS_CPUTIME_ID); }

QSize stageSize() { return QSize(Stage::get().stageWidth(), Stage::get().stageHeight()); }

std::unique_ptr<OffscreenGl> requireGl() {
  auto gl = OffscreenGl::create();
  if (!gl) throw std::runtime_error("there is no OpenGL");
  return gl;
}

}  // namespace

void finishDrawing() { QOpenGLContext::currentContext()->functions()->glFinish(); }

FrameMeter::FrameMeter() : gl_(requireGl()), job_(Loop::eachFrame(Loop::FrameStep::Draw, [this] { measureFrame(); })) {}

FrameMeter::~FrameMeter() { job_->cancel(); }

void FrameMeter::compareWithBareGl() {
  bareGl_ = requireGl();
  bareQuads_ = std::make_unique<BareQuads>(stageSize());
}

std::vector<FrameCost> FrameMeter::take() { return std::exchange(frames_, {}); }

// The stepped clock lets the client's other threads finish before a frame, so from here on only the driver's run.
void FrameMeter::measureFrame() {
  const Duration otherThreads = (processTime() - processMark_) - (threadTime() - threadMark_);
  const bool isDrawn = frames_.size() % drawingPeriod_ == 0 && renderer_.needsFrame();
  if (isDrawn) gl_->drawStage(renderer_);
  const Duration loopThread = threadTime() - threadMark_;
  if (isDrawn) finishDrawing();
  const Duration whole = processTime() - processMark_;
  frames_.push_back({.loopThread = loopThread,
                     .client = loopThread + otherThreads,
                     .whole = whole,
                     .bare = isDrawn && bareGl_ && frames_.size() % kFramesPerComparison == 0 ? drawBare() : Duration(),
                     .drawCalls = isDrawn ? gl_->backend().drawCalls() : 0});
  threadMark_ = threadTime();
  processMark_ = processTime();
}

Duration FrameMeter::drawBare() {
  bareGl_->bind(stageSize());
  bareRenderer_.drawFrame(*bareQuads_);
  const Duration start = processTime();
  bareQuads_->drawNoted();
  finishDrawing();
  const Duration taken = processTime() - start;
  gl_->bind(stageSize());
  return taken;
}
