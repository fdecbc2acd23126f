// One cell of the dice board: its tile and, standing on it, its icon.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/feeder/BoardRules.h"

namespace feeder {

class MapItem : public RSprite {
 public:
  void setData(const BoardCell& cell);
  void setIcon(bool visible);

  int id = 0;
  Value data;

 private:
  Ref<Bitmap> tile_, icon_;
};

}  // namespace feeder
