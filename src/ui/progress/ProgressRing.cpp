/*
 * Draws a ring over its track and redraws it from a tween whenever the whole percent changes.
 */
#include "ui/progress/ProgressRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/data/Numbers.h"

namespace {

constexpr int kFull = 100;
constexpr uint32_t kTrackColor = 0x4A2F1B;
constexpr uint32_t kFillColor = 0xFFB83A;

}  // namespace

ProgressRing::ProgressRing(double radius) : radius_(radius) { draw(0); }

void ProgressRing::moveTo(double percent, Duration time) {
  move_ = tweenValue(shown_, std::clamp<double>(percent, 0, kFull), time, [this](double now) { draw(toInt(now)); });
}

void ProgressRing::draw(int percent) {
  // The exchange stores the new percent even when it returns early. shown_ starts at -1, so the
  // constructor's draw(0) still paints the bare track.
  if (std::exchange(shown_, percent) == percent) return;
  Graphics& pen = graphics().clear();
  pen.lineStyle(15, kTrackColor).drawCircle(0, 0, radius_);
  pen.lineStyle(9, kFillColor).moveTo(0, -radius_);
  for (int step = 1; step <= percent; ++step) {
    const double angle = 2 * std::numbers::pi * step / kFull;
    pen.lineTo(radius_ * std::sin(angle), -radius_ * std::cos(angle));
  }
}
