// The bar under the inner-art graph: the branch's current inner art and the one to study next.
#pragma once

#include "ui/base/RSprite.h"

class ItemXinfaIDBox;
struct XinfaNode;

class XinfaBot : public RSprite {
 public:
  static constexpr Size kSize{580, 105};

  XinfaBot();

  void update(const XinfaNode& node);

 private:
  Ref<ItemXinfaIDBox> icon_;
  Ref<TextField> current_;
  Ref<TextField> next_;
};
