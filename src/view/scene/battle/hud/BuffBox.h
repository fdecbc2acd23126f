// The icon of a buff under a fighter's life bar, with its number of stacks.
#pragma once

#include "ui/base/RSprite.h"

struct InfoBuffData;

class BuffBox : public RSprite {
 public:
  // An empty icon id shows only the number.
  BuffBox(const InfoBuffData& buff, const std::string& iconId);
  ~BuffBox() override;

  int buffId() const { return buffId_; }
  void update(int stacks);

 private:
  const int buffId_;
  int stacks_ = 0;
  Ref<Bitmap> count_;
};
