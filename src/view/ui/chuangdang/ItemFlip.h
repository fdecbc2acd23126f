// An award card with two sides, centred on its position. Its front is the covered side.
#pragma once

#include <optional>

#include "model/drop/DropRecord.h"
#include "ui/base/RSprite.h"

class ItemFlip : public RSprite {
 public:
  // The covered side of a card that has an award was tapped.
  static constexpr EventType<> EVENT_GETAWARD{"event_getaward", true};

  explicit ItemFlip(CBigImages& sheet);

  const std::optional<DropRecord>& data() const { return data_; }
  void setData(std::optional<DropRecord> data);
  // Flips over, unless that side shows already.
  void setIsFront(bool isFront);
  // Shows that side at once, without the marker.
  void resetFlip(bool isFront);
  // The marker of the award just won.
  void setIsAward(bool won);

 private:
  Ref<RSprite> addSide(bool takesTouches);
  // The angle of the side that is to show; the other one follows.
  void turnTo(double degrees);

  std::optional<DropRecord> data_;
  bool isFront_ = true;
  Ref<RSprite> front_;
  Ref<RSprite> back_;
  Ref<RSprite> award_;
  Ref<PSwfBitmap> wonMarker_;
  UniqueHandle flip_;
};
