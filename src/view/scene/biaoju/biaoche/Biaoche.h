// One cart card of the agency: the card of its grade, and the selection frame shown while it is the one on offer.
#pragma once

#include "ui/base/RSprite.h"

namespace biaoju {

class Biaoche : public RSprite {
 public:
  Biaoche(Arg<CBigImages> sheet, int grade, double x = 0, double y = 0);

  int type() const { return type_; }
  bool select() const;
  void setSelect(bool selected);

  static std::string frameOf(int grade);

 private:
  int type_;
  Ref<Bitmap> frame_;
};

}  // namespace biaoju
