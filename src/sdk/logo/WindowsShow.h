// Edition 6's start screen: the announcement, the advert, and then "tap to continue".
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class WindowsShow : public RSprite {
 public:
  // The centre's data for the edition, from the last start screen. The top bar's review prompt reads it later.
  static inline Value data;

  explicit WindowsShow(Action done);

 private:
  void build(Ref<BitmapData> background);
  void showNotices();
  void showPrompt();
  void finish();

  Action done_;
  Ref<Bitmap> prompt_;
};
