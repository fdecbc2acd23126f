// The player's own line under a ranking, drawn as a row of that list.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class RankRow;

class MyItem : public RSprite {
 public:
  MyItem() : RSprite(true) {}
  // `index` is the list's place on the strip, from 0.
  void add(int index, const Value& record);

 private:
  Ref<RankRow> row_;
};
