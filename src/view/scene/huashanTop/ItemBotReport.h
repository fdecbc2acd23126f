// One of the player's own ladder fights: the outcome, the other player and the rank change, and a replay link.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/huashanTop/LadderRecords.h"

class ItemBotReport : public RSprite {
 public:
  explicit ItemBotReport(const BotReportData& record);

  // The line's text, without the link.
  static std::string lineText(const BotReportData& record);
  // Opens the replay of a link's report id, or explains that there is none.
  static void follow(const std::string& eventText);
};
