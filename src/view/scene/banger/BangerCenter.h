// The firecracker event's six level rows and the show of each lighting: a burst at the level's row, the level-6
// banner, and every reward flying to its balance or to the bag.
#pragma once

#include <array>
#include <deque>
#include <functional>

#include "model/drop/DropRecord.h"
#include "ui/base/RSprite.h"

class Value;

namespace banger {
class BangerAwardBox;
}

class BangerCenter : public RSprite {
 public:
  static constexpr int kLevels = 6;
  static constexpr Duration kNextFirecracker = 600ms;
  static constexpr Duration kNextAward = 200ms;

  // `played` runs when every queued firecracker has been shown.
  explicit BangerCenter(Action played);
  ~BangerCenter() override;
  void dispose() override;

  void showBanger(const Value& reply);
  void updateName(const Value& names);
  // Books what has not flown yet, as when the scene closes during the show.
  void creditRest();

 private:
  void next();
  void burst(int level);
  void showTop();
  void award();

  Action played_;
  double top_ = 0;
  std::array<Ref<banger::BangerAwardBox>, kLevels> rows_;
  std::deque<int> levels_;
  std::deque<DropList> drops_;
  std::deque<DropRecord> awards_;
  UniqueHandle nextLevel_;
  UniqueHandle nextAward_;
  UniqueHandle banner_;
};
