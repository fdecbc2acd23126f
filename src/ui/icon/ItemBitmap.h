// The picture inside an icon box, with the mark of a fragment over it when it is given a quality.
#pragma once

#include "ui/base/RSprite.h"

class ItemBitmap : public RSprite {
 public:
  static constexpr int kNoMark = -1;

  // `onLoaded` runs whenever a path's picture has arrived, and never inside the call that asked for it.
  explicit ItemBitmap(std::string url, double x = 0, double y = 0, Action onLoaded = {}, int colors = kNoMark);

  void update(std::string url, int colors = kNoMark);
  void updateBitmapData(Ref<BitmapData> pixels, int colors = kNoMark);
  const std::string& url() const { return url_; }

 private:
  void empty();
  void addFragmentMark(Bitmap& picture, int colors);

  std::string url_;
  Action onLoaded_;
  UniqueHandle fade_;
};
