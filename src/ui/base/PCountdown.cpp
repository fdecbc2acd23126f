/*
 * Counts down by the clock on its owner's repeating timer. Each tick works out the seconds left,
 * tells the tick handler, writes the text and, once time is up, stops and runs the end handler.
 */
#include "ui/base/PCountdown.h"

#include "core/rtools/Format.h"
#include "platform/base/Loop.h"
#include "platform/text/TextField.h"

PCountdown::PCountdown(Object& owner, int seconds, Arg<TextField> text, Action onEnd, TickHandler onTick,
                       Duration period)
    : owner_(&owner),
      seconds_(seconds),
      text_(text.get()),
      onEnd_(std::move(onEnd)),
      onTick_(std::move(onTick)),
      period_(period) {}

Ref<PCountdown> PCountdown::run(Object& owner, int seconds, Arg<TextField> text, Action onEnd, TickHandler onTick,
                                Duration period) {
  auto countdown = make<PCountdown>(owner, seconds, text, std::move(onEnd), std::move(onTick), period);
  countdown->start();
  return countdown;
}

Ref<PCountdown> PCountdown::askAgain(Object& owner, int seconds, Arg<TextField> text, Action ask, TickHandler onTick,
                                     Duration period) {
  auto countdown = make<PCountdown>(owner, seconds, text, std::move(ask), std::move(onTick), period);
  // Must precede `start`, whose first tick would otherwise ask at once when `seconds` is 0.
  countdown->leastRun_ = kLeastAskPause;
  countdown->start();
  return countdown;
}

void PCountdown::dispose() {
  stop();
  Object::dispose();
  text_.reset();
  onEnd_ = nullptr;
}

void PCountdown::start() {
  if (isRunning()) return;
  ++starts_;
  startedAt_ = Loop::now();
  if (seconds_ > 0 || leastRun_ > Duration{}) timer_ = owner_->every(period_, [this] { tick(); });
  // Shows the full time without waiting a period; a plain countdown of 0 seconds ends right here,
  // before `run` returns it.
  tick();
}

void PCountdown::setTime(int seconds) {
  seconds_ = seconds;
  stop();
  start();
}

// With 10 seconds and 3500 ms gone, 7 are left; it falls below zero while a least run lasts.
int PCountdown::SurplusTime() const { return seconds_ - static_cast<int>((Loop::now() - startedAt_) / 1000); }

void PCountdown::tick() {
  const int left = SurplusTime();
  const int run = starts_;
  onTick_(left);
  if (run != starts_) return;  // The tick handler began a new run.
  if (text_) text_->setText(RTools::secToClockStr(std::max(left, 0)));
  if (left > 0) return;
  if (Loop::now() - startedAt_ < leastRun_.count()) return;
  stop();
  // Called through a copy, since the handler may dispose the countdown, which clears the member.
  if (const Action onEnd = onEnd_) onEnd();
}
