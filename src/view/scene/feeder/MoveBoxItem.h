// A quest card of the carousel: the quest's picture with its stars, shown smaller while it is not selected.
#pragma once

#include "ui/list/BasicMoveBox.h"
#include "view/scene/feeder/BranchQuest.h"

namespace feeder {

class MoveBoxItem : public BasicMoveBox<Ref<BranchQuest>> {
 public:
  static constexpr Size kSize{266, 112};

  MoveBoxItem();

  double width() const override { return kSize.width; }
  double height() const override { return kSize.height; }

 protected:
  void showData() override;
  void showSelect() override;

 private:
  Ref<RSprite> face_;  // The picture and the stars, which shrink and grow together.
};

}  // namespace feeder
