// A card of the hall's popularity list: the stationed disciple, its owner, how often it was hired and its rank badge.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;

namespace rescuegirls {

class BasicXiakePowerInfo;

class XiakeHotInfo : public RSprite {
 public:
  static constexpr double kPitch = 370;

  XiakeHotInfo(Arg<CBigImages> bigImages, int rank = 1);
  void update(const Value& value);
  const Ref<BasicXiakePowerInfo>& card() const { return card_; }

 private:
  Ref<BasicXiakePowerInfo> card_;
  Ref<TextField> owner_;
  Ref<TextField> times_;
};

}  // namespace rescuegirls
