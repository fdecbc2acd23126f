// A picture placed by its own offset file: the container's origin is the picture's anchor, and the offset file says
// where the picture's top-left corner lies from it. Users place the container where the figure should stand.
#pragma once

#include <functional>
#include <string>

#include "ui/base/RSprite.h"

class CSpriteImageCache;

class POffsetContainer : public RSprite {
 public:
  explicit POffsetContainer(bool isMouseEvent = false);

  // Reads the offsets of `xmlURL` at once, then loads `swfURL`; either empty shows nothing.
  void update(const std::string& swfURL, const std::string& xmlURL);
  // The last offsets read; 0 before any, and for a missing or unreadable file.
  int getOffsetX() const { return offsetX_; }
  int getOffsetY() const { return offsetY_; }
  // Called each time a picture has arrived.
  void setCompleteFun(std::function<void()> fun) { completeFun_ = std::move(fun); }

  void dispose() override;

 private:
  Ref<CSpriteImageCache> holder_;
  int offsetX_ = 0;
  int offsetY_ = 0;
  std::function<void()> completeFun_;
};
