// Loads a movie file and plays it a number of times, with its nested clips in step. Raises Events::kComplete when the
// clip has loaded.
#pragma once

#include "ui/base/RSprite.h"

class MovieClip;

class PMovieClip : public RSprite {
 public:
  // `repeat` 0 loops for ever. With `clear`, the player empties itself when it has finished.
  explicit PMovieClip(const std::string& path, double x = 0, double y = 0, int repeat = 1, Action onFinish = {},
                      bool play = false, bool clear = false, bool fromStore = true);

  void dispose() override;

  // The path that is loaded already plays again from its start, whatever `play` says.
  void update(const std::string& path, double x = 0, double y = 0, int repeat = 1, Action onFinish = {},
              bool play = false, bool clear = false, bool fromStore = true);

  // Before the clip has loaded, it starts from its first frame once it has.
  void play(int frame = 1);
  void stop();
  void continuePlay();

  void setFinishFun(Action onFinish) { onFinish_ = std::move(onFinish); }
  void setRepeat(int repeat) { repeat_ = repeat; }
  void setClear(bool clear) { clear_ = clear; }

  // Empty until the clip has loaded.
  const Ref<MovieClip>& getMC() const { return clip_; }
  // Frees the clip.
  void clearData();
  bool isClearData() const { return isClearData_; }

 private:
  void show(Ref<MovieClip> clip);
  void countPasses();
  void finish();

  std::string path_;
  int repeat_ = 1;
  Action onFinish_;
  bool clear_ = false;
  bool playWhenLoaded_ = false;
  bool isClearData_ = false;
  int passes_ = 0;
  Ref<MovieClip> clip_;
  UniqueHandle counting_;
};
