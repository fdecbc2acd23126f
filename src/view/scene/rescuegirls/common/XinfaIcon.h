// A fighter's inner art on a rescue card: its icon in a circle, with an add button while the place is empty.
#pragma once

#include "view/scene/rescuegirls/common/RoundIcon.h"

class ItemXinfaIDBox;

namespace rescuegirls {

class XinfaIcon : public RoundIcon {
 public:
  explicit XinfaIcon(Action onClick = {}, bool isOnlyShow = false, bool isHeroTiaozheng = false);

  void update(int xinfaID);

 private:
  Ref<ItemXinfaIDBox> icon_;
};

}  // namespace rescuegirls
