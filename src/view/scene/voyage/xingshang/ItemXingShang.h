// A row of the wealth ranking: the place, the merchant's name in its level's colour, the money (shortened, whole in
// its tip), and the place's reward, or for a history row its date.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class ItemXingShang : public RSprite {
 public:
  static constexpr int kToday = 0, kWeek = 1, kHistory = 2;
  static constexpr double kHeight = 60;

  explicit ItemXingShang(int type = kToday);

  const Value& data() const { return data_; }
  void setData(const Value& row);

 private:
  int type_;
  Value data_;
  Ref<RSprite> content_;
};
