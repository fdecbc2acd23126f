/*
 * Counts an offer's seconds down in one label. Showing a time replaces the number and any running
 * timer; each tick then takes one second off and redraws in the form that the format picks.
 */
#include "view/scene/exchangeDizi/view/OfferClock.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "ui/base/ClockOf.h"
#include "ui/base/RFilter.h"

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

}  // namespace

OfferClock::OfferClock(const Format& format, Point textAt, double textWidth)
    : format_(format),
      text_(addLabel(textAt, "",
                     {.color = ColorManager::TXT_COLOR_YELLOW, .width = textWidth, .outline = RFilter::BORDER_BLACK})) {
}

void OfferClock::show(int seconds, std::string record) {
  secondsLeft_ = seconds;
  ClockOf::declare(*text_, std::move(record));
  // Cancelled before the early return below, so an old countdown can't go on changing a new
  // offer's time.
  timer_.cancel();
  draw();
  // A longer time gets no timer and stands still until the next call.
  if (seconds <= 0 || seconds / kHour >= format_.countsUnderHours) return;
  const auto tick = [this] {
    --secondsLeft_;
    draw();
  };
  timer_ = every(1s, tick, seconds);
}

void OfferClock::draw() {
  setVisible(secondsLeft_ > 0);
  // Days round down: 47 hours read as 1 day.
  text_->setHtml(secondsLeft_ / kHour < format_.clockUnderHours ? RTools::secToClockStr2(secondsLeft_)
                                                                : Lan::t(format_.daysText, secondsLeft_ / kDay));
}
