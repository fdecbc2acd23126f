// The lit segments between the open acupoints of the meridian map: each runs its flow once and then loops its line,
// and a burst plays over the newest acupoint once they are up to date.
#pragma once

#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

class MovieBigImages;
class Sprite;

class EffManager : public Object {
 public:
  static constexpr auto kInterval = 100ms;
  static constexpr int kFps = 12;

  static EffManager& getInstance();

  // Lights the segments up to `count`, the first time one every 100 ms, then bursts at `position` in `layer`.
  void updateLine(int count, Point position, Sprite* layer, Action onComplete);
  void dispose() override;

  int litSegments() const { return static_cast<int>(lines_.size()); }

 private:
  void addSegment(int segment, Sprite& layer, bool burstAfter);
  void playBurst();
  void burstEnded();

  std::vector<Ref<MovieBigImages>> lines_;
  Ref<MovieBigImages> burst_;
  UniqueHandle interval_;
  Action onComplete_;
};
