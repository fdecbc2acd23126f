// The result face of a capture card: the pet caught with its first extra drop, or the drops one under another.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;

class FlipBack : public RSprite {
 public:
  // The top of the first of n drops on the face.
  static double dropsTop(int count);

  explicit FlipBack(Ref<CBigImages> sheet);
  const Value& dataList() const { return data_; }
  void setDataList(const Value& result);
  void dispose() override;

 private:
  Ref<CBigImages> sheet_;
  Ref<RSprite> content_;
  Value data_;
};
