// An award card with two sides, centred on its position. Its front is the covered side.
#pragma once

#include <optional>

#include "model/drop/DropRecord.h"
#include "ui/effects/RFlipCard.h"

class ItemFlip : public RFlipCard {
 public:
  // The covered side of a card that has an award was tapped.
  static constexpr EventType<> EVENT_GETAWARD{"event_getaward", true};

  explicit ItemFlip(CBigImages& sheet);

  const std::optional<DropRecord>& data() const { return data_; }
  void setData(std::optional<DropRecord> data);
  // Shows that side at once, without the marker.
  void resetFlip(bool isFront);
  // The marker of the award just won.
  void setIsAward(bool won);

 private:
  std::optional<DropRecord> data_;
  Ref<RSprite> award_;
  Ref<PSwfBitmap> wonMarker_;
};
