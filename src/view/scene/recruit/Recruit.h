// The card of a disciple that a bag item has given. It opens its own dialog once its sheet has loaded:
//
//   make<Recruit>(content["dizi"]);
#pragma once

#include "ui/base/RSprite.h"

class Value;

class Recruit : public RSprite {
 public:
  explicit Recruit(const Value& dizi);

 private:
  void open(const Value& dizi);

  Ref<CBigImages> sheet_;
};
