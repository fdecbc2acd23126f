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

  ItemLog();

  void update(std::optional<LogData> robbery);
  void dispose() override;

 private:
  // Replays the battle of the card, a tap that did not drag the row.
  void replay();

  std::optional<LogData> robbery_;
};

}  // namespace biaoju
