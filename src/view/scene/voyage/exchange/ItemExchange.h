// A row of the ticket exchange, drawn as one large button: the tickets it costs and the social experience it gives.
// A taken row shows so and takes no press.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class Bitmap;
class CBmpNumEasy;

class ItemExchange : public RSprite {
 public:
  ItemExchange();

  const Value& data() const { return data_; }
  void update(const Value& row);
  void setLocked();
  bool locked() const { return locked_; }

 private:
  void showBackground(const char* region);

  Value data_;
  bool locked_ = false;
  Ref<Bitmap> background_;
  Ref<TextField> tickets_;
  Ref<CBmpNumEasy> social_;
};
