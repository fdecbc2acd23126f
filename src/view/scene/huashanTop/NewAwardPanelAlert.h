// The awards of one band of ranks, with their names and amounts.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/huashanTop/LadderRecords.h"

class NewAwardPanelAlert : public RSprite {
 public:
  static constexpr char kDialogType[] = "NewAwardPanelAlert";

  explicit NewAwardPanelAlert(const InfoHuashanTopRank& range);
};
