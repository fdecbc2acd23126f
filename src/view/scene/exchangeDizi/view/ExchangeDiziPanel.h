// The middle of the exchange scene: the selected offer's hero and its time left.
#pragma once

#include "ui/base/RSprite.h"

class ExchangeDiziPanel : public RSprite {
 public:
  explicit ExchangeDiziPanel(const Ref<CBigImages>& sheet);
};
