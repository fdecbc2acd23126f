// One chance pouch: closed until touched, then the picture of what it holds under a cover that fades, and the result
// box, shown until the player touches the screen or fifteen seconds have passed.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

namespace feeder {

class RandomItem : public RSprite {
 public:
  static constexpr Size kSize{140, 200};
  static constexpr Duration kShowFor = 15000ms;

  explicit RandomItem(Value event);

  double width() const override { return kSize.width; }
  double height() const override { return kSize.height; }

  // Shows the result picture under its cover.
  void reveal();
  // Fades the cover, shows the result box, and calls `done` once when it has been seen.
  void open(Action done);

 private:
  void finish();

  Value event_;
  Ref<Bitmap> closed_, cover_;
  Action done_;
  UniqueHandle wait_, touch_;
};

}  // namespace feeder
