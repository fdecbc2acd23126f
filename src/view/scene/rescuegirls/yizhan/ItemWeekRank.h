// A row of last week's hall ranking: rank, disciple, owner, times hired and the rank's reward.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBmpNumLoad;
class ItemDropDataBox;

namespace rescuegirls {

class ItemWeekRank : public RSprite {
 public:
  static constexpr double kPitch = 60;
  explicit ItemWeekRank(int rank);
  void update(const Value& value);

 private:
  Ref<TextField> disciple_;
  Ref<TextField> owner_;
  Ref<CBmpNumLoad> times_;
  Ref<ItemDropDataBox> reward_;
  Ref<CBmpNumLoad> count_;
};

}  // namespace rescuegirls
