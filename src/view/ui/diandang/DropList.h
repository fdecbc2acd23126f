// The pawn shop's eight milestones of one kind, top to bottom.
#pragma once

#include <optional>
#include <vector>

#include "ui/base/RSprite.h"

struct InfoDrop;

namespace diandang {

class DropBar;

class DropList : public RSprite {
 public:
  DropList() : RSprite(true) {}

  // The first fill makes the rows; later ones hand each row its milestone, its threshold unchanged.
  void update(const std::vector<Ref<InfoDrop>>& milestones);
  // Redraws the first row of that reward.
  void updateItem(int dropId);
  // The middle of the first row of that reward's icon, on the screen; none without such a row.
  std::optional<Point> awardCentre(int dropId) const;

 private:
  std::vector<Ref<DropBar>> rows_;
};

}  // namespace diandang
