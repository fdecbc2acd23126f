// The list of all guards over the hire panel, three to a column; a choice hands back the entry's `type` and closes it.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

class Bitmap;

namespace biaoju {

class BiaoshiSelectPanel : public RSprite {
 public:
  explicit BiaoshiSelectPanel(std::function<void(int type)> onChoose);

  void dispose() override;

  // Where entry `index`, from 0, stands in the scroller.
  static Point entryAt(int index);

 private:
  void closeList();

  std::function<void(int)> onChoose_;
  Weak<Bitmap> titleBeneath_;  // The hire panel's title, hidden while the list stands over it.
};

}  // namespace biaoju
