// The guest pager of the inn's top bar: the number of waiting guests and the page shown, with arrows to turn it.
#pragma once

#include <utility>

#include "ui/base/RSprite.h"

class CBmpNumEasy;
class TextField;

namespace newHotel {

class TopNpcNum : public RSprite {
 public:
  TopNpcNum();

  void update(int count, std::pair<int, int> page);
  void mouseLeft();
  void mouseRight();
  const Ref<TextField>& pageText() const { return page_; }

 private:
  void turn(bool forward);

  Ref<CBmpNumEasy> count_;
  Ref<TextField> page_;
  double countX_ = 0, pageRight_ = 0;
};

}  // namespace newHotel
