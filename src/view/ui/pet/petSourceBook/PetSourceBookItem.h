// One attribute row of the catalogue: the values of the attributes that one type of a kind shows.
#pragma once

#include "ui/base/RSprite.h"

struct PetTb;

class PetSourceBookItem : public RSprite {
 public:
  explicit PetSourceBookItem(int type);

  // Without a row, the row shows no values.
  void update(const Ref<PetTb>& row);

 private:
  int type_;
  Ref<RSprite> values_;
};
