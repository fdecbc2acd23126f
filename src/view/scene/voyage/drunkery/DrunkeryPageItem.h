// A cell of the tavern's cargo view: a goods in the hold with what was paid for it and how many are aboard.
#pragma once

#include "platform/data/Value.h"
#include "ui/list/BasicPageRender.h"

class DrunkeryPageItem : public BasicPageRender<Value> {
 public:
  DrunkeryPageItem();

 protected:
  void render() override;

 private:
  Ref<RSprite> content_;
};
