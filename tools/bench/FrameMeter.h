// Draws the stage at each frame of the stepped clock, as the window would, and notes the processor time of each frame.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/Job.h"
#include "platform/base/Time.h"
#include "platform/render/StageRenderer.h"

class BareQuads;
class OffscreenGl;
class QuadRecorder;
class RasteriserThreads;

// Processor times of all since the frame before: input, timers, answers, tweens and drawing.
struct FrameCost {
  Duration loopThread;  // What could hold up the next frame, the calls into the driver included.
  Duration client;      // That, and the client's other threads.
  Duration whole;       // That, and the threads that rasterise.
  Duration bare;        // The quads of this very frame in bare GL calls; for some frames only, and only when asked.
  int drawCalls;
};

// Waits until the current context has drawn all that it was given.
void finishDrawing();

class FrameMeter {
 public:
  // The first frame is charged with all since the start of the process.
  FrameMeter();
  ~FrameMeter();

  void compareWithBareGl();
  // For long runs whose frames are not looked at: a software rasteriser would take most of their time.
  void drawOneFrameIn(int frames) { drawingPeriod_ = frames; }
  // For runs that measure memory: a note of every frame of a long run is megabytes of the process's own.
  void noteNoFrames() { notesFrames_ = false; }
  // The frames since the last call. What the client has done since the last of them is charged to the next.
  std::vector<FrameCost> take();
  // Of the window's back end.
  int texturePages() const;

 private:
  void measureFrame();
  void drawStage(bool noteQuads);
  Duration drawBare();

  std::unique_ptr<RasteriserThreads> rasteriser_;  // Before the contexts, whose threads it notes.
  std::unique_ptr<OffscreenGl> gl_;
  StageRenderer renderer_;
  std::unique_ptr<QuadRecorder> recorder_;
  std::unique_ptr<OffscreenGl> bareGl_;
  std::unique_ptr<BareQuads> bareQuads_;
  std::shared_ptr<Job> job_;
  std::vector<FrameCost> frames_;
  size_t framesSinceTaken_ = 0;
  bool notesFrames_ = true;
  bool isComparisonDue_ = false;
  int framesUndrawn_ = 0;  // In a row, until the last; the opening's frames came before the first.
  int drawingPeriod_ = 1;
  Duration threadMark_{};
  Duration processMark_{};
  Duration rasteriserMark_{};
};
