// A line of the world boss's live ranking: lines 1 to 10 are the leaders, line 11 is the player's own.
#pragma once

#include "ui/base/RSprite.h"

struct BossRankRow;

class RankItem : public RSprite {
 public:
  static constexpr int kOwnLine = 11;

  explicit RankItem(int rankID);

  // Without a row the line hides.
  void updateData(const BossRankRow* row);
  // The own line, with the player's own name; it never hides, and a row without a rank keeps the rank shown.
  void updateData2(const BossRankRow* row);
  void dispose() override;

 private:
  int rankID_;
  Ref<TextField> rank_;
  Ref<TextField> name_;
  Ref<TextField> damage_;
};
