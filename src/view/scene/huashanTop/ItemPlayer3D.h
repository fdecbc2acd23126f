// One figure on the ladder's cliff: the animated character, its level, name and rank plates, and the marker of an
// extra award. A touch with fewer than five pointer moves is a tap, which starts the challenge check.
#pragma once

#include <optional>

#include "gpu/base/CSprite3D.h"
#include "view/scene/huashanTop/LadderRecords.h"

class ItemPlayer3D : public CSprite3D {
 public:
  static constexpr int kMovesOfADrag = 5;

  explicit ItemPlayer3D(int dir);

  void update(const std::optional<PlayerData>& player);
  const std::optional<PlayerData>& data() const { return data_; }
  static const char* rankPlate(int rank) { return rank > 10 ? "main/bg_rank_black" : "main/bg_rank"; }
  static const char* extraAwardIcon(int extraAward);

 private:
  int dir_;
  std::optional<PlayerData> data_;
  int moves_ = 0;
  UniqueHandle counting_;
};
