// The tooltip of an item record: `BasicTips::open<TipsMatter>(item)`. It asks the server nothing.
#pragma once

#include "ui/tips/item/TipsMatterTaozhuang.h"

class TipsMatter : public TipsMatterTaozhuang {
 public:
  TipsMatter();

 protected:
  void prepareShow() override;
};
