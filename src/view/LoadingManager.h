// The cover that hides the stage while a scene builds. Its bar measures nothing: it runs for a fixed time.
#pragma once

#include "ui/base/RSprite.h"

class LoadingManager : public RSprite {
 public:
  // Raised each time the bar reaches its end: the signal for a scene to begin its entrance.
  static constexpr EventType<> LOADING_COMPLETE{"loading_complete"};

  static LoadingManager& getInstance() { return singleton<LoadingManager>(); }
  LoadingManager() : RSprite(true) {}

  // Puts the cover up, unless it is up already. With `isStop` it stays after the bar's end, until close().
  void show(bool isStop = false);
  void setTF(const std::string& statusLine);
  // The bar runs from where it stands to its end in this time.
  void setSpeed(Duration time);
  void stop() { bar_.cancel(); }
  // Runs `complete` at the bar's end, in place of any earlier action; at once when the cover is down or going.
  void play(Action complete = nullptr);
  void close(bool fade = true);
  // Only takes the cover down: its art and its listeners serve the whole run.
  void dispose() override;

 private:
  struct BarPart {
    Ref<DisplayObject> object;
    double startX;
    double endX;
  };

  void build();
  void setProgress(double progress);
  void onBarEnd();

  Ref<TextField> status_;
  Ref<TextField> tip_;
  std::vector<BarPart> barParts_;
  double progress_ = 0;
  bool stayOpen_ = false;
  Action pending_;
  UniqueHandle bar_;
  UniqueHandle fade_;
};
