#include "bench/FrameMeter.h"

#include <dirent.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "bench/BareQuads.h"
#include "bench/Stopwatch.h"
#include "platform/base/Loop.h"
#include "platform/display/Stage.h"
#include "platform/render/OffscreenGl.h"

namespace {

constexpr int kFramesPerComparison = 8;
constexpr int kFramesOfRest = 12;

Duration threadTime() { return timeOn(CLOCK_THREAD_CPUTIME_ID); }
Duration processTime() { return timeOn(CLOCK_PROCESS_CPUTIME_ID); }

QSize stageSize() { return QSize(Stage::get().stageWidth(), Stage::get().stageHeight()); }

std::unique_ptr<OffscreenGl> requireGl() {
  auto gl = OffscreenGl::create();
  if (!gl) throw std::runtime_error("there is no OpenGL");
  return gl;
}

}  // namespace

// The threads that the GL driver starts with a context: the software rasteriser's, which the client's figures leave
// out. They are told apart by being new once the context is made, not by their names, which they give themselves
// once they run. The process's clock adds up what each thread had run at its last switch or tick, so a mark taken as
// the rasterisers finish a frame missed up to a tick of each one's drawing, and the next frame counted it as the
// client's other threads: 20 to 130 ms of a start's 144 frames on fifteen of them, the more the idler the machine.
// Reading a thread's own clock brings its count up to date, so these are read before the process's clock at each
// mark, and what they did between frames is taken out.
class RasteriserThreads {
 public:
  // Makes a context, and notes the threads that came with it.
  template <class Make>
  auto started(Make make) {
    const std::set<int> before = threads();
    auto made = make();
    for (const int thread : threads()) {
      // A thread's processor clock, as the kernel numbers it by the thread's id.
      if (!before.contains(thread)) clocks_.push_back((~clockid_t(thread) << 3) | 6);
    }
    return made;
  }
  Duration time() const {
    Duration sum{};
    for (const clockid_t clock : clocks_) sum += timeOn(clock);
    return sum;
  }

 private:
  static std::set<int> threads() {
    std::set<int> ids;
    const std::unique_ptr<DIR, int (*)(DIR*)> tasks(opendir("/proc/self/task"), closedir);
    while (const dirent* task = tasks ? readdir(tasks.get()) : nullptr) {
      if (task->d_name[0] != '.') ids.insert(std::atoi(task->d_name));
    }
    return ids;
  }

  std::vector<clockid_t> clocks_;
};

// Passes all on to the window's back end and, when asked, keeps a copy of the quads and clips. The yardstick then draws
// what this frame drew, after the frame has been timed: a second walk of the tree would not see the same rasters, and
// would make some of them ready for the client's next frame.
class QuadRecorder final : public RenderBackend {
 public:
  explicit QuadRecorder(RenderBackend& target) : target_(target) {}

  void note(bool wanted) { noting_ = wanted; }
  // Hands what was noted to the yardstick, and forgets it.
  void replay(RenderBackend& yardstick) {
    for (const auto& [clip, quad] : noted_) {
      if (quad) {
        yardstick.draw(*quad);
      } else {
        yardstick.setClip(clip);
      }
    }
    noted_.clear();
  }

  void setClip(const Rect& clip) override {
    if (noting_) noted_.push_back({clip, std::nullopt});
    target_.setClip(clip);
  }
  void draw(const RenderQuad& quad) override {
    if (noting_) noted_.push_back({{}, quad});
    target_.draw(quad);
  }
  void beginMask(std::span<const RenderQuad> shape) override { target_.beginMask(shape); }
  void endMask() override { target_.endMask(); }
  void beginLayer() override { target_.beginLayer(); }
  void endLayer(float alpha) override { target_.endLayer(alpha); }
  bool keepsTextures() const override { return target_.keepsTextures(); }
  bool fillAhead(const BitmapData& pixels, int64_t& budget) override { return target_.fillAhead(pixels, budget); }

 private:
  RenderBackend& target_;
  bool noting_ = false;
  std::vector<std::pair<Rect, std::optional<RenderQuad>>> noted_;  // A clip, or a quad.
};

void finishDrawing() { QOpenGLContext::currentContext()->functions()->glFinish(); }

FrameMeter::FrameMeter()
    : rasteriser_(std::make_unique<RasteriserThreads>()),
      gl_(rasteriser_->started(requireGl)),
      recorder_(std::make_unique<QuadRecorder>(gl_->backend())),
      job_(Loop::eachFrame(Loop::FrameStep::Draw, [this] { measureFrame(); })) {}

FrameMeter::~FrameMeter() { job_->cancel(); }

void FrameMeter::compareWithBareGl() {
  bareGl_ = rasteriser_->started([this] { return OffscreenGl::create(gl_.get()); });
  if (!bareGl_) throw std::runtime_error("there is no second OpenGL context");
  const GlBackend& backend = gl_->backend();
  bareQuads_ = std::make_unique<BareQuads>(stageSize(),
                                           [&backend](const BitmapData& pixels) { return backend.placedOf(pixels); });
}

int FrameMeter::texturePages() const { return gl_->backend().texturePageCount(); }

std::vector<FrameCost> FrameMeter::take() {
  framesSinceTaken_ = 0;
  isComparisonDue_ = false;
  return std::exchange(frames_, {});
}

// The stepped clock lets the client's other threads finish before a frame, so from here on only the driver's run.
void FrameMeter::measureFrame() {
  const Duration beforeReading = threadTime();
  const Duration rasteriser = rasteriser_->time() - rasteriserMark_;
  const Duration reading = threadTime() - beforeReading;  // The meter's own work, not the client's.
  threadMark_ += reading;
  processMark_ += reading;
  const Duration otherThreads = (processTime() - processMark_) - (threadTime() - threadMark_) - rasteriser;
  const size_t frame = framesSinceTaken_++;
  const bool isDrawn = frame % drawingPeriod_ == 0 && renderer_.needsFrame();
  // The first frame after a rest finds the rasteriser's memory gone cold on a busy machine, which costs any drawing up
  // to a third more; the yardstick, drawn right after it, would find it warm. Its comparison waits for the next frame.
  if (frame % kFramesPerComparison == 0) isComparisonDue_ = true;
  const bool isCompared = isDrawn && bareGl_ && isComparisonDue_ && framesUndrawn_ < kFramesOfRest;
  if (isCompared) isComparisonDue_ = false;
  framesUndrawn_ = isDrawn ? 0 : framesUndrawn_ + 1;
  if (isDrawn) drawStage(isCompared);
  const Duration loopThread = threadTime() - threadMark_;
  if (isDrawn) finishDrawing();
  const Duration whole = processTime() - processMark_;
  const FrameCost cost{.loopThread = loopThread,
                       .client = loopThread + otherThreads,
                       .whole = whole,
                       .bare = isCompared ? drawBare() : Duration(),
                       .drawCalls = isDrawn ? gl_->backend().drawCalls() : 0};
  if (notesFrames_) frames_.push_back(cost);
  rasteriserMark_ = rasteriser_->time();
  threadMark_ = threadTime();
  processMark_ = processTime();
}

// As the window draws, through the recorder.
void FrameMeter::drawStage(bool noteQuads) {
  gl_->bind(stageSize());
  gl_->backend().beginFrame(stageSize(), Stage::get().backgroundColor());
  recorder_->note(noteQuads);
  renderer_.drawFrame(*recorder_);
  gl_->backend().endFrame();
}

Duration FrameMeter::drawBare() {
  bareGl_->bind(stageSize());
  recorder_->replay(*bareQuads_);
  const Duration start = processTime();
  bareQuads_->drawNoted();
  finishDrawing();
  const Duration taken = processTime() - start;
  gl_->bind(stageSize());
  return taken;
}
