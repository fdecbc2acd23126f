// The title card of a chapter: two pictures, or a plain text where the server has changed the story's names.
#pragma once

#include "ui/base/RSprite.h"

class CSpriteImageCache;

class ZhangjieNameImg : public RSprite {
 public:
  static constexpr Size kSize{296, 77};

  // `onShown` runs each time a title is complete.
  explicit ZhangjieNameImg(Action onShown = {});

  void update(int chapterID);

  double width() const override { return kSize.width * scaleX(); }
  double height() const override { return kSize.height * scaleY(); }

 private:
  void shown() const;

  Action onShown_;
  Ref<TextField> text_;  // Empty when the card shows pictures.
  Ref<CSpriteImageCache> book_;
  Ref<CSpriteImageCache> part_;
  int awaited_ = 0;
};
