// One award of a band: its icon, its name in its quality and its amount, or the range of amounts.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/huashanTop/LadderRecords.h"

class NewAwardPanelAlertItem : public RSprite {
 public:
  explicit NewAwardPanelAlertItem(const InfoHuashanTopRankAward& award);

  static std::string amountText(const InfoHuashanTopRankAward& award);
};
