// The gift offer's dialog content: the old and new price, the player's gold and the awards, with OK and Cancel.
#pragma once

#include "ui/base/RSprite.h"

struct NewGiftVO;

class NewGiftContent : public RSprite {
 public:
  NewGiftContent(Ref<NewGiftVO> offer, Action onOk, Action onCancel);

 private:
  void build();
  void addPrices();

  const Ref<NewGiftVO> offer_;
  const Action onOk_;
  const Action onCancel_;
  Ref<CBigImages> sheet_;
};
