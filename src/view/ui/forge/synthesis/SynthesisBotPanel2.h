// The details of a recipe blueprint: the product, its three materials and the craft button.
#pragma once

#include "model/item/InfoSynthesisItem.h"
#include "ui/base/RSprite.h"

class ProductPlate;

class SynthesisBotPanel2 : public RSprite {
 public:
  SynthesisBotPanel2();

  void update(Ref<InfoSynthesisItem> blueprint);

 private:
  Ref<InfoSynthesisItem> blueprint_;
  Ref<ProductPlate> plate_;
  Ref<RSprite> icons_;
};
