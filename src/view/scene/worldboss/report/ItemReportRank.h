// One row of the world boss's report: the place (or the first-blood and final-blow marks), the name in its level's
// colour, the level, the damage in ten-thousands with the exact number on a tap, and a button to the player's card.
#pragma once

#include <optional>

#include "ui/base/RSprite.h"
#include "view/scene/worldboss/report/BossReportRow.h"

class BitmapData;
class CBigImages;

class ItemReportRank : public RSprite {
 public:
  static constexpr int kFirstBlood = -1;
  static constexpr int kFinalBlow = 0;

  ItemReportRank(Ref<BitmapData> background, Arg<CBigImages> sheet, int rank = 1);

  // None shows nothing more and leaves the button without a player.
  void update(const std::optional<BossReportRow>& entry);
  void dispose() override;

 private:
  void addMark(CBigImages& sheet);
  void viewPlayer() const;

  int rank_;
  std::optional<BossReportRow> entry_;
  Ref<TextField> name_;
  Ref<TextField> level_;
  Ref<RSprite> damageHolder_;
  Ref<TextField> damage_;
};
