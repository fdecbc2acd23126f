// A small pop-up around a given object. It opens at the pointer as it is made, and closes on a tap outside.
#pragma once

#include "ui/tips/CTipBGBox.h"

class PTips : public CTipBGBox {
 public:
  PTips(Ref<DisplayObject> content, int width, int height);

  void close() { discard(); }
};
