// A row of the ship's addition log: the tickets spent and the experience gained, then the day.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

namespace voyage {

class ItemLog : public RSprite {
 public:
  ItemLog();

  const Value& data() const { return data_; }
  void setData(const Value& row);

 private:
  Value data_;
  Ref<RSprite> content_;
};

}  // namespace voyage
