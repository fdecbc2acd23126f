// The board's status bar: a heart a life, the attribute buff's icon and the reward buff's icon, each with its tip.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

namespace feeder {

class UserInfo : public RSprite {
 public:
  UserInfo();

  // Takes lives, buffs, reward buff and the attribute values of a status record.
  void setData(const Value& status);
  void setHP(int lives);
  // The buffs are the record itself when `direct`, else its `attr_buff`. Gives the record's `change`.
  double setAttr(const Value& record, bool direct = false);
  void setReward(double value);
  int hp() const { return hp_; }

 private:
  void layOut();

  std::vector<Ref<Bitmap>> hearts_;
  Ref<RSprite> buff_, reward_;
  Value zmInfo_;
  int hp_ = 0;
};

}  // namespace feeder
