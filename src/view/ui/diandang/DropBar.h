// One milestone of the pawn shop's list: the gold to spend, the reward, and its stamp once received.
#pragma once

#include "ui/base/RSprite.h"

class ItemDropDataBox;
struct InfoDrop;

namespace diandang {

class DropBar : public RSprite {
 public:
  static constexpr double kHeight = 55;

  explicit DropBar(Ref<InfoDrop> milestone);

  // With none, reads its own milestone again.
  void update(Ref<InfoDrop> milestone = nullptr);
  int dropID() const;
  // The middle of the reward's icon, on the screen.
  Point awardCentre() const;

 private:
  Ref<InfoDrop> milestone_;
  Ref<ItemDropDataBox> icon_;
  Ref<Bitmap> stamp_;
  UniqueHandle landing_;
};

}  // namespace diandang
