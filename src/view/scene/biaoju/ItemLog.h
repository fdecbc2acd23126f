// A card of the escort log: the other party's head, what was gained or lost, and a tap that replays the battle.
// Empty cards fill the row up to four, half transparent.
#pragma once

#include <optional>

#include "ui/base/RSprite.h"
#include "view/scene/biaoju/LogData.h"

namespace biaoju {

class ItemLog : public RSprite {
 public:
  static constexpr Size kSize{200, 315};
  static constexpr double kDragLimit = 20;

  ItemLog();

  void update(std::optional<LogData> robbery);
  void dispose() override;

 private:
  void pressed();
  void released();

  std::optional<LogData> robbery_;
  double pressX_ = 0;
  UniqueHandle release_;
};

}  // namespace biaoju
