// A cell of the random pick: a disciple, or the reshuffle cell that asks for a new pick.
#pragma once

#include "view/scene/menpaiJieyi/common/DiscipleCell.h"

class RandomHeadBox : public RSprite {
 public:
  enum Kind { kDisciple = 0, kReshuffle = 1 };

  explicit RandomHeadBox(int type);

  int type() const { return type_; }
  void update(int id);

 private:
  int type_;
  DiscipleCell::Parts parts_;
};
