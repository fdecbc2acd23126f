// The clock of a frame movie: steps a render through its frames at a rate of its own. Add `getRender()` to the display;
// the render keeps the movie alive, and disposing either disposes both.
#pragma once

#include <map>

#include "platform/base/Object.h"
#include "platform/display/DisplayObject.h"
#include "ui/movie/IMovieRender.h"

class MovieBasic : public Object {
 public:
  // Both are raised on the render.
  static constexpr EventType<> EVENT_MOVIE_COMPLETE{"event_movie_complete"};
  static constexpr EventType<> EVENT_MOVIE_ENTER_FRAME{"event_movie_enter_frame"};

  MovieBasic(int totalFrames, Ref<IMovieRender> render);

  // Also takes the render off the display.
  void dispose() override;

  Ref<DisplayObject> getRender() const { return render_.as<DisplayObject>(); }

  // Forgets the frames and their actions, and takes a new count. The position in the movie stays.
  void update(int totalFrames);
  void clear();

  virtual void play();
  virtual void stop() { clock_.cancel(); }
  bool isPlaying() const { return clock_.active(); }

  int fps() const { return fps_; }
  void setFps(int fps) { fps_ = fps; }
  // The number of passes; 0 loops for ever.
  int repeat() const { return repeat_; }
  void setRepeat(int repeat) { repeat_ = repeat; }
  int totalFrames() const { return totalFrames_; }
  // From 1.
  int getCurrentIndex() const { return index_ + 1; }

  // Runs `action` each time the movie enters the frame, counted from 1.
  void setFrameAS(Action action, int frame);

 protected:
  // At the end of the last pass: calls `onFinish`, then with `clear` disposes the movie.
  void finishWith(Action onFinish, bool clear);

 private:
  void advance();
  void endPass();

  Ref<IMovieRender> render_;
  std::map<int, Action> frameActions_;
  int stageRate_;
  int fps_;
  int totalFrames_;
  int repeat_ = 0;
  int index_ = 0;
  int progress_ = 0;  // In frames times the stage's rate, which keeps it exact.
  int passes_ = 0;
  UniqueHandle clock_;
};
