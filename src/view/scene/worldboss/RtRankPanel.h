// The world boss's live damage ranking: the ten leaders and the player's own line.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

struct BossRankRow;
class RankItem;

class RtRankPanel : public RSprite {
 public:
  static constexpr double kLinePitch = 35;

  RtRankPanel();

  // An empty list changes no line, the own line included.
  void updatetop10(const std::vector<BossRankRow>& list, const BossRankRow* myInfo);
  void dispose() override;

 private:
  std::vector<Ref<RankItem>> lines_;
};
