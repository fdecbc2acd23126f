// The middle of the sword-trial bracket: the stage to come with its countdown and the guess button, or once the final
// is fought the champion with the final's report.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PBmpButton;
class PSwfBitmap;
class CBmpNumEasy;

namespace huashanlj {

class Head : public RSprite {
 public:
  static constexpr int kRefreshDelayMs = 2000;

  Head();

  void init();
  // The title of the stage to come, by the stages fought.
  void group(int stagesFought);
  void setChampion(const Value& record);
  void isGuess(bool enabled);

  bool guessEnabled() const;
  bool championShown() const;
  bool waitingShown() const;
  std::string countdownText() const;
  // The "Champion" plate while the champion shows: a match's report rests below it.
  DisplayObject* championPlate() const;
  const Value& finalMatch() const { return final_; }

 private:
  void restartCountdown();
  void tick();
  void finalReport();

  Ref<Bitmap> title_;
  Ref<RSprite> waiting_;
  Ref<RSprite> champion_;
  Ref<Bitmap> championLabel_;
  Ref<PBmpButton> guess_;
  Ref<TextField> countdown_;
  Ref<PSwfBitmap> bust_;
  Ref<TextField> championName_;
  Ref<CBmpNumEasy> championLevel_;
  Value final_;
  double nowTime_ = 0, guessBegin_ = 0, guessEnd_ = 0, nextStart_ = 0;
  int64_t restartedAt_ = 0;
  bool refreshArmed_ = false;
  UniqueHandle ticks_;
  UniqueHandle refresh_;
};

}  // namespace huashanlj
