// The card of one disciple that another player has stationed for hire: the fighter, its owner, the price and the
// hire button.
#pragma once

#include <functional>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CAssetsTFText;
class CBigImages;
class BitmapData;

namespace rescuegirls {

class BasicXiakePowerInfo;

class ItemGuyong : public RSprite {
 public:
  static constexpr Size kSize{350, 535};

  ItemGuyong(Arg<CBigImages> bigImages, Ref<BitmapData> background, std::function<void(ItemGuyong&)> onSelected);

  void update(const Value& entry);
  const Value& data() const { return entry_; }

 private:
  Value entry_;
  Ref<BasicXiakePowerInfo> card_;
  Ref<TextField> owner_;
  Ref<CAssetsTFText> price_;
};

}  // namespace rescuegirls
