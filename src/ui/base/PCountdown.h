// A countdown in seconds that can write itself into a text field. It reads the clock, so late ticks do not drift.
// It stops when its owner is disposed, or when nobody holds it any more:
//
//   clock_ = PCountdown::run(*this, seconds, label, [this] { refresh(); });
//
// A clock whose end asks the server for the next time is `askAgain`: its end comes no sooner than a second after its
// start, so a server that keeps answering 0 is asked once a second, and not again in every turn.
#pragma once

#include "core/AdaptiveHandler.h"
#include "platform/base/Object.h"

class TextField;

class PCountdown : public Object {
 public:
  using TickHandler = AdaptiveHandler<void(int secondsLeft), Takes<0>, Takes<>>;

  // Does not start.
  PCountdown(Object& owner, int seconds, Arg<TextField> text = nullptr, Action onEnd = {}, TickHandler onTick = {},
             Duration period = 1s);

  // Makes one and starts it.
  [[nodiscard]] static Ref<PCountdown> run(Object& owner, int seconds, Arg<TextField> text = nullptr, Action onEnd = {},
                                           TickHandler onTick = {}, Duration period = 1s);
  // As `run`, but the end, which asks again, waits at least `kLeastAskPause` from the start, however short the time.
  [[nodiscard]] static Ref<PCountdown> askAgain(Object& owner, int seconds, Arg<TextField> text, Action ask,
                                                TickHandler onTick = {}, Duration period = 1s);
  static constexpr Duration kLeastAskPause = 1s;

  void dispose() override;

  // From the full time; nothing while running. The first tick comes at once, and so does the end for 0 seconds.
  void start();
  void stop() { timer_.cancel(); }
  // Starts again with a new time.
  void setTime(int seconds);
  bool isRunning() const { return timer_.active(); }
  // The seconds left since the last start; negative after the end.
  int SurplusTime() const;

 private:
  void tick();

  Weak<Object> owner_;
  int seconds_;
  Weak<TextField> text_;
  Action onEnd_;
  TickHandler onTick_;
  Duration period_;
  Duration leastRun_{};  // The end waits this long from the start, even for a time of 0.
  int64_t startedAt_ = 0;
  int starts_ = 0;
  UniqueHandle timer_;
};
