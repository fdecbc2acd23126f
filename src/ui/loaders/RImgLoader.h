// A container that shows one picture by its address, or by its unchanged path in the package.
#pragma once

#include "ui/base/RSprite.h"

class RImgLoader : public RSprite {
 public:
  // A failed load shows nothing new and calls nothing.
  explicit RImgLoader(std::string url, Action onLoaded = {});

  // Empties the container at once.
  void update(std::string url, Action onLoaded = {});
  // Keeps the handler, and the old picture until the new one is there.
  void load(std::string url);

  const std::string& url() const { return url_; }
  Ref<Bitmap> pic() const { return picture_.lock(); }

 private:
  std::string url_;
  Action onLoaded_;
  Weak<Bitmap> picture_;
  UniqueHandle load_;
};
