// One row of the arena ranking: rank, level, name with its menu, points and run of wins.
#pragma once

#include <optional>

#include "ui/base/RSprite.h"
#include "view/ui/arena/InfoRankSingle.h"

class CBmpNumEasy;
class UserNameTxtMenu;

class ArenaRankBar : public RSprite {
 public:
  ArenaRankBar();

  // Without an entry the row hides.
  void update(const std::optional<InfoRankSingle>& entry);

 private:
  Ref<Bitmap> medal_;
  Ref<TextField> rank_;
  Ref<CBmpNumEasy> level_;
  Ref<TextField> name_;
  Ref<TextField> points_;
  Ref<TextField> wins_;
  Ref<UserNameTxtMenu> menu_;
};
