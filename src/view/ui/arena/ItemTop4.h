// One row of the top four: rank, the name as a link to the player menu, points.
#pragma once

#include <optional>

#include "ui/base/RSprite.h"
#include "view/ui/arena/InfoRankSingle.h"

class UserNameTxtMenu;

class ItemTop4 : public RSprite {
 public:
  ItemTop4();

  void update(const std::optional<InfoRankSingle>& entry);

 private:
  Ref<TextField> rank_;
  Ref<TextField> name_;
  Ref<TextField> points_;
  Ref<UserNameTxtMenu> menu_;
};
