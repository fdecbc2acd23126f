// One row of the infusion chooser: a piece with its level need and wash stars, and the button that chooses it. A
// piece that is in a suit already shows the suit's mark in place of the button.
#pragma once

#include <functional>

#include "model/item/InfoForgeMatter.h"
#include "ui/base/RSprite.h"

class BitmapData;
class CBigImages;

class ItemZhuangbei : public RSprite {
 public:
  using Choice = std::function<void(const Ref<InfoForgeMatter>&)>;

  ItemZhuangbei(Ref<BitmapData> background, Ref<BitmapData> starBox, Ref<CBigImages> sheet, Ref<InfoForgeMatter> record,
                Choice onChoose);

  const Ref<InfoForgeMatter>& data() const { return record_; }

 private:
  Ref<InfoForgeMatter> record_;
};
